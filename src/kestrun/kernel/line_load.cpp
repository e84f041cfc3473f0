#include "line_load.h"

#include <algorithm>
#include <cmath>

#include "rayleigh.h"

namespace kestrun {

namespace {

// Complex arithmetic on value pairs; the division multiplies by the conjugate
// of the divisor and divides by its squared modulus, the square root is the
// principal one, sqrt|w| (cos phi/2, sin phi/2) with phi = arg w in (-pi, pi].
struct Cx {
  double re, im;
};
Cx operator+(Cx a, Cx b) { return {a.re + b.re, a.im + b.im}; }
Cx operator-(Cx a, Cx b) { return {a.re - b.re, a.im - b.im}; }
Cx operator-(Cx a, double b) { return {a.re - b, a.im}; }
// A real operand acts as (a, 0): 0 - 0 gives +0, so a real axis point stays
// on the upper side of the branch cut of the square root.
Cx operator-(double a, Cx b) { return {a - b.re, 0.0 - b.im}; }
Cx operator+(double a, Cx b) { return {a + b.re, 0.0 + b.im}; }
Cx operator*(double a, Cx b) { return {a * b.re, a * b.im}; }
Cx operator*(Cx a, Cx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
double ReOfQuotient(Cx n, Cx d) { return (n.re * d.re + n.im * d.im) / (d.re * d.re + d.im * d.im); }
double ImOfQuotient(Cx n, Cx d) { return (n.im * d.re - n.re * d.im) / (d.re * d.re + d.im * d.im); }
Cx Sqrt(Cx w) {
  const double root = std::sqrt(std::sqrt(w.re * w.re + w.im * w.im));
  const double half = std::atan2(w.im, w.re) / 2.0;
  return {root * std::cos(half), root * std::sin(half)};
}

// The complex slowness p = (xi tau + i s)/r2 at which a wave arriving at the
// point contributes at time tau, with the vertical slownesses a (compression)
// and b (shear) and the Rayleigh function D.
struct Ray {
  Cx p, p2, A, a, b, D;
  Ray(double re, double im, double eta2)
      : p{re, im}, p2(p * p), A(1.0 - 2.0 * p2), a(Sqrt(eta2 - p2)), b(Sqrt(1.0 - p2)), D(A * A + 4.0 * p2 * a * b) {}
};

}  // namespace

PlaneStress PlaneStressExact(double xi, double tau, double nu) {
  const double eta2 = soil::Eta2(nu);
  const double r2 = xi * xi + 1.0;
  const double t2 = tau * tau;
  PlaneStress P, S, H;

  if (t2 > eta2 * r2) {  // compression wave
    const double sP = std::sqrt(t2 - eta2 * r2);
    const Ray w(xi * tau / r2, sP / r2, eta2);
    P.szz = -ReOfQuotient(w.A * w.A * w.a, w.D) / (2.0 * sP);
    P.sxx = -ReOfQuotient(w.A * ((1.0 + 2.0 * w.p2) - 2.0 * eta2) * w.a, w.D) / (2.0 * sP);
    P.sxz = -ReOfQuotient(w.p * (eta2 - w.p2) * w.A, w.D) / sP;
  }

  if (t2 > r2) {  // shear wave
    const double sS = std::sqrt(t2 - r2);
    const Ray w(xi * tau / r2, sS / r2, eta2);
    const double normal = ReOfQuotient(4.0 * w.p2 * (1.0 - w.p2) * w.a, w.D) / (2.0 * sS);
    S.szz = -normal;
    S.sxx = normal;
    S.sxz = ReOfQuotient(w.p * w.A * w.a * w.b, w.D) / sS;
  }

  // Head wave: beyond the critical angle, from its arrival until the shear
  // wave arrives. The horizontal slowness ph is real and runs from eta at the
  // arrival upwards; rounding can put P2 a hair below eta2 there (clamped), and
  // r2 - tau^2 a hair below zero at the shear arrival (no head wave then).
  // The numerators carry no factor eta: with it the head wave disagrees with
  // the transform solution and with the strip-load solution integrated over
  // the strip.
  const double eta = std::sqrt(eta2);
  const double etaS = std::sqrt(1.0 - eta2);
  const double w2 = r2 - t2;
  if (tau > xi * eta + etaS && tau < std::sqrt(r2) && xi * etaS >= eta && w2 > 0.0) {
    const double W = std::sqrt(w2);
    const double ph = (xi * tau - W) / r2;
    const double P2 = ph * ph;
    const double beyond = std::max(P2 - eta2, 0.0);
    const double al = std::sqrt(beyond);
    if (al > 0.0) {  // al = 0 would give 0/0 for nu = 0, where B and den vanish together
      const double B = (1.0 - 2.0 * P2) * (1.0 - 2.0 * P2);
      const double den = 16.0 * P2 * P2 * beyond * (1.0 - P2) + B * B;
      const double normal = al * (4.0 * P2 * (1.0 - P2) * B) / (W * 2.0 * den);
      H.szz = normal;
      H.sxx = -normal;
      H.sxz = -al * std::sqrt(1.0 - P2) * (1.0 - 2.0 * P2) * ph * B / (W * den);
    }
  }

  return {(P.szz + S.szz) + H.szz, (P.sxx + S.sxx) + H.sxx, (P.sxz + S.sxz) + H.sxz};
}

double SzzExact(double xi, double tau, double nu) { return PlaneStressExact(xi, tau, nu).szz; }
double SxxExact(double xi, double tau, double nu) { return PlaneStressExact(xi, tau, nu).sxx; }
double SxzExact(double xi, double tau, double nu) { return PlaneStressExact(xi, tau, nu).sxz; }

double IsoExact(double xi, double tau, double nu) {
  // Only the compression wave carries a change of volume; written with the
  // other branch of the vertical slownesses.
  const double eta2 = soil::Eta2(nu);
  const double r2 = xi * xi + 1.0;
  const double t2 = tau * tau;
  if (!(t2 > eta2 * r2)) return 0.0;
  const double sP = std::sqrt(t2 - eta2 * r2);
  const Cx p{xi * tau / r2, sP / r2};
  const Cx p2 = p * p;
  const Cx C = 2.0 * p2 - 1.0;
  const Cx a = Sqrt(p2 - eta2);
  const Cx b = Sqrt(p2 - 1.0);
  return (1.0 - eta2) * ImOfQuotient(C * a, C * C - 4.0 * p2 * a * b) / sP;
}

double SzzStatic(double xi) {
  const double r2 = xi * xi + 1.0;
  return -1.0 / (r2 * r2);
}
double SxxStatic(double xi) {
  const double r2 = xi * xi + 1.0;
  return -xi * xi / (r2 * r2);
}
double SxzStatic(double xi) {
  const double r2 = xi * xi + 1.0;
  return -xi / (r2 * r2);
}
double IsoStatic(double xi) { return -1.0 / (xi * xi + 1.0); }
double DevStatic(double xi) { return 1.0 / ((xi * xi + 1.0) * 2.0); }

namespace {

// The Rayleigh pulses: a compression-type pulse of width sqrt(l) and a
// shear-type pulse of width sqrt(m), both centred on u = xi - tau/k = 0, with
// k = cs/cR, h = k^2, l = 1 - (cR/cp)^2 and m = 1 - (cR/cs)^2. Their heights do
// not depend on tau.
struct Pulses {
  double eta2, k, h, l, m, sl, c1, u;
  Pulses(double xi, double tau, double nu, double cRcs, double poleFactor)
      : eta2(soil::Eta2(nu)),
        k(1.0 / cRcs),
        h(k * k),
        l(1.0 - eta2 / h),
        m(1.0 - 1.0 / h),
        sl(std::sqrt(l)),
        c1(poleFactor),
        u(xi - tau / k) {}
  // Denominators of the bell shapes 1/(u^2/l + 1) and 1/(u^2/m + 1).
  double DenL() const { return u * u / l + 1.0; }
  double DenM() const { return u * u / m + 1.0; }

