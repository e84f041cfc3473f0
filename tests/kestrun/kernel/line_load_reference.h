// The exact line-load stresses evaluated in quadruple precision (__float128,
// about 34 digits), as an independent check of the double kernel: the wave
// terms written out as they stand, with the Rayleigh function as the plain sum
// A^2 + 4 p^2 a b and the principal square root in polar form,
// sqrt|w| (cos phi/2, sin phi/2) with phi = atan2(im, re). The cancellations
// of that form at large times cost about tau^4 in relative precision, which
// quadruple precision absorbs for every tau up to 1000 (1e-34 * 1e12).
#pragma once

#include <quadmath.h>

namespace kestrun_test {

using Quad = __float128;

struct QComplex {
  Quad re = 0, im = 0;
};
inline QComplex operator+(QComplex a, QComplex b) { return {a.re + b.re, a.im + b.im}; }
inline QComplex operator-(QComplex a, QComplex b) { return {a.re - b.re, a.im - b.im}; }
inline QComplex operator*(QComplex a, QComplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline QComplex operator*(Quad k, QComplex a) { return {k * a.re, k * a.im}; }
inline QComplex operator+(Quad k, QComplex a) { return {k + a.re, 0 + a.im}; }
inline QComplex operator-(Quad k, QComplex a) { return {k - a.re, 0 - a.im}; }
inline QComplex operator-(QComplex a, Quad k) { return {a.re - k, a.im}; }
inline Quad ReOfQuotient(QComplex n, QComplex d) { return (n.re * d.re + n.im * d.im) / (d.re * d.re + d.im * d.im); }
inline Quad ModulusOfQuotient(QComplex n, QComplex d) {
  return sqrtq((n.re * n.re + n.im * n.im) / (d.re * d.re + d.im * d.im));
}
inline QComplex Root(QComplex w) {
  const Quad r = sqrtq(sqrtq(w.re * w.re + w.im * w.im));
  const Quad half = atan2q(w.im, w.re) / 2;
  return {r * cosq(half), r * sinq(half)};
}

// The three components, each the sum of its compression, shear and head-wave
// terms, with the medium given by eta2 = (cs/cp)^2.
struct QuadStress {
  Quad szz = 0, sxx = 0, sxz = 0;
  // The largest modulus of a single wave term (of the complex quotient whose
  // real part it is): the scale of the rounding that any evaluation of the
  // sum in double carries.
  Quad largestTerm = 0;
};

inline Quad Magnitude(Quad v) { return v < 0 ? -v : v; }

inline QuadStress QuadExact(double xiD, double tauD, double eta2D) {
  const Quad xi = xiD, tau = tauD, eta2 = eta2D;
  const Quad r2 = xi * xi + 1, t2 = tau * tau;
  QuadStress s;
  auto keep = [&s](Quad v) {
    if (Magnitude(v) > s.largestTerm) s.largestTerm = Magnitude(v);
  };
  if (t2 > eta2 * r2) {
    const Quad sP = sqrtq(t2 - eta2 * r2);
    const QComplex p{xi * tau / r2, sP / r2};
    const QComplex p2 = p * p, A = 1 - 2 * p2, a = Root(eta2 - p2), b = Root(1 - p2);
    const QComplex D = A * A + 4 * p2 * a * b;
    const Quad szz = -ReOfQuotient(A * A * a, D) / (2 * sP);
    const Quad sxx = -ReOfQuotient(A * ((1 + 2 * p2) - 2 * eta2) * a, D) / (2 * sP);
    const Quad sxz = -ReOfQuotient(p * (eta2 - p2) * A, D) / sP;
    s.szz += szz, s.sxx += sxx, s.sxz += sxz;
    keep(ModulusOfQuotient(A * A * a, D) / (2 * sP));
    keep(ModulusOfQuotient(A * ((1 + 2 * p2) - 2 * eta2) * a, D) / (2 * sP));
    keep(ModulusOfQuotient(p * (eta2 - p2) * A, D) / sP);
  }
  if (t2 > r2) {
    const Quad sS = sqrtq(t2 - r2);
    const QComplex q{xi * tau / r2, sS / r2};
    const QComplex q2 = q * q, A = 1 - 2 * q2, a = Root(eta2 - q2), b = Root(1 - q2);
    const QComplex D = A * A + 4 * q2 * a * b;
    const Quad normal = ReOfQuotient(4 * q2 * (1 - q2) * a, D) / (2 * sS);
    const Quad sxz = ReOfQuotient(q * A * a * b, D) / sS;
    s.szz -= normal, s.sxx += normal, s.sxz += sxz;
    keep(ModulusOfQuotient(4 * q2 * (1 - q2) * a, D) / (2 * sS));
    keep(ModulusOfQuotient(q * A * a * b, D) / sS);
  }
  const Quad eta = sqrtq(eta2), etaS = sqrtq(1 - eta2);
  if (tau > xi * eta + etaS && t2 < r2 && xi * etaS >= eta) {
    const Quad W = sqrtq(r2 - t2), ph = (xi * tau - W) / r2, P2 = ph * ph;
    if (P2 > eta2) {
      const Quad B = (1 - 2 * P2) * (1 - 2 * P2), al = sqrtq(P2 - eta2);
      const Quad den = 16 * P2 * P2 * (P2 - eta2) * (1 - P2) + B * B;
      const Quad normal = al * (4 * P2 * (1 - P2) * B) / (W * 2 * den);
      const Quad sxz = -al * sqrtq(1 - P2) * (1 - 2 * P2) * ph * B / (W * den);
      s.szz += normal, s.sxx -= normal, s.sxz += sxz;
      keep(normal), keep(sxz);
    }
  }
  return s;
}

}  // namespace kestrun_test
