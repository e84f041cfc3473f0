#include "moving_load.h"

#include <algorithm>
#include <cmath>

#include "moving_load_lanes.h"
#include "pi.h"

namespace dromvel {

namespace {

using soil::Complex;

using soil::Conj;
Complex TimesI(Complex a) { return {-a.im, a.re}; }
double Re(Complex a) { return a.re; }

// Beyond this size of |x| or z the solution is evaluated in coordinates
// scaled by a power of two, so that no square or product overflows.
using lanes::kLargeCoordinate;
using lanes::kSmallCoordinate;

struct Roots {
  Complex s, p;
};

double PressureRatio(double nu) { return (1.0 - nu) * 2.0 / (1.0 - 2.0 * nu); }

// sqrt((f + i g)/d), f = d - a^2/k, g = 2 zeta a^2/k, d = 4 zeta^2 + 1: the
// square root of 1 - a^2/(k (1 + 2 i zeta)) with both parts non-negative.
Complex DampedRoot(double a, double zeta, double k) {
  const double d = 4.0 * zeta * zeta + 1.0;
  const double a2 = a * a / k;
  return soil::PolarSqrt(d - a2, 2.0 * zeta * a2, d);
}

Roots RootsOf(double nu, double a, double zeta) {
  return {DampedRoot(a, zeta, 1.0), DampedRoot(a, zeta, PressureRatio(nu))};
}

// The parts of the solution that depend on (nu, zeta, v/c) only.
struct Derived {
  Complex s, p;
  Complex u;    // (v/c)^2 / (1 + 2 i zeta)
  Complex dps;  // p - s
  Complex F;    // (1 + s^2)^2 - 4 s p
  Complex G;    // (1 + s^2)^2 + 4 s p
};

Derived Derive(double nu, double zeta, double a) {
  Derived r;
  const Roots roots = RootsOf(nu, a, zeta);
  r.s = roots.s;
  r.p = roots.p;
  const double k2 = PressureRatio(nu);
  const double d = 4.0 * zeta * zeta + 1.0;
  const double a2 = a * a;
  r.u = {a2 / d, -2.0 * zeta * a2 / d};
  const Complex uk = {r.u.re / k2, r.u.im / k2};
  // s - 1 = -u/(1 + s) and p - 1 = -(u/k2)/(1 + p): no cancellation for small u.
  const Complex ds = Complex{-r.u.re, -r.u.im} / (1.0 + r.s);
  const Complex dp = Complex{-uk.re, -uk.im} / (1.0 + r.p);
  r.dps = dp - ds;
  // With s^2 = 1 - u and s p = (1 + ds)(1 + dp):
  // F = u^2 - 4u - 4 ds - 4 dp - 4 ds dp.
  r.F = r.u * r.u - 4.0 * r.u - 4.0 * ds - 4.0 * dp - 4.0 * (ds * dp);
  const Complex twoMinusU = 2.0 - r.u;
  r.G = twoMinusU * twoMinusU + 4.0 * (r.s * r.p);
  return r;
}

// R = conj(G / (2 F)), the Rayleigh ratio (A + B) / (2 (A - B)).
Complex RayleighRatio(const Derived& d) { return Conj(d.G / (2.0 * d.F)); }

// Log((xi + 1)/xi) for xi = X + iY, Y >= 0, with X1 = X + 1 formed by the
// caller as (x + 1) + Im(root) z, so that it keeps its digits next to the
// point x = -1: the real part 0.5 ln(|xi + 1|^2 / |xi|^2) and the argument
// -atan2(Y, X (X + 1) + Y^2) in [-pi, 0].
Complex LogShift(double X, double X1, double Y) {
  const double den = X * X + Y * Y;
  const double r = (X + X1) / den;
  const double L = r > -0.5 ? 0.5 * std::log1p(r) : 0.5 * std::log((X1 * X1 + Y * Y) / den);
  return {L, -std::atan2(Y, X * X1 + Y * Y)};
}

// The principal logarithm of xi = X + iY, Y >= 0, not 0.
Complex Log(Complex xi) { return {0.5 * std::log(xi.re * xi.re + xi.im * xi.im), std::atan2(xi.im, xi.re)}; }

// Log(1 + w) for |w| < 1/2.
Complex Log1p(Complex w) { return {0.5 * std::log1p(w.re * (2.0 + w.re) + w.im * w.im), std::atan2(w.im, 1.0 + w.re)}; }

}  // namespace

double ShearRootRe(double a, double zeta) { return DampedRoot(a, zeta, 1.0).re; }
double ShearRootIm(double a, double zeta) { return DampedRoot(a, zeta, 1.0).im; }
double PressureRootRe(double nu, double a, double zeta) { return DampedRoot(a, zeta, PressureRatio(nu)).re; }
double PressureRootIm(double nu, double a, double zeta) { return DampedRoot(a, zeta, PressureRatio(nu)).im; }
double RayleighRatioRe(double nu, double a, double zeta) { return RayleighRatio(Derive(nu, zeta, a)).re; }
double RayleighRatioIm(double nu, double a, double zeta) { return RayleighRatio(Derive(nu, zeta, a)).im; }

MovingLoad::MovingLoad(double nu, double zeta, double vc) {
  const Derived d = Derive(nu, zeta, vc);
  k_.s = d.s;
  k_.p = d.p;
  k_.dps = d.dps;
  k_.halfConjU = 0.5 * Conj(d.u);
  // (c1, c2) = 2 conj(p)(1 + 2 i zeta) over (c3, c4) = -conj(F).
  const Complex c12 = 2.0 * (Conj(d.p) * Complex{1.0, 2.0 * zeta});
  const Complex c34 = {-d.F.re, d.F.im};
  const double scale = 1.0 / ((1.0 + 4.0 * zeta * zeta) * soil::kPi);
  k_.wFactor = scale * (c12 / c34);
  k_.sFactor = (1.0 / soil::kPi) * TimesI(Conj(RayleighRatio(d)));
}

// w (1 + 4 zeta^2) pi = Re{ C [Log((xs + 1)/xs) - 0.5 conj(1 + s^2) Log((xp + 1)/xp)] }
// with xs = x + sI z + i sR z, xp likewise, and 0.5 conj(1 + s^2) = 1 - 0.5 conj(u):
// the bracket is (Ls - Lp) + 0.5 conj(u) Lp, and Ls - Lp = Log(1 + w),
// w = (xp - xs)/(xs (xp + 1)), xp - xs = i z conj(p - s).
double MovingLoad::W(double x, double z) const {
  const Complex& s = k_.s;
  const Complex& p = k_.p;
  const double big = std::max(std::fabs(x), z);
  if (big > kLargeCoordinate) {
    // Log(1 + 1/xi) = 1/xi to double precision; in coordinates scaled by 2^-e
    // the bracket is 2^-e [i z' conj(p - s)/(xs' xp') + 0.5 conj(u)/xp'].
    int e = 0;
    std::frexp(big, &e);
    const double xs_ = std::ldexp(x, -e), zs_ = std::ldexp(z, -e);
    const Complex xs = {xs_ + s.im * zs_, s.re * zs_};
    const Complex xp = {xs_ + p.im * zs_, p.re * zs_};
    const Complex diff = TimesI(zs_ * Conj(k_.dps));
    const Complex bracket = (diff / xs) / xp + k_.halfConjU / xp;
    return std::ldexp(Re(k_.wFactor * bracket), -e);
  }
  if (big < kSmallCoordinate && big > 0.0) {
    // Next to the load Log((xi + 1)/xi) = -Log(xi) to double precision; in
    // coordinates scaled by 2^-e, xi = 2^e xi', Ls - Lp = Log(xp'/xs') =
    // Log(1 + w), w = i z' conj(p - s)/xs', and Lp = -(Log(xp') + e ln 2).
    int e = 0;
    std::frexp(big, &e);
    const double xs_ = std::ldexp(x, -e), zs_ = std::ldexp(z, -e);
    const Complex xs = {xs_ + s.im * zs_, s.re * zs_};
    const Complex xp = {xs_ + p.im * zs_, p.re * zs_};
    const Complex w = TimesI(zs_ * Conj(k_.dps)) / xs;
    const Complex logXp = Log(xp);
    const Complex LsLp = Norm(w) < 0.25 ? Log1p(w) : logXp - Log(xs);
    const Complex Lp = {-(logXp.re + e * std::log(2.0)), -logXp.im};
    return Re(k_.wFactor * (LsLp + k_.halfConjU * Lp));
  }
  bool uncovered = false;
  const double w = lanes::WAt(k_, x, z, uncovered);
  return uncovered ? WByLibrary(x, z) : w;
}

double MovingLoad::WByLibrary(double x, double z) const {
  const Complex& s = k_.s;
  const Complex& p = k_.p;
  const Complex xs = {x + s.im * z, s.re * z};
  const Complex xp = {x + p.im * z, p.re * z};
  const double x1 = x + 1.0;
  const double xs1 = x1 + s.im * z, xp1 = x1 + p.im * z;
  const Complex diff = TimesI(z * Conj(k_.dps));
  const Complex w = (diff / xs) / Complex{xp1, xp.im};
  const Complex Lp = LogShift(xp.re, xp1, xp.im);
  const Complex LsLp = Norm(w) < 0.25 ? Log1p(w) : LogShift(xs.re, xs1, xs.im) - Lp;
  return Re(k_.wFactor * (LsLp + k_.halfConjU * Lp));
}

// Szz = -0.5 Im[1/(pi (x - i s z)) + 1/(pi (x - i p z))]
//       + Re[ i z (p - s) / (pi (x - i s z)(x - i p z)) i conj(R) ].
double MovingLoad::Szz(double x, double z) const {
  const double big = std::max(std::fabs(x), z);
  if (big > kLargeCoordinate || (big < kSmallCoordinate && big > 0.0)) {
    // Szz(x, z) = Szz(x 2^-e, z 2^-e) 2^-e.
    int e = 0;
    std::frexp(big, &e);
    return std::ldexp(Szz(std::ldexp(x, -e), std::ldexp(z, -e)), -e);
  }
  bool uncovered = false;
  const double szz = lanes::SzzAt(k_, x, z, uncovered);
  return uncovered ? SzzByLibrary(x, z) : szz;
}

double MovingLoad::SzzByLibrary(double x, double z) const {
  const Complex& s = k_.s;
  const Complex& p = k_.p;
  const double Es = x + s.im * z, Ys = s.re * z;
  const double Ep = x + p.im * z, Yp = p.re * z;
  const double Ns = Es * Es + Ys * Ys, Np = Ep * Ep + Yp * Yp;
  const double mean = -0.5 * (Ys / (soil::kPi * Ns) + Yp / (soil::kPi * Np));
  const Complex zs = {Es, -Ys}, zp = {Ep, -Yp};
  const Complex q = (TimesI(z * k_.dps) / zs) / zp;
  return mean + Re(q * k_.sFactor);
}

double DisplacementW(double nu, double zeta, double vc, double x, double z) { return MovingLoad(nu, zeta, vc).W(x, z); }

double StressSzz(double nu, double zeta, double vc, double x, double z) { return MovingLoad(nu, zeta, vc).Szz(x, z); }

}  // namespace dromvel
