// Building blocks of the edge responses, shared by the single kernels and by
// the stepping of a whole window, so that both give the same bits.
//
// One evaluation of a wave path at a time serves every stress component that
// is asked for (a bit mask of slots): the components differ only in the
// numerator over the Rayleigh function.
#pragma once

#include <cmath>
#include <initializer_list>

#include "pi.h"
#include "rayleigh.h"
#include "strip_kernels.h"
#include "wave_lanes.h"
#include "wave_slots.h"

namespace tavrel::detail {

using soil::kPi;

// ---- P and S waves, one edge at a time ----
// The arithmetic of wave_lanes.h on one lane.
namespace {

// Impulse responses of the components in mask at (x, z, t) after the front,
// r2 = x^2 + z^2 and s = sqrt(t^2 - eta2 r2) > 0.
inline void PImpulsesAfterFront(double x, double z, double r2, double t, double s, const Medium& m, unsigned mask,
                                double out[kSlots]) {
  PImpulsesOf(x, r2, s, z, t, m.eta2, mask, out);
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

// Regularised integrands (PIntegrandsOf); eta2z2 = eta2 z z, frozen holds
// the impulses at the front.
inline void PIntegrands(double x, double z, double r2, double eta2z2, double t, const Medium& m, unsigned mask,
                        const double frozen[kSlots], double out[kSlots]) {
  if (!(t * t - m.eta2 * r2 > kIntegrandThreshold)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  PIntegrandsOf(x, r2, z, t, m.eta2, eta2z2, mask, frozen, out);
}
inline double PFrontTime(double r2, const Medium& m) { return std::sqrt(m.eta2 * r2) + kIntegrandOffset; }

// Impulse responses of the S wave after its front, sq = sqrt(t^2 - r2) > 0.
// The shear component is even in x: for x < 0 it takes the path of |x|.
inline void SImpulsesAfterFront(double x, double z, double r2, double t, double sq, const Medium& m, unsigned mask,
                                double out[kSlots]) {
  if (!(mask & Bit(kXZ)) || !std::signbit(x)) {
    SImpulsesOf(x, r2, sq, z, t, m.eta2, mask, out);
    return;
  }
  double shear[kSlots];
  SImpulsesOf(std::fabs(x), r2, sq, z, t, m.eta2, Bit(kXZ), shear);
  const unsigned normal = mask & ~Bit(kXZ);
  if (normal) {
    SImpulsesOf(x, r2, sq, z, t, m.eta2, normal, out);
  } else {
    out[kIso] = out[kXX] = out[kZZ] = 0.0;
  }
  out[kXZ] = shear[kXZ];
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
  if (!(t * t - r2 > kIntegrandThreshold)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  SIntegrandsWith(
      r2, t, mask, frozen, [&](double s, double imp[kSlots]) { SImpulsesAfterFront(x, z, r2, t, s, m, mask, imp); },
      out);
}
inline double SFrontTime(double r2) { return std::sqrt(r2) + kIntegrandOffset; }

}  // namespace

// ---- head wave ----
// Head-wave kernels between the head-wave front th = |eta x| + sqrt(1 -
// eta2) z and the S front r, beyond the critical angle.  The path parameter
// is real there.  Each kernel is a smooth numerator F(t) over
// w = sqrt(r^2 - t^2): it rises like sqrt(t - th) from the head-wave front
// and ends in an integrable singularity at the S front.
inline double HeadFront(double x, double z, const Medium& m) { return std::fabs(m.eta * x) + m.cosCritical * z; }

// The numerators F = kernel times w at time t, th <= t <= r (w = 0 at the S
// front); zero wherever rounding would leave the real path.
inline void HeadNumerators(double x, double z, double r2, double t, double w, const Medium& m, unsigned mask,
                           double out[kSlots]) {
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
  const double eta2 = m.eta2;
  // The path parameter for x > 0; for x <= 0 it is exactly its negative, and
  // the shear kernel (even in x) sees only its square.
  const double ph = (x > 0.0 ? t * x - z * w : z * w + t * x) / r2;
  const double P2 = ph * ph;
  if (!(P2 > eta2) || !(P2 < 1.0)) return;
  const double C2 = (1.0 - 2.0 * P2) * (1.0 - 2.0 * P2);
  const double den = 16.0 * P2 * P2 * (1.0 - P2) * (P2 - eta2) + C2 * C2;
  if (!(den > 0.0)) return;
  const double scale = std::sqrt(P2 - eta2) / (kPi * den);
  if (mask & (Bit(kXX) | Bit(kZZ))) {
    const double num = scale * (4.0 * ph * (1.0 - P2) * C2);
    out[kXX] = num;
    out[kZZ] = -num;
  }
  if (mask & Bit(kXZ)) out[kXZ] = 2.0 * scale * (std::sqrt(1.0 - P2) * ((1.0 - 2.0 * P2) * C2));
}

// The kernels themselves; zero outside th < t < r and inside the critical
// angle.
inline void HeadKernels(double x, double z, double t, const Medium& m, unsigned mask, double out[kSlots]) {
  const double x2 = x * x;
  const double r2 = x2 + z * z;
  if (t * t >= r2 || t <= HeadFront(x, z, m) || !(m.eta2 * r2 < x2)) {
    out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = 0.0;
    return;
  }
  const double w = std::sqrt(r2 - t * t);
  HeadNumerators(x, z, r2, t, w, m, mask, out);
  for (int s = kXX; s <= kXZ; ++s) out[s] /= w;
}

// What the head wave of one edge needs besides the time: its two fronts.
struct HeadEdge {
  double r2 = 0.0, r = 0.0, th = 0.0;
  bool exists = false;  // beyond the critical angle
};
inline HeadEdge MakeHeadEdge(double x, double z, const Medium& m) {
  HeadEdge e;
  e.r2 = x * x + z * z;
  e.r = std::sqrt(e.r2);
  e.th = HeadFront(x, z, m);
  e.exists = m.eta2 * e.r2 < x * x && e.th < e.r;
  return e;
}

// ---- end terms ----
// x held away from 0 at magnitude e, sign kept (0 gives +e).
inline double HeldDistance(double x, double e) {
  if (std::fabs(x) >= e) return x;
  return x < 0.0 ? -e : e;
}

// ---- stepping rules ----
// Simpson's rule on n panels of width h from t0; the last node is `last`.
// f(t, out) fills the values of the slots in mask; f0 holds the values at t0 on entry and those
// at the last node on return; sum receives the step's integrals.
template <class F>
inline void SimpsonPanels(F&& f, double t0, double last, double h, int n, unsigned mask, double f0[kSlots],
                          double sum[kSlots]) {
  double tc = t0 + h;
  double fm[kSlots], f1[kSlots];  // filled by f before they are read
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

// ---- arrivals on the P-wave path near the surface ----
// Close to the surface the P-wave integrand of an edge changes within times
// of the order of the depth z at three instants: at its front eta r, where
// it rises from zero (and, for |x| < z, where the factor 1 / (t^2 - eta2 z^2)
// peaks just behind the front, over about x^2 / z); and where the path point
// p = (t x + i z sqrt(t^2 - eta2 r^2)) / r^2 passes the branch point of the S
// wave, |Re p| = 1, and the Rayleigh pole, |Re p| = cs / cR, each over a time
// z sqrt(t^2 - eta2 r^2) / |x|.  The last one carries the Rayleigh pulse,
// whose height grows like 1 / z.
struct PathArrivals {
  double t[3] = {}, w[3] = {};  // instants and the times over which the integrand changes there
  int n = 0;
};
inline PathArrivals PPathArrivals(double x, double z, double r2, const Medium& m, double cRcs) {
  PathArrivals a;
  const double r = std::sqrt(r2), ax = std::fabs(x);
  a.t[0] = std::sqrt(m.eta2 * r2);
  a.w[0] = std::fmax(x * x * z * z / (r2 * r), 0.01 * z);
  a.n = 1;
  if (ax > 0.0) {
    for (double slowness : {1.0, 1.0 / cRcs}) {
      const double t = slowness * r2 / ax;
      a.t[a.n] = t;
      a.w[a.n] = z * std::sqrt(t * t - m.eta2 * r2) / ax;
      ++a.n;
    }
  }
  return a;
}

// A step longer than a tenth of the depth does not resolve these changes.
// Such a step is cut into panels that follow them: a node at every instant
// inside the step, and panels no wider than a tenth of the distance to the
// nearest instant or of the time over which the integrand changes there,
// whichever is larger, so that they widen geometrically away from it.  A
// step on which one panel already meets that bound keeps its one panel.
inline constexpr double kArrivalStepPerDepth = 0.1;
inline constexpr double kArrivalPanelRatio = 0.1;

// (A step within 1e-9 of the bound, by the rounding of the step times,
// counts as on it.)
inline bool StepLongAgainstDepth(double step, double z) { return step > kArrivalStepPerDepth * z * (1.0 + 1e-9); }

inline bool NeedsArrivalPanels(const PathArrivals& a, double t0, double t1, double z) {
  const double step = t1 - t0;
  if (!StepLongAgainstDepth(step, z)) return false;
  for (int k = 0; k < a.n; ++k) {
    const double d = a.t[k] < t0 ? t0 - a.t[k] : (a.t[k] > t1 ? a.t[k] - t1 : 0.0);
    if (step > kArrivalPanelRatio * std::fmax(d, a.w[k])) return true;
  }
  return false;
}

// Simpson's rule over [t0, t1] on the panels that follow the arrivals; the
// integrand is zero before the front a.t[0], which no panel crosses.
template <class F>
inline void ArrivalPanels(F&& f, double t0, double t1, const PathArrivals& a, unsigned mask, double sum[kSlots]) {
  for (int k = 0; k < kSlots; ++k) sum[k] = 0.0;
  double t = t0 > a.t[0] ? t0 : a.t[0];
  if (!(t < t1)) return;
  double fa[kSlots], fm[kSlots], fb[kSlots];
  f(t, fa);
  while (t < t1) {
    double h = t1 - t, next = t1;
    for (int k = 0; k < a.n; ++k) {
      const double d = std::fabs(t - a.t[k]);
      const bool ahead = a.t[k] > t;
      const double bound = kArrivalPanelRatio * std::fmax(ahead ? d / (1.0 + kArrivalPanelRatio) : d, a.w[k]);
      if (bound < h) h = bound;
      if (ahead && a.t[k] < next) next = a.t[k];
    }
    double b = t + h;
    if (!(b < next) || next - b < 0.5 * h) b = next;
    const double width = b - t;
    f(t + 0.5 * width, fm);
    f(b, fb);
    for (int k = 0; k < kSlots; ++k) {
      if (!(mask & (1u << k))) continue;
      sum[k] = width * (4.0 * fm[k] + fa[k] + fb[k]) * (1.0 / 6.0) + sum[k];
      fa[k] = fb[k];
    }
    t = b;
  }
}

// The head wave over [lo, hi] within th .. r by a six-point Gauss rule in
// theta, t = th + (r - th) sin^2(theta): F / w dt = 2 sqrt(r - th)
// sin(theta) F / sqrt(r + t) dtheta is smooth at both fronts.
inline void HeadGauss(double x, double z, const HeadEdge& e, double lo, double hi, const Medium& m, unsigned mask,
                      double sum[kSlots]) {
  static const double kNode[3] = {0.2386191860831969, 0.6612093864662645, 0.9324695142031521};
  static const double kWeight[3] = {0.4679139345726910, 0.3607615730481386, 0.1713244923791704};
  const double span = e.r - e.th, root = std::sqrt(span);
  auto theta = [&](double t) { return std::atan2(std::sqrt(t - e.th), std::sqrt(e.r - t)); };
  const double a = theta(lo), b = theta(hi);
  const double mid = 0.5 * (a + b), half = 0.5 * (b - a);
  double f[kSlots];
  for (int k = 0; k < 6; ++k) {
    const double th = mid + (k < 3 ? -half : half) * kNode[k % 3];
    const double sn = std::sin(th), cs = std::cos(th);
    const double t = e.th + span * (sn * sn);
    const double rt = std::sqrt(e.r + t);
    HeadNumerators(x, z, e.r2, t, root * cs * rt, m, mask, f);
    const double weight = 2.0 * root * sn / rt * (kWeight[k % 3] * half);
    for (int s = kXX; s <= kXZ; ++s)
      if (mask & (1u << s)) sum[s] += f[s] * weight;
  }
}

// The head wave over [t0, t1] by the midpoint rule on n sub-steps of width
// h = (t1 - t0) / n, each cut to the interval th .. r where the wave exists.
// The rule is taken in s = sqrt(r - t): then F / w dt = 2 F / sqrt(r + t) ds,
// smooth up to the S front, so its end singularity is integrated exactly
// and a midpoint next to the S front adds no spike.  The eight sub-steps
// next to either front, where F rises like sqrt(t - th) or changes fast in
// s, take the Gauss rule above.
inline void HeadMidpoints(double x, double z, const HeadEdge& e, double t0, double t1, double h, int n, const Medium& m,
                          unsigned mask, double sum[kSlots]) {
  for (int s = 0; s < kSlots; ++s) sum[s] = 0.0;
  if (!e.exists || !(t1 > e.th) || !(t0 < e.r)) return;
  const double nearHeadFront = e.th + 8.0 * h, nearShearFront = e.r - 8.0 * h;
  double f[kSlots];
  double a = t0;
  double sPrev = NAN, hiPrev = NAN;  // s at the end of the previous sub-step
  for (int j = 0; j < n; ++j, a = a + h) {
    const double b = j == n - 1 ? t1 : a + h;
    const double lo = a > e.th ? a : e.th, hi = b < e.r ? b : e.r;
    if (!(hi > lo)) continue;
    if (lo < nearHeadFront || hi > nearShearFront) {
      HeadGauss(x, z, e, lo, hi, m, mask, sum);
      continue;
    }
    const double sLo = lo == hiPrev ? sPrev : std::sqrt(e.r - lo), sHi = std::sqrt(e.r - hi);
    sPrev = sHi;
    hiPrev = hi;
    const double sm = 0.5 * (sLo + sHi);
    const double tm = e.r - sm * sm;
    const double root = std::sqrt(e.r + tm);
    HeadNumerators(x, z, e.r2, tm, sm * root, m, mask, f);
    const double weight = 2.0 * (sLo - sHi) / root;
    for (int s = kXX; s <= kXZ; ++s)
      if (mask & (1u << s)) sum[s] = f[s] * weight + sum[s];
  }
}

}  // namespace tavrel::detail
