#include "sudden_load.h"

#include <algorithm>
#include <cmath>

#include "lanes.h"
#include "pi.h"
#include "rayleigh.h"

namespace ostrem {

namespace {

constexpr double kM = 1.0 / (2.0 * soil::kPi * soil::kPi);  // 1/pi^2 with the trapezoid's 1/2
constexpr double kGap = 0.001;                              // time kept below the Rayleigh arrival
constexpr double kStepsPerUnit = 1000.0;
constexpr double kQuarter = 0.5 * soil::kPi;

// One of the two integrands in the squared slowness u = base + span s, with
// s = sin^2(theta):
//  compression  u = eta2 + (T^2 - eta2) s,  f = (1 - 2u)^2 (T^2 - eta2) s / R(u)
//  shear        u = 1 + (T^2 - 1) s,        f = 4u (T^2 - 1)(u - eta2) s / R(u)
// with the Rayleigh function R(u) = 1 + 8u (u (3 - 2 eta2 - 2u (1 - eta2)) - 1);
// or, once the Rayleigh pole lies inside the range, the smooth part of f
// left when its pole term is taken out (see PoleFree).
struct Integrand {
  enum Kind { kCompression, kShear, kSmooth } kind;
  double base, span, eta2, c3, c1;
  // kSmooth: f = (m2 s^2 + m1 s + m0) / (p2 s^2 + p1 s + p0).
  double m2 = 0, m1 = 0, m0 = 0, p2 = 0, p1 = 0, p0 = 0;
  // The value at s = 0, where the quotient is not formed.
  double atZero = 0.0;

