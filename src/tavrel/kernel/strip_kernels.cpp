/*
 * Evaluates the single-edge wave responses one component at a time. Each public function names a
 * component slot and a wave, and the helpers call the multi-slot routines of wave_paths.h with a
 * mask of that one bit and read back its slot. The integrands subtract the impulse frozen at the
 * wave front, and the step functions integrate them over [t0, t1] by Simpson or arrival panels.
 * The end terms add the frozen value back in closed form, and the jump terms add a constant behind
 * the P front for x < 0.
 */
#include "strip_kernels.h"

#include <cmath>

#include "wave_paths.h"

namespace tavrel {

using namespace detail;

// Runs the full path arithmetic of PathAt<double>, the same R whose |R|^2 the impulse responses
// divide by, and keeps only R itself.
Complex RayleighDenominator(Complex p, double eta2) {
  const Path<double> w = PathAt<double>(p.re, p.im, eta2);
  return {w.Rr, w.Ri};
}

int PanelCount(double step, double h) {
  // More panels than this cannot arise within the parameter ranges (at most
  // 1000 per step); the cap only keeps a nonsensical call finite.
  constexpr double kMaxPanels = 1e6;
  // The negated comparisons send a NaN step or width to one panel, as well as a zero or negative
  // one.
  if (!(step > 0.0) || !(h > 0.0)) return 1;
  // The slack turns a quotient of 3.0000000000000004 into 3 panels, not 4. Step 0.25 with h = 0.1
  // gives ceil(2.5) = 3 panels of width 1/12.
  const double n = std::ceil(step / h - 1e-9);
  // A tiny quotient such as 1e-12 gives the ceiling of a small negative number, -0, and so one
  // panel.
  if (!(n >= 1.0)) return 1;
  // An infinite quotient, from h tiny against the step, lands here at the cap.
  return n > kMaxPanels ? static_cast<int>(kMaxPanels) : static_cast<int>(n);
}

namespace {

double R2(double x, double z) { return x * x + z * z; }

// ---- single components through the shared building blocks ----
double PImpulse(Slot s, double x, double z, double t, const Medium& m) {
  // Only the slot of Bit(s) is requested, and only that slot is read back.
  double out[kSlots];
  PImpulses(x, z, R2(x, z), t, m, Bit(s), out);
  return out[s];
}
double PIntegrand(Slot s, double x, double z, double t, double nu) {
  const Medium m = MediumOf(nu);
  const double r2 = R2(x, z);
  double frozen[kSlots] = {0, 0, 0, 0}, out[kSlots];
  // The impulse at the P front time is frozen first. The integrand is then (I(t) - I(front)) over
  // sqrt(t^2 - eta2 r^2) (t^2 - eta2 z^2) for the normal slots, as in PIntegrandsOf, with m.eta2 z
  // z passed as the eta2z2 of that divisor.
  frozen[s] = PImpulse(s, x, z, PFrontTime(r2, m), m);
  PIntegrands(x, z, r2, m.eta2 * z * z, t, m, Bit(s), frozen, out);
  return out[s];
}
double SImpulse(Slot s, double x, double z, double t, const Medium& m) {
  double out[kSlots];
  SImpulses(x, z, R2(x, z), t, m, Bit(s), out);
  return out[s];
}
double SIntegrand(Slot s, double x, double z, double t, double nu) {
  const Medium m = MediumOf(nu);
  const double r2 = R2(x, z);
  double frozen[kSlots] = {0, 0, 0, 0}, out[kSlots];
  // The S integrand freezes at SFrontTime(r2) and divides by sqrt(t^2 - r^2) alone.
  frozen[s] = SImpulse(s, x, z, SFrontTime(r2), m);
  SIntegrands(x, z, r2, t, m, Bit(s), frozen, out);
  return out[s];
}

template <class F>
double SubSteppedSimpson(F&& integrand, double z, double t0, double t1) {
  double h;
  int n;
  // SimpsonWidth picks n sub-panels of width h for [t0, t1] from the depth z. f0 hands over the
  // value at t0, and mask 1u keeps all the work in slot 0, which the lambda writes.
  SimpsonWidth(t0, t1, z, h, n);
  double f0[kSlots] = {integrand(t0), 0, 0, 0}, sum[kSlots];
  SimpsonPanels([&](double t, double* out) { out[0] = integrand(t); }, t0, t1, h, n, 1u, f0, sum);
  return sum[0];
}

// Arc-tangent end term of the normal stresses: the frozen front value of the
// integrand times the integral of 1 / (sqrt(t'^2 - eta2 r^2) (t'^2 - eta2 z^2))
// from the front.  The isotropic stress holds |x| at 1e-6 and freezes at
// eta r + 1e-6; the components hold |x| at 1e-12 and freeze exactly where
// their integrands do.
double AtanEndTerm(Slot s, double x, double z, double t, double nu, double hold) {
  const Medium m = MediumOf(nu);
  const double xh = HeldDistance(x, hold);
  const double ax = std::fabs(xh);
  const double r2 = R2(xh, z);
  const double g = t * t - m.eta2 * r2;
  // Before the P front (g <= 0) nothing is frozen yet, so the term is 0; the test also keeps
  // sqrt(g) real.
  if (!(g > 0.0)) return 0.0;
  const double front = s == kIso ? m.eta * std::sqrt(r2) + kIsoEndOffset : PFrontTime(r2, m);
  const double I0 = PImpulse(s, xh, z, front, m);
  // The atan over eta2 z |x| is the integral from eta r to t. As t grows it tends to atan(z / |x|)
  // / (eta2 z |x|), e.g. atan(1) = pi/4 in the numerator at |x| = z.
  return std::atan(std::sqrt(g) * z / (t * ax)) * (I0 / (m.eta2 * z * ax));
}

double HeadKernel(Slot s, double x, double z, double t, double nu) {
  double out[kSlots];
  HeadKernels(x, z, t, MediumOf(nu), Bit(s), out);
  return out[s];
}
double HeadStep(Slot s, double x, double z, double t0, double t1, double nu) {
  double h;
  int n;
  // HeadWidth sets h and n for [t0, t1] from z. HeadMidpoints fills sum for the slot of s, using
  // the edge geometry from MakeHeadEdge.
  HeadWidth(t0, t1, z, h, n);
  const Medium m = MediumOf(nu);
  double sum[kSlots];
  HeadMidpoints(x, z, MakeHeadEdge(x, z, m), t0, t1, h, n, m, Bit(s), sum);
  return sum[s];
}

double Jump(double value, double x, double z, double t, double nu) {
  // Nonzero only for x < 0 once t exceeds eta z, the P arrival time straight below the surface
  // point. For example, eta = 0.5 and z = 2 switch the value on after t = 1.
  return (MediumOf(nu).eta * z < t && x < 0.0) ? value : 0.0;
}

}  // namespace

// ---- isotropic stress ----
double IsoImpulseP(double x, double z, double t, double nu) { return PImpulse(kIso, x, z, t, MediumOf(nu)); }
double IsoIntegrandP(double x, double z, double t, double nu) { return PIntegrand(kIso, x, z, t, nu); }
double IsoSimpsonStepP(double x, double z, double t0, double t1, double nu) {
  // One Simpson panel over the whole step, or panels that follow the
  // arrivals where the step is long against the depth.
  const double h = t1 - t0;
  const Medium m = MediumOf(nu);
  // The P-path arrival times, computed with the Rayleigh velocity ratio of nu, decide whether the
  // step must be split into panels that follow them.
  const PathArrivals arrivals = PPathArrivals(x, z, R2(x, z), m, soil::RayleighVelocityRatio(nu));
  if (NeedsArrivalPanels(arrivals, t0, t0 + h, z)) {
    double sum[kSlots];
    ArrivalPanels([&](double t, double* out) { out[kIso] = IsoIntegrandP(x, z, t, nu); }, t0, t0 + h, arrivals,
                  Bit(kIso), sum);
    return sum[kIso];
  }
  // One Simpson panel over the whole step: width h = t1 - t0, n = 1, slot 0 only.
  double f0[kSlots] = {IsoIntegrandP(x, z, t0, nu), 0, 0, 0}, sum[kSlots];
  SimpsonPanels([&](double t, double* out) { out[0] = IsoIntegrandP(x, z, t, nu); }, t0, t0 + h, h, 1, 1u, f0, sum);
  return sum[0];
}
double IsoEndTermP(double x, double z, double t, double nu) { return AtanEndTerm(kIso, x, z, t, nu, kIsoEndOffset); }
double IsoJumpTerm(double x, double z, double t, double nu) { return Jump(1.0, x, z, t, nu); }

// ---- horizontal normal stress ----
double SxxImpulseP(double x, double z, double t, double nu) { return PImpulse(kXX, x, z, t, MediumOf(nu)); }
double SxxIntegrandP(double x, double z, double t, double nu) { return PIntegrand(kXX, x, z, t, nu); }
double SxxSimpsonStepP(double x, double z, double t0, double t1, double nu) {
  return SubSteppedSimpson([&](double t) { return SxxIntegrandP(x, z, t, nu); }, z, t0, t1);
}
double SxxEndTermP(double x, double z, double t, double nu) { return AtanEndTerm(kXX, x, z, t, nu, kEndHold); }
// With eta2 = 0.25 the horizontal jump is 1 - 0.5 = 0.5. The vertical jump is 1, and the shear
// stress has none.
double SxxJumpTerm(double x, double z, double t, double nu) { return Jump(1.0 - 2.0 * MediumOf(nu).eta2, x, z, t, nu); }
double SxxImpulseS(double x, double z, double t, double nu) { return SImpulse(kXX, x, z, t, MediumOf(nu)); }
double SxxIntegrandS(double x, double z, double t, double nu) { return SIntegrand(kXX, x, z, t, nu); }
double SxxSimpsonStepS(double x, double z, double t0, double t1, double nu) {
  return SubSteppedSimpson([&](double t) { return SxxIntegrandS(x, z, t, nu); }, z, t0, t1);
}
double SxxHeadWaveKernel(double x, double z, double t, double nu) { return HeadKernel(kXX, x, z, t, nu); }
double SxxHeadWaveStep(double x, double z, double t0, double t1, double nu) { return HeadStep(kXX, x, z, t0, t1, nu); }

// ---- vertical normal stress ----
double SzzImpulseP(double x, double z, double t, double nu) { return PImpulse(kZZ, x, z, t, MediumOf(nu)); }
double SzzIntegrandP(double x, double z, double t, double nu) { return PIntegrand(kZZ, x, z, t, nu); }
double SzzSimpsonStepP(double x, double z, double t0, double t1, double nu) {
  return SubSteppedSimpson([&](double t) { return SzzIntegrandP(x, z, t, nu); }, z, t0, t1);
}
double SzzEndTermP(double x, double z, double t, double nu) { return AtanEndTerm(kZZ, x, z, t, nu, kEndHold); }
double SzzJumpTerm(double x, double z, double t, double nu) { return Jump(1.0, x, z, t, nu); }
double SzzImpulseS(double x, double z, double t, double nu) { return SImpulse(kZZ, x, z, t, MediumOf(nu)); }
double SzzIntegrandS(double x, double z, double t, double nu) { return SIntegrand(kZZ, x, z, t, nu); }
double SzzSimpsonStepS(double x, double z, double t0, double t1, double nu) {
  return SubSteppedSimpson([&](double t) { return SzzIntegrandS(x, z, t, nu); }, z, t0, t1);
}
double SzzHeadWaveKernel(double x, double z, double t, double nu) { return HeadKernel(kZZ, x, z, t, nu); }
double SzzHeadWaveStep(double x, double z, double t0, double t1, double nu) { return HeadStep(kZZ, x, z, t0, t1, nu); }

// ---- shear stress ----
double SxzImpulseP(double x, double z, double t, double nu) { return PImpulse(kXZ, x, z, t, MediumOf(nu)); }
double SxzIntegrandP(double x, double z, double t, double nu) { return PIntegrand(kXZ, x, z, t, nu); }
double SxzSimpsonStepP(double x, double z, double t0, double t1, double nu) {
  return SubSteppedSimpson([&](double t) { return SxzIntegrandP(x, z, t, nu); }, z, t0, t1);
}
double SxzEndTermP(double x, double z, double t, double nu) {
  // The frozen front value times the integral of 1 / sqrt(t'^2 - eta2 r^2).
  const Medium m = MediumOf(nu);
  const double xh = HeldDistance(x, kEndHold);
  const double r2 = R2(xh, z);
  const double g = t * t - m.eta2 * r2;
  // Zero before the P front, where the integral has not begun.
  if (!(g > 0.0)) return 0.0;
  const double etaR = m.eta * std::sqrt(r2);
  const double I0 = PImpulse(kXZ, xh, z, PFrontTime(r2, m), m);
  // ln((sqrt(g) + t) / (eta r)) is the integral of 1 / sqrt(t'^2 - eta2 r^2) from eta r to t. At t
  // = 2 eta r it is ln(2 + sqrt 3) = 1.317.
  return std::log((std::sqrt(g) + t) / etaR) * I0;
}
double SxzImpulseS(double x, double z, double t, double nu) { return SImpulse(kXZ, x, z, t, MediumOf(nu)); }
double SxzIntegrandS(double x, double z, double t, double nu) { return SIntegrand(kXZ, x, z, t, nu); }
double SxzSimpsonStepS(double x, double z, double t0, double t1, double nu) {
  return SubSteppedSimpson([&](double t) { return SxzIntegrandS(x, z, t, nu); }, z, t0, t1);
}
double SxzHeadWaveKernel(double x, double z, double t, double nu) { return HeadKernel(kXZ, x, z, t, nu); }
double SxzHeadWaveStep(double x, double z, double t0, double t1, double nu) { return HeadStep(kXZ, x, z, t0, t1, nu); }

// ---- S-wave end terms (the frozen front value times ln((sqrt(t^2 - r^2) + t) / r)) ----
namespace {
double SEndTerm(Slot s, double x, double z, double t, double nu) {
  const Medium m = MediumOf(nu);
  const double xh = HeldDistance(x, kEndHold);
  const double r2 = R2(xh, z);
  const double gS = t * t - r2;
  // In these units the S front is at t = r; before it the term is 0.
  if (!(gS > 0.0)) return 0.0;
  const double r = std::sqrt(r2);
  const double I0 = SImpulse(s, xh, z, SFrontTime(r2), m);
  // This is arccosh(t / r) in log form: r = 1 and t = 2 give ln(2 + 1.732) = 1.317.
  return std::log((std::sqrt(gS) + t) / r) * I0;
}
}  // namespace
double SxxEndTermS(double x, double z, double t, double nu) { return SEndTerm(kXX, x, z, t, nu); }
double SzzEndTermS(double x, double z, double t, double nu) { return SEndTerm(kZZ, x, z, t, nu); }
double SxzEndTermS(double x, double z, double t, double nu) { return SEndTerm(kXZ, x, z, t, nu); }

}  // namespace tavrel
