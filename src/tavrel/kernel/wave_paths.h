// Building blocks of the edge responses, shared by the single kernels and by
// the stepping of a whole window, so that both give the same bits.
//
// One evaluation of a wave path at a time serves every stress component that
// is asked for (a bit mask of slots): the components differ only in the
// numerator over the Rayleigh function.
#pragma once

#include <cmath>

#include "rayleigh.h"
#include "strip_kernels.h"

namespace tavrel::detail {

inline constexpr double kPi = 3.141592653589793;  // 4 atan(1)

// Component slots of the value arrays.
enum Slot { kIso = 0, kXX = 1, kZZ = 2, kXZ = 3, kSlots = 4 };
inline constexpr unsigned Bit(Slot s) { return 1u << s; }

// Arrival offsets: the frozen front values of the integrands are taken 1e-6
// after the front; the end terms of the stress components hold |x| at 1e-12
// and take their frozen value 1e-12 after the front (the isotropic end term
// uses 1e-6 for both).
inline const double kIntegrandOffset = 1e-6;
inline const double kIntegrandThreshold = 1e-6 * 1e-6;
inline const double kIsoEndOffset = 0.001 * 0.001;
inline const double kEndOffset = 1e-6 * 1e-6;

// The medium: eta2 = (cs/cp)^2, eta = cs/cp and sqrt(1 - eta2), the cosine
// of the critical angle.
struct Medium {
  double eta2, eta, cosCritical;
};
inline Medium MediumOf(double nu) {
  const double eta2 = soil::Eta2(nu);
  return {eta2, std::sqrt(eta2), std::sqrt(1.0 - eta2)};
}

// ---- complex arithmetic ----
inline Complex Mul(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline Complex Add(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex Scale(double k, Complex a) { return {k * a.re, k * a.im}; }
inline Complex RealMinus(double k, Complex a) { return {k - a.re, -a.im}; }
inline Complex RealPlus(double k, Complex a) { return {k + a.re, a.im}; }
inline Complex MinusReal(Complex a, double k) { return {a.re - k, a.im}; }
inline Complex PrincipalSqrt(Complex w) {
  const double m = std::sqrt(w.re * w.re + w.im * w.im);
  if (m == 0.0) return {0.0, 0.0};
  const double phi = std::atan2(w.im, w.re);
  const double s = std::sqrt(m);
  return {s * std::cos(0.5 * phi), s * std::sin(0.5 * phi)};
}
// Real and imaginary parts of a / b, with d = |b|^2.
inline double ReQuot(Complex a, Complex b, double d) { return (a.re * b.re + a.im * b.im) / d; }
inline double ImQuot(Complex a, Complex b, double d) { return (a.im * b.re - a.re * b.im) / d; }

// A point of a Cagniard-de Hoop path and the Rayleigh function there.
struct PathPoint {
  Complex p2, twoP2, C, eMinusP2, oneMinusP2, Sp, Ss, R;
  double d;  // |R|^2
};
inline PathPoint EvalPath(Complex p, double eta2) {
  PathPoint w;
  w.p2 = Mul(p, p);
  w.twoP2 = Scale(2.0, w.p2);
  w.C = RealMinus(1.0, w.twoP2);
  w.eMinusP2 = RealMinus(eta2, w.p2);
  w.oneMinusP2 = RealMinus(1.0, w.p2);
  w.Sp = PrincipalSqrt(w.eMinusP2);
  w.Ss = PrincipalSqrt(w.oneMinusP2);
  w.R = Add(Mul(w.C, w.C), Mul(Mul(Scale(4.0, w.p2), w.Sp), w.Ss));
  w.d = w.R.re * w.R.re + w.R.im * w.R.im;
  return w;
}

// ---- P wave ----
// Impulse responses of the components in mask at (x, z, t) after the front,
// r2 = x^2 + z^2 and s = sqrt(t^2 - eta2 r2) > 0.
inline void PImpulsesAfterFront(double x, double z, double r2, double t, double s, const Medium& m, unsigned mask,
                                double out[kSlots]) {
  const double eta2 = m.eta2;
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
  const Complex A{t * s, eta2 * x * z};
  const Complex p{t * x / r2, s * z / r2};
  const PathPoint w = EvalPath(p, eta2);
  if (mask & (Bit(kIso) | Bit(kXX) | Bit(kZZ))) {
    const Complex AC = Mul(A, w.C);
    if (mask & Bit(kIso)) out[kIso] = ImQuot(AC, w.R, w.d) / kPi;
    if (mask & Bit(kXX)) {
      const Complex bracket = MinusReal(RealPlus(1.0, w.twoP2), 2.0 * eta2);
      out[kXX] = ImQuot(Mul(AC, bracket), w.R, w.d) / kPi;
    }
    if (mask & Bit(kZZ)) out[kZZ] = ImQuot(Mul(AC, w.C), w.R, w.d) / kPi;
  }
  if (mask & Bit(kXZ)) out[kXZ] = 2.0 * ReQuot(Mul(w.C, w.eMinusP2), w.R, w.d) / kPi;
}
// The same at any time: zeros before and at the front.
inline void PImpulses(double x, double z, double r2, double t, const Medium& m, unsigned mask, double out[kSlots]) {
  const double g = t * t - m.eta2 * r2;
  if (!(g > 0.0)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  PImpulsesAfterFront(x, z, r2, t, std::sqrt(g), m, mask, out);
}

// Regularised integrands: (I(t) - I(front)) / (sqrt(g) (t^2 - eta2 z^2)) for
// the normal stresses, (I(t) - I(front)) / sqrt(g) for the shear stress.
// eta2z2 = eta2 z z; frozen holds the impulses at the front.
inline void PIntegrands(double x, double z, double r2, double eta2z2, double t, const Medium& m, unsigned mask,
                        const double frozen[kSlots], double out[kSlots]) {
  const double g = t * t - m.eta2 * r2;
  if (!(g > kIntegrandThreshold)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  const double s = std::sqrt(g);
  double imp[kSlots];
  PImpulsesAfterFront(x, z, r2, t, s, m, mask, imp);
  const double div = s * (t * t - eta2z2);
  out[kIso] = (imp[kIso] - frozen[kIso]) / div;
  out[kXX] = (imp[kXX] - frozen[kXX]) / div;
  out[kZZ] = (imp[kZZ] - frozen[kZZ]) / div;
  out[kXZ] = (imp[kXZ] - frozen[kXZ]) / s;
}
inline double PFrontTime(double r2, const Medium& m) { return std::sqrt(m.eta2 * r2) + kIntegrandOffset; }

// ---- S wave ----
// Impulse responses of the S wave after its front, sq = sqrt(t^2 - r2) > 0;
// the shear component takes |x|.
inline void SImpulsesAfterFront(double x, double z, double r2, double t, double sq, const Medium& m, unsigned mask,
                                double out[kSlots]) {
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
  const bool normal = (mask & (Bit(kXX) | Bit(kZZ))) != 0;
  const bool shear = (mask & Bit(kXZ)) != 0;
  const bool signedPathServesShear = !std::signbit(x);
  auto shearOf = [&](const PathPoint& w) { return -2.0 * ReQuot(Mul(Mul(w.Sp, w.Ss), w.C), w.R, w.d) / kPi; };
  if (normal || (shear && signedPathServesShear)) {
    const Complex q{t * x / r2, sq * z / r2};
    const PathPoint w = EvalPath(q, m.eta2);
    if (normal) {
      const double re = ReQuot(Mul(Mul(Scale(4.0, q), w.oneMinusP2), w.Sp), w.R, w.d);
      out[kXX] = -re / kPi;
      out[kZZ] = re / kPi;
    }
    if (shear && signedPathServesShear) out[kXZ] = shearOf(w);
  }
  if (shear && !signedPathServesShear) {
    const double ax = std::fabs(x);
    const Complex q{t * ax / r2, sq * z / r2};
    out[kXZ] = shearOf(EvalPath(q, m.eta2));
  }
}
inline void SImpulses(double x, double z, double r2, double t, const Medium& m, unsigned mask, double out[kSlots]) {
  const double gS = t * t - r2;
  if (!(gS > 0.0)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  SImpulsesAfterFront(x, z, r2, t, std::sqrt(gS), m, mask, out);
}

// Regularised integrands (I(t) - I(front)) / sqrt(t^2 - r^2).
inline void SIntegrands(double x, double z, double r2, double t, const Medium& m, unsigned mask,
                        const double frozen[kSlots], double out[kSlots]) {
  const double gS = t * t - r2;
  if (!(gS > kIntegrandThreshold)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  const double s = std::sqrt(gS);
  double imp[kSlots];
  SImpulsesAfterFront(x, z, r2, t, s, m, mask, imp);
  out[kIso] = 0.0;
  out[kXX] = (imp[kXX] - frozen[kXX]) / s;
  out[kZZ] = (imp[kZZ] - frozen[kZZ]) / s;
  out[kXZ] = (imp[kXZ] - frozen[kXZ]) / s;
}
inline double SFrontTime(double r2) { return std::sqrt(r2) + kIntegrandOffset; }

// ---- head wave ----
// Head-wave kernels between the head-wave front th = |eta x| + sqrt(1 -
// eta2) z and the S front, beyond the critical angle.  The path parameter is
// real there.  Zero outside that region and wherever rounding would leave the
// real path (so no NaN or infinity can arise).
inline double HeadFront(double x, double z, const Medium& m) { return std::fabs(m.eta * x) + m.cosCritical * z; }

inline void HeadKernels(double x, double z, double t, const Medium& m, unsigned mask, double out[kSlots]) {
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
  const double eta2 = m.eta2;
  const double x2 = x * x;
  const double r2 = x2 + z * z;
  const double th = HeadFront(x, z, m);
  if (t * t >= r2 || t <= th || !(eta2 * r2 < x2)) return;
  const double w = std::sqrt(r2 - t * t);
  // The path parameter for x > 0; for x <= 0 it is exactly its negative, and
  // the shear kernel (even in x) sees only its square.
  const double ph = x > 0.0 ? t * x / r2 - z * w / r2 : z * w / r2 + t * x / r2;
  const double P2 = ph * ph;
  if (!(P2 > eta2) || !(P2 < 1.0)) return;
  const double C2 = (1.0 - 2.0 * P2) * (1.0 - 2.0 * P2);
  const double den = 16.0 * P2 * P2 * (1.0 - P2) * (P2 - eta2) + C2 * C2;
  if (!(den > 0.0)) return;
  const double root = std::sqrt(P2 - eta2);
  const double tail = kPi * den * std::sqrt(r2 - t * t);
  if (mask & (Bit(kXX) | Bit(kZZ))) {
    const double num = root * (4.0 * ph * (1.0 - P2) * C2);
    out[kXX] = num / tail;
    out[kZZ] = -num / tail;
  }
  if (mask & Bit(kXZ)) {
    const double num = root * (std::sqrt(1.0 - P2) * ((1.0 - 2.0 * P2) * C2));
    out[kXZ] = 2.0 * num / tail;
  }
}

// ---- end terms ----
// x held away from 0 at magnitude e, sign kept (0 gives +e).
inline double HeldDistance(double x, double e) {
  if (std::fabs(x) >= e) return x;
  return x < 0.0 ? -e : e;
}

// ---- stepping rules ----
// Simpson's rule on n panels of width h from t0; the last node is `last`.
// f(t, out) fills kSlots values; f0 holds the values at t0 on entry and those
// at the last node on return; sum receives the step's integrals.
template <class F>
inline void SimpsonPanels(F&& f, double t0, double last, double h, int n, unsigned mask, double f0[kSlots],
                          double sum[kSlots]) {
  double tc = t0 + h;
  double fm[kSlots] = {}, f1[kSlots] = {};
  for (int k = 0; k < kSlots; ++k) sum[k] = 0.0;
  for (int j = 1; j <= n; ++j) {
    f(tc - h * 0.5, fm);
    f(j == n ? last : tc, f1);
    for (int k = 0; k < kSlots; ++k) {
      if (!(mask & (1u << k))) continue;
      sum[k] = h * (4.0 * fm[k] + f0[k] + f1[k]) * (1.0 / 6.0) + sum[k];
      f0[k] = f1[k];
    }
    tc = h + tc;
  }
}

// Panel width of the sub-stepped Simpson rule: at most half the step and at
// most 0.1 z, then shrunk so that whole panels cover the step.
inline void SimpsonWidth(double t0, double t1, double z, double& h, int& n) {
  const double step = t1 - t0;
  h = step * 0.5;
  if (!(0.1 * z >= h)) h = 0.1 * z;
  n = PanelCount(step, h);
  h = step / n;
}
// Sub-step of the head-wave midpoint rule: at most a tenth of the step and at
// most 0.1 z, shrunk likewise.
inline void HeadWidth(double t0, double t1, double z, double& h, int& n) {
  const double step = t1 - t0;
  h = step * 0.1;
  if (!(0.1 * z >= h)) h = 0.1 * z;
  n = PanelCount(step, h);
  h = step / n;
}

// Midpoint rule of the head wave over [t0, t0 + n h]: every midpoint counts,
// the kernel being zero before the head-wave front and after the S front.
inline void HeadMidpoints(double x, double z, double t0, double h, int n, const Medium& m, unsigned mask,
                          double sum[kSlots]) {
  double k[kSlots];
  for (int s = 0; s < kSlots; ++s) sum[s] = 0.0;
  double tc = h * 0.5 + t0;
  for (int j = 0; j < n; ++j) {
    HeadKernels(x, z, tc, m, mask, k);
    for (int s = 0; s < kSlots; ++s)
      if (mask & (1u << s)) sum[s] = k[s] * h + sum[s];
    tc = h + tc;
  }
}

}  // namespace tavrel::detail