  // f(s) into out: the same operations on a scalar or on four lanes at once.
  template <class T>
  void Eval(const T& s, T& out) const {
    if (kind == kSmooth) {
      out = ((m2 * s + m1) * s + m0) / ((p2 * s + p1) * s + p0);
      return;
    }
    const T u = base + span * s;
    const T r = 1.0 + 8.0 * u * (u * (c3 - c1 * u) - 1.0);
    if (kind == kShear) {
      out = 4.0 * u * span * (u - eta2) * s / r;
      return;
    }
    const T q = 1.0 - 2.0 * u;
    out = q * q * span * s / r;
  }
  double operator()(double s) const {
    double out;
    Eval(s, out);
    return out;
  }
};

using soil::lanes::V4;

Integrand MakeIntegrand(bool shear, double t2, double eta2) {
  const double base = shear ? 1.0 : eta2;
  return {
      shear ? Integrand::kShear : Integrand::kCompression, base, t2 - base, eta2, 3.0 - 2.0 * eta2, 2.0 * (1.0 - eta2)};
}

// Past the Rayleigh arrival the integrand f = N(s)/q(s) of either wave has a
// simple pole inside 0 < s < 1, at the s0 where u = h^2: q(s) = R(base +
// span s) is a cubic in s and N(s) a cubic with the factor s. With q(s) =
// (s - s0) p(s) and C = N(s0)/p(s0),
//   f = C/(sin^2 theta - s0) + m(s)/p(s),  m = (N - C p)/(s - s0),
// and the principal value of the pole term over 0 < theta < pi/2 is exactly
// zero (with t = tan theta it is the integral of 1/((1 - s0) t^2 - s0) over
// 0 < t < infinity). What is left, m/p, is smooth in theta and a function of
// sin^2 theta, so the trapezoid rule over the quarter period converges
// fast; p has no root on 0 <= s <= 1 (the other roots of the Rayleigh
// cubic lie at u < eta2). The divisions by s - s0 are carried out on the
// coefficients, so no value near the pole is formed as a difference of
// large ones.
Integrand PoleFree(bool shear, double t2, double eta2, double h2) {
  const double b = shear ? 1.0 : eta2, sg = t2 - b;
  // R(u) = 1 - 8u + a2 u^2 + a3 u^3, composed with u = b + sg s.
  const double a2 = 24.0 - 16.0 * eta2, a3 = -16.0 * (1.0 - eta2);
  const double q3 = a3 * sg * sg * sg, q2 = (a2 + 3.0 * a3 * b) * sg * sg;
  const double q1 = (-8.0 + 2.0 * a2 * b + 3.0 * a3 * b * b) * sg;
  const double q0 = 1.0 + 8.0 * b * (b * (3.0 - 2.0 * eta2 - 2.0 * b * (1.0 - eta2)) - 1.0);
  // N(s) = n3 s^3 + n2 s^2 + n1 s.
  double n1, n2, n3;
  if (shear) {  // 4 sg s (1 + sg s)(1 - eta2 + sg s)
    n1 = 4.0 * sg * (1.0 - eta2);
    n2 = 4.0 * sg * sg * (2.0 - eta2);
    n3 = 4.0 * sg * sg * sg;
  } else {  // sg s (1 - 2 eta2 - 2 sg s)^2
    const double a = 1.0 - 2.0 * b, g = -2.0 * sg;
    n1 = sg * a * a;
    n2 = 2.0 * sg * a * g;
    n3 = sg * g * g;
  }
  // The root of q at u = h^2, sharpened by Newton steps on the cubic.
  double s0 = (h2 - b) / sg;
  for (int k = 0; k < 3; ++k) {
    const double q = ((q3 * s0 + q2) * s0 + q1) * s0 + q0, dq = (3.0 * q3 * s0 + 2.0 * q2) * s0 + q1;
    s0 -= q / dq;
  }
  const double p2 = q3, p1 = q2 + s0 * p2, p0 = q1 + s0 * p1;
  const double c = (((n3 * s0 + n2) * s0 + n1) * s0) / ((p2 * s0 + p1) * s0 + p0);
  const double m2 = n3, m1 = (n2 - c * p2) + s0 * m2, m0 = (n1 - c * p1) + s0 * m1;
  Integrand f{Integrand::kSmooth, b, sg, eta2, 0.0, 0.0};
  f.m2 = m2;
  f.m1 = m1;
  f.m0 = m0;
  f.p2 = p2;
  f.p1 = p1;
  f.p0 = p0;
  f.atZero = c / s0;  // f(0) = 0, less the pole term -C/s0
  return f;
}

// Adds minus 1/pi^2 times the trapezoidal integral of f over [lo, hi] to
// sum, with trunc((hi - lo) 1000) steps. The sines of theta_i = i dtheta +
// lo come from four interleaved rotations by 4 dtheta, which keeps them
// within 1e-13 of the direct values. At theta = 0 the quotient is not
// formed (R(eta2) = (1 - 2 eta2)^4 vanishes in double arithmetic for nu
// near 0): the integrand takes its value there, f.atZero. The four
// rotations and their sums are four vector lanes, built also for AVX2 (the
// same operations, no fused multiply-adds).
SOIL_LANES_CLONES("avx2", "default")
void AddTrapezoid(const Integrand& f, double lo, double hi, double& sum) {
  const int n = int((hi - lo) * kStepsPerUnit);
  if (n <= 0) return;
  const double d = (hi - lo) / n;
  const int first = lo == 0.0 ? 1 : 0;
  const int m = n - first + 1;
  V4 sn, cs, acc = {0.0, 0.0, 0.0, 0.0};
  for (int k = 0; k < 4; ++k) {
    const double th = (first + k) * d + lo;
    sn[k] = std::sin(th);
    cs[k] = std::cos(th);
  }
  const double s4 = std::sin(4.0 * d), c4 = std::cos(4.0 * d);
  int j = 0;
  for (; j + 4 <= m; j += 4) {
    V4 v;
    f.Eval(V4(sn * sn), v);
    acc += v;
    const V4 next = sn * c4 + cs * s4;
    cs = cs * c4 - sn * s4;
    sn = next;
  }
  double all = (acc[0] + acc[1]) + (acc[2] + acc[3]);
  for (int k = 0; j < m; ++j, ++k) all += f(sn[k] * sn[k]);
  const double s0 = std::sin(lo), sn1 = std::sin(n * d + lo);
  const double fn = f(sn1 * sn1);
  // all holds the points first..n; twice the trapezoid sum is then
  // 2 all - f0 - fn, or 2 all + f0 - fn when theta = 0 is not among them.
  const double twice = first == 1 ? 2.0 * all + f.atZero - fn : 2.0 * all - f(s0 * s0) - fn;
  sum -= twice * kM * d;
}

}  // namespace

SuddenLoad::SuddenLoad(double nu)
    : nu_(nu), eta2_(soil::Eta2(nu)), l_(std::sqrt(eta2_)), h_(soil::RayleighSlownessRatio(nu)) {}

double SuddenLoad::operator()(double tau) const {
  if (tau <= l_) return 0.0;
  double sum = 0.0;
  if (tau <= 1.0) {
    AddTrapezoid(MakeIntegrand(false, tau * tau, eta2_), 0.0, kQuarter, sum);
    return sum;
  }
  if (tau <= h_) {
    const double t = std::min(tau, h_ - kGap);
    AddTrapezoid(MakeIntegrand(false, t * t, eta2_), 0.0, kQuarter, sum);
    AddTrapezoid(MakeIntegrand(true, t * t, eta2_), 0.0, kQuarter, sum);
    return sum;
  }
  // The Rayleigh pole lies inside both ranges: the principal values, with
  // the pole term taken out.
  const double t2 = tau * tau, h2 = h_ * h_;
  AddTrapezoid(PoleFree(false, t2, eta2_, h2), 0.0, kQuarter, sum);
  AddTrapezoid(PoleFree(true, t2, eta2_, h2), 0.0, kQuarter, sum);
  return sum;
}

double SuddenLoadDisplacement(double nu, double tau) { return SuddenLoad(nu)(tau); }

double StaticDisplacement(double nu) { return (1.0 - nu) / (2.0 * soil::kPi); }

std::vector<CurvePoint> ClippedCurve(double nu, int count, double step) {
  const SuddenLoad load(nu);
  std::vector<CurvePoint> curve;
  curve.reserve(count > 0 ? count : 0);
  double tau = 0.0;
  for (int i = 1; i <= count; ++i) {
    tau += step;
    double w = load(tau);
    if (!(w >= -0.5)) w = -0.5;
    if (w > 0.5) w = 0.5;
    curve.push_back({tau, w});
  }
  return curve;
}

}  // namespace ostrem
