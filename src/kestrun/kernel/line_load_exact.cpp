// Exact stresses of the suddenly applied line load: the compression-wave,
// shear-wave and head-wave terms of the Cagniard-de Hoop inversion.
#include <algorithm>
#include <cmath>

#include "complex_number.h"
#include "lanes.h"
#include "line_load.h"
#include "rayleigh.h"

namespace kestrun {

namespace {

using soil::Complex;

// What the wave terms need of one Poisson's ratio.
struct Medium {
  double eta2;  // (cs/cp)^2
  double eta;   // cs/cp: the compression slowness in units of 1/cs
  double etaS;  // sqrt(1 - eta2)
  // Coefficients of the cubic R(u) = 1 - 8u + c2 u^2 - c3 u^3, which equals
  // (1 - 2u)^4 - 16 u^2 (eta2 - u)(1 - u): the Rayleigh function times its
  // partner with the opposite sign of the radical term.
  double c2, c3;
  explicit Medium(double nu)
      : eta2(soil::Eta2(nu)),
        eta(std::sqrt(eta2)),
        etaS(std::sqrt(1.0 - eta2)),
        c2(8.0 * (3.0 - 2.0 * eta2)),
        c3(16.0 * (1.0 - eta2)) {}
};

[[gnu::always_inline]] inline Complex Choose(bool c, Complex a, Complex b) {
  return {c ? a.re : b.re, c ? a.im : b.im};
}

enum class Wave { Compression, Shear };

// The point of the Cagniard path at which a wave arriving at (xi, 1) adds to
// the stress at time tau: horizontal slowness p = (xi tau + i s)/r2, with
// s = sqrt(tau^2 - c^-2 r2) and c the wave's velocity over cs. On that path
// tau = p xi + g(p), so the wave's own vertical slowness g is (tau - i xi s)/r2
// exactly and needs no root; the other one is the principal root. A is
// 1 - 2 p^2, a and b the compression and shear vertical slownesses.
//
// The root's argument w = c - p^2 (c = 1 or eta2) stays where the root needs
// no scaling (larger part in [2^-480, 2^480]). Above: |p|^2 <= tau^2/r2 (as
// s^2 < tau^2; with the stand-in s = 1, tau^2 + 1), so |w| <= 2 + tau^2.
// Below: for p = a + ib, |w|^2 = (c - a^2 + b^2)^2 + 4 a^2 b^2, and |w| < b^2/2
// would give a^2 > b^2/2 and then |w| > b^2, so |w| >= b^2/2 with b = s/r2.
// The stand-in gives s = 1; a shear wave that has arrived s^2 = tau^2 - r2 >= 2^-53
// (two doubles apart, r2 >= 1). For the compression wave the root is taken of
// 1 - p^2, at least 1/2 unless |p|^2 > 1/2, where tau^2 > 1/2 and so
// s^2 = tau^2 - eta2 r2 >= 2^-55 (at least 1/4 where eta2 r2 <= 1/4, else two
// doubles apart). So the larger part of w is at least 2^-57/r2^2, and the plain
// root serves for every |xi| < 1e30 and tau < 1e70, far beyond the program's
// 1000.
//
// The Rayleigh function D = A^2 + 4 p^2 a b is a difference of two terms of
// order |p|^4 that leaves a value of order |p|^2 once |p| is large (long after
// the arrival, and near the load). There D is taken as R(p^2)/(A^2 - 4 p^2 a b),
// whose denominator adds two terms of one sign; the other zeros of R lie at
// |p^2| < 1.31 for every nu in 0 .. 0.5, so for |p^2| > 2 the partner cannot
// vanish. Both forms are evaluated and one is selected, without branches.
struct Ray {
  Complex p, u, A, a, b;
  Complex den;      // D, or R when rational
  Complex partner;  // A^2 - 4 u a b when rational
  bool rational;

  [[gnu::always_inline]] Ray(const Medium& m, Wave wave, double xi, double tau, double invR2, double s)
      : p{xi * tau * invR2, s * invR2}, u(p * p), A(1.0 - 2.0 * u) {
    const Complex own{tau * invR2, -(xi * s) * invR2};
    if (wave == Wave::Compression) {
      a = own;
      b = soil::SqrtInRange(1.0 - u);
    } else {
      a = soil::SqrtInRange(m.eta2 - u);
      b = own;
    }
    const Complex x = A * A;
    const Complex y = 4.0 * u * a * b;
    rational = soil::Norm(u) > 4.0;
    partner = x - y;
    den = Choose(rational, 1.0 + u * (u * (m.c2 - m.c3 * u) - 8.0), x + y);
  }

