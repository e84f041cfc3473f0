#include "sudden_load.h"

#include <algorithm>
#include <cmath>

#include "pi.h"
#include "rayleigh.h"

namespace ostrem {

namespace {

constexpr double kM = 1.0 / (2.0 * soil::kPi * soil::kPi);  // 1/pi^2 with the trapezoid's 1/2
constexpr double kGap = 0.001;                              // distance kept from the Rayleigh pole
constexpr double kStepsPerUnit = 1000.0;
constexpr double kQuarter = 0.5 * soil::kPi;

// One of the two integrands in the squared slowness u = base + span s, with
// s = sin^2(theta):
//  compression  u = eta2 + (T^2 - eta2) s,  f = (1 - 2u)^2 (T^2 - eta2) s / R(u)
//  shear        u = 1 + (T^2 - 1) s,        f = 4u (T^2 - 1)(u - eta2) s / R(u)
// with the Rayleigh function R(u) = 1 + 8u (u (3 - 2 eta2 - 2u (1 - eta2)) - 1).
struct Integrand {
  bool shear;
  double base, span, eta2, c3, c1;

  // f(s) into out: the same operations on a scalar or on four lanes at once.
  template <class T>
  void Eval(const T& s, T& out) const {
    const T u = base + span * s;
    const T r = 1.0 + 8.0 * u * (u * (c3 - c1 * u) - 1.0);
    if (shear) {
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

// Four lanes of doubles.
typedef double V4 __attribute__((vector_size(32)));

Integrand MakeIntegrand(bool shear, double t2, double eta2) {
  const double base = shear ? 1.0 : eta2;
  return {shear, base, t2 - base, eta2, 3.0 - 2.0 * eta2, 2.0 * (1.0 - eta2)};
}

// Adds minus 1/pi^2 times the trapezoidal integral of f over [lo, hi] to
// sum, with trunc((hi - lo) 1000) steps. The sines of theta_i = i dtheta +
// lo come from four interleaved rotations by 4 dtheta, which keeps them
// within 1e-13 of the direct values. At theta = 0 the integrand is 0 and
// its quotient is not formed (R(eta2) = (1 - 2 eta2)^4 vanishes in double
// arithmetic for nu near 0). The four rotations and their sums are four
// vector lanes, built also for AVX2 (the same operations, no fused
// multiply-adds).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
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
  const double f0 = first == 1 ? 0.0 : f(s0 * s0);
  const double fn = f(sn1 * sn1);
  sum -= (2.0 * all - f0 - fn) * kM * d;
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
  // The Rayleigh pole lies inside both ranges: it is cut out with a gap on
  // either side.
  const double t = std::max(tau, h_ + kGap);
  const double t2 = t * t, h2 = h_ * h_;
  const double thetaP = std::asin(std::sqrt((h2 - eta2_) / (t2 - eta2_)));
  const Integrand fp = MakeIntegrand(false, t2, eta2_);
  AddTrapezoid(fp, 0.0, thetaP - kGap, sum);
  AddTrapezoid(fp, thetaP + kGap, kQuarter, sum);
  const double thetaS = std::asin(std::sqrt((h2 - 1.0) / (t2 - 1.0)));
  const Integrand fs = MakeIntegrand(true, t2, eta2_);
  AddTrapezoid(fs, 0.0, thetaS - kGap, sum);
  AddTrapezoid(fs, thetaS + kGap, kQuarter, sum);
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