  double Szz(double base) const {
    const double q1 = (2.0 * h - 1.0) * (2.0 * h - 1.0) / (sl * (4.0 * c1 * h));
    const double q2 = sl * h / c1;
    return base - q1 / DenL() + q2 / DenM();
  }
  double Sxx(double base) const {
    const double q3 = ((2.0 * h + 1.0 - 2.0 * eta2) * (2.0 * h - 1.0)) / (sl * (4.0 * c1 * h));
    const double q2 = sl * h / c1;
    return base + q3 / DenL() - q2 / DenM();
  }
  // The shear stress has the odd shape v/(v^2 + 1) of the stretched distances.
  double Sxz(double base) const {
    const double sm = std::sqrt(m);
    const double q4 = (2.0 * h - 1.0) / (2.0 * c1);
    const double q5 = sl * (2.0 * h - 1.0) / (sm * 2.0 * c1);
    const double u1 = u / sl, u2 = u / sm;
    return base - q4 * u1 / (u1 * u1 + 1.0) + q5 * u2 / (u2 * u2 + 1.0);
  }
  double Iso(double base) const {
    const double q6 = (1.0 - eta2) * (2.0 * h - 1.0) / (sl * (2.0 * c1 * h));
    return base + q6 / DenL();
  }
};

}  // namespace

double SzzApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Szz(SzzStatic(xi));
}
double SxxApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Sxx(SxxStatic(xi));
}
double SxzApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Sxz(SxzStatic(xi));
}
double IsoApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Iso(IsoStatic(xi));
}
double DevApproxSzz(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Szz(0.0);
}
double DevApproxSxx(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Sxx(0.0);
}
double DevApproxShear(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(xi, tau, nu, cRcs, poleFactor).Sxz(0.0);
}

}  // namespace kestrun