  // Re(n/D)/k.
  [[gnu::always_inline]] double ReOver(Complex n, double k) const {
    n = Choose(rational, n * partner, n);
    return (n.re * den.re + n.im * den.im) / (soil::Norm(den) * k);
  }
};

// Head wave: beyond the critical angle, from its arrival until the shear wave
// arrives, with the real horizontal slowness ph running from eta at the
// arrival upwards. Rounding can put ph^2 a hair below eta2 at the arrival
// (taken as eta2, where the term starts from zero) and r2 - tau^2 a hair below
// zero at the shear arrival (no head wave then). The numerators carry no
// factor eta, as the transform solution and the strip-load solution
// integrated over the strip agree. Present only in a narrow band of a frame,
// so it is evaluated point by point.
struct HeadWave {
  double normal = 0.0;  // adds to szz, subtracts from sxx
  double shear = 0.0;   // adds to sxz
  HeadWave(const Medium& m, double xi, double tau) {
    const double r2 = xi * xi + 1.0;
    const double w2 = r2 - tau * tau;
    if (!(w2 > 0.0 && tau > xi * m.eta + m.etaS && xi * m.etaS >= m.eta && tau < std::sqrt(r2))) return;
    const double W = std::sqrt(w2);
    const double ph = (xi * tau - W) / r2;
    const double P2 = ph * ph;
    const double beyond = std::max(P2 - m.eta2, 0.0);
    const double al = std::sqrt(beyond);
    if (!(al > 0.0)) return;  // at the arrival itself; for nu = 0 B and den vanish there together
    const double B = (1.0 - 2.0 * P2) * (1.0 - 2.0 * P2);
    const double den = 16.0 * P2 * P2 * beyond * (1.0 - P2) + B * B;
    normal = al * (4.0 * P2 * (1.0 - P2) * B) / (W * 2.0 * den);
    shear = -al * std::sqrt(1.0 - P2) * (1.0 - 2.0 * P2) * ph * B / (W * den);
  }
};

// The stress a function evaluates: one component, the isotropic stress, or
// all three components of the plane stress (for the maximum shear stress).
enum class Stress { Szz, Sxx, Sxz, Plane, Iso };

// The compression and shear terms at one point, each 0 before its arrival
// (strict comparisons). Every quantity is evaluated, from a harmless stand-in
// for s where a wave has not arrived, and the absent terms are then dropped.

struct Body {
  double szz = 0.0, sxx = 0.0, sxz = 0.0;  // Iso: the isotropic stress in szz
};

// Reach of the waves over a set of points: none has been reached, only the
// compression wave has reached some, or the shear wave too. Since cs < cp, a
// point that the shear wave has reached has seen the compression wave.
enum class Reach { None, Compression, Both };

template <Stress C, Reach R = Reach::Both>
[[gnu::always_inline]] inline Body BodyWaves(const Medium& m, double xi, double tau) {
  if constexpr (R == Reach::None) return {};
  const double r2 = xi * xi + 1.0;
  const double invR2 = 1.0 / r2;
  const double t2 = tau * tau;
  const bool hasP = t2 > m.eta2 * r2;
  const double sP = std::sqrt(hasP ? t2 - m.eta2 * r2 : 1.0);
  const Ray w(m, Wave::Compression, xi, tau, invR2, sP);
  Body P, S;
  if constexpr (C == Stress::Iso) {
    // Only the compression wave changes the volume: the sum of its two
    // normal stresses, whose numerators add to A (2 - 2 eta2) a.
    P.szz = -(1.0 - m.eta2) * w.ReOver(w.A * w.a, sP);
    return {hasP ? P.szz : 0.0};
  } else {
    if constexpr (C == Stress::Szz || C == Stress::Plane) P.szz = -w.ReOver(w.A * w.A * w.a, 2.0 * sP);
    if constexpr (C == Stress::Sxx || C == Stress::Plane)
      P.sxx = -w.ReOver(w.A * ((1.0 + 2.0 * w.u) - 2.0 * m.eta2) * w.a, 2.0 * sP);
    if constexpr (C == Stress::Sxz || C == Stress::Plane) P.sxz = -w.ReOver(w.p * (m.eta2 - w.u) * w.A, sP);

    bool hasS = false;
    if constexpr (R == Reach::Both) {
      hasS = t2 > r2;
      const double sS = std::sqrt(hasS ? t2 - r2 : 1.0);
      const Ray v(m, Wave::Shear, xi, tau, invR2, sS);
      if constexpr (C != Stress::Sxz) {
        const double normal = v.ReOver(4.0 * v.u * (1.0 - v.u) * v.a, 2.0 * sS);
        S.szz = -normal;
        S.sxx = normal;
      }
      if constexpr (C == Stress::Sxz || C == Stress::Plane) S.sxz = v.ReOver(v.p * v.A * v.a * v.b, sS);
    }
    return {(hasP ? P.szz : 0.0) + (hasS ? S.szz : 0.0), (hasP ? P.sxx : 0.0) + (hasS ? S.sxx : 0.0),
            (hasP ? P.sxz : 0.0) + (hasS ? S.sxz : 0.0)};
  }
}

// The whole stress at one point from the body-wave sum: (P + S) + H.
template <Stress C>
[[gnu::always_inline]] inline double Finish(const Medium& m, double xi, double tau, const Body& b) {
  if constexpr (C == Stress::Iso) {
    return b.szz;
  } else {
    const HeadWave h(m, xi, tau);
    if constexpr (C == Stress::Szz) return b.szz + h.normal;
    if constexpr (C == Stress::Sxx) return b.sxx + -h.normal;
    if constexpr (C == Stress::Sxz) return b.sxz + h.shear;
    // Plane: the maximum shear stress, the radius of Mohr's circle.
    const double szz = b.szz + h.normal, sxx = b.sxx + -h.normal, sxz = b.sxz + h.shear;
    const double d = (sxx - szz) * 0.5;
    return std::sqrt(d * d + sxz * sxz);
  }
}

template <Stress C>
double ExactAt(const Medium& m, double xi, double tau) {
  return Finish<C>(m, xi, tau, BodyWaves<C>(m, xi, tau));
}

template <Stress C, Reach R>
[[gnu::always_inline]] inline void BlockOf(const Medium& m, const double* x, std::size_t len, double tau, Body* body) {
#pragma omp simd
  for (std::size_t j = 0; j < len; ++j) body[j] = BodyWaves<C, R>(m, x[j], tau);
}

// A row in blocks: the body waves of a block in vector lanes, evaluating a
// wave only where it has reached some point of the block, then the head wave
// and the final combination point by point. Where a wave is absent its term is
// 0 either way, so the bits are those of the single functions.
template <Stress C>
[[gnu::always_inline]] inline void RowOf(const Medium& m, const double* xi, std::size_t n, double tau, double* out) {
  constexpr std::size_t kBlock = 64;
  Body body[kBlock];
  const double t2 = tau * tau;
  for (std::size_t start = 0; start < n; start += kBlock) {
    const std::size_t len = std::min(kBlock, n - start);
    const double* x = xi + start;
    bool anyP = false, anyS = false;
    for (std::size_t j = 0; j < len; ++j) {
      const double r2 = x[j] * x[j] + 1.0;
      anyP = anyP || t2 > m.eta2 * r2;
      anyS = anyS || t2 > r2;
    }
    if (anyS && C != Stress::Iso)
      BlockOf<C, Reach::Both>(m, x, len, tau, body);
    else if (anyP)
      BlockOf<C, Reach::Compression>(m, x, len, tau, body);
    else
      BlockOf<C, Reach::None>(m, x, len, tau, body);
    for (std::size_t j = 0; j < len; ++j) out[start + j] = Finish<C>(m, x[j], tau, body[j]);
  }
}

// Compiled for 512-bit and 256-bit lanes too, chosen at load time by the
// processor; the same bits on each.
SOIL_LANES_CLONES("avx512f", "avx2", "default")
void ExactRowAll(Component c, const double* xi, std::size_t n, double tau, double nu, double* out) {
  const Medium m(nu);
  switch (c) {
    case Component::Szz:
      return RowOf<Stress::Szz>(m, xi, n, tau, out);
    case Component::Sxx:
      return RowOf<Stress::Sxx>(m, xi, n, tau, out);
    case Component::Sxz:
      return RowOf<Stress::Sxz>(m, xi, n, tau, out);
    case Component::S:
      return RowOf<Stress::Iso>(m, xi, n, tau, out);
    case Component::T:
      return RowOf<Stress::Plane>(m, xi, n, tau, out);
  }
}

}  // namespace

double SzzExact(double xi, double tau, double nu) { return ExactAt<Stress::Szz>(Medium(nu), xi, tau); }
double SxxExact(double xi, double tau, double nu) { return ExactAt<Stress::Sxx>(Medium(nu), xi, tau); }
double SxzExact(double xi, double tau, double nu) { return ExactAt<Stress::Sxz>(Medium(nu), xi, tau); }
double IsoExact(double xi, double tau, double nu) { return ExactAt<Stress::Iso>(Medium(nu), xi, tau); }
double MaxShearExact(double xi, double tau, double nu) { return ExactAt<Stress::Plane>(Medium(nu), xi, tau); }

PlaneStress PlaneStressExact(double xi, double tau, double nu) {
  const Medium m(nu);
  const Body b = BodyWaves<Stress::Plane>(m, xi, tau);
  const HeadWave h(m, xi, tau);
  return {b.szz + h.normal, b.sxx + -h.normal, b.sxz + h.shear};
}

void ExactRow(Component c, std::span<const double> xi, double tau, double nu, std::span<double> out) {
  ExactRowAll(c, xi.data(), std::min(xi.size(), out.size()), tau, nu, out.data());
}

}  // namespace kestrun
