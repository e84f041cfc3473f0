#include "stress_run.h"

#include <algorithm>
#include <cmath>

#include "approx_parts.h"
#include "rayleigh.h"
#include "wave_batches.h"
#include "wave_paths.h"

namespace tavrel {

using namespace detail;

namespace {

// What a window integrates: the components of each wave it needs.
struct Needs {
  unsigned p, s, h;
};
Needs NeedsOf(Component c) {
  switch (c) {
    case Component::S:
      return {Bit(kIso), 0u, 0u};
    case Component::Sxx:
      return {Bit(kXX), Bit(kXX), Bit(kXX)};
    case Component::Szz:
      return {Bit(kZZ), Bit(kZZ), Bit(kZZ)};
    case Component::Sxz:
      return {Bit(kXZ), Bit(kXZ), Bit(kXZ)};
    case Component::T:
      break;
  }
  const unsigned all = Bit(kXX) | Bit(kZZ) | Bit(kXZ);
  return {all, all, all};
}

// A strip edge at horizontal distance u from a point of the line: what does
// not change with time, its time integrals and its end terms at the end of
// the latest step.
struct Edge {
  double u = 0, r2 = 0;
  double frozenP[kSlots] = {}, frozenS[kSlots] = {};
  // End terms: isotropic (x held at 1e-6), components (x held at 1e-12).
  double isoR2 = 0, isoAx = 0, isoPref = 0;
  double endR2 = 0, endAx = 0, endPref[kSlots] = {}, endEtaR = 0, endR = 0, endI0S[kSlots] = {};
  HeadEdge head;
  PathArrivals arrivals;  // of the P wave, for steps long against the depth

  double accP[kSlots] = {}, accS[kSlots] = {}, accH[kSlots] = {};
  double endP[kSlots] = {}, endS[kSlots] = {}, jump = 0;  // at the end of the latest step
  double lastS = NAN;                                     // S waves at u < 0, stepped one edge at a time:
  double fS[kSlots] = {};                                 // the integrands at the last node of the previous step

  void ClearTime() {
    for (int k = 0; k < kSlots; ++k) accP[k] = accS[k] = accH[k] = fS[k] = endP[k] = endS[k] = 0.0;
    jump = 0.0;
    lastS = NAN;
  }
};

void HoistEdge(Edge& e, double u, double z, const Medium& m, double cRcs, const Needs& n) {
  e.u = u;
  e.r2 = u * u + z * z;
  e.arrivals = PPathArrivals(u, z, e.r2, m, cRcs);
  PImpulses(u, z, e.r2, PFrontTime(e.r2, m), m, n.p, e.frozenP);
  SImpulses(u, z, e.r2, SFrontTime(e.r2), m, n.s, e.frozenS);

  double I0[kSlots] = {};
  if (n.p & Bit(kIso)) {
    const double xh = HeldDistance(u, kIsoEndOffset);
    e.isoAx = std::fabs(xh);
    e.isoR2 = xh * xh + z * z;
    PImpulses(xh, z, e.isoR2, m.eta * std::sqrt(e.isoR2) + kIsoEndOffset, m, Bit(kIso), I0);
    e.isoPref = I0[kIso] / (m.eta2 * z * e.isoAx);
  }
  const double xh = HeldDistance(u, kEndHold);
  e.endAx = std::fabs(xh);
  e.endR2 = xh * xh + z * z;
  e.endEtaR = m.eta * std::sqrt(e.endR2);
  e.endR = std::sqrt(e.endR2);
  const unsigned comps = n.p & ~Bit(kIso);
  if (comps) {
    PImpulses(xh, z, e.endR2, PFrontTime(e.endR2, m), m, comps, I0);
    e.endPref[kXX] = I0[kXX] / (m.eta2 * z * e.endAx);
    e.endPref[kZZ] = I0[kZZ] / (m.eta2 * z * e.endAx);
    e.endPref[kXZ] = I0[kXZ];
  }
  if (n.s) SImpulses(xh, z, e.endR2, SFrontTime(e.endR2), m, n.s, e.endI0S);
  e.head = MakeHeadEdge(u, z, m);
  e.lastS = NAN;  // the cached integrands belong to the old constants
}

// Adds the Simpson integral of one wave over the step to acc; gLast is
// t^2 - (front time)^2 at the last node, so a wave that has not arrived by
// the end of the step costs nothing.
template <class F>
void Integrate(F&& f, double gLast, double t0, double last, double h, int n, unsigned mask, double& cacheT,
               double cache[kSlots], double acc[kSlots]) {
  if (!(gLast > kIntegrandThreshold)) {
    for (int k = 0; k < kSlots; ++k) cache[k] = 0.0;
    cacheT = last;
    return;
  }
  double f0[kSlots], sum[kSlots];
  if (cacheT == t0) {
    std::copy(cache, cache + kSlots, f0);
  } else {
    f(t0, f0);
  }
  SimpsonPanels(f, t0, last, h, n, mask, f0, sum);
  for (int k = 0; k < kSlots; ++k)
    if (mask & (1u << k)) acc[k] += sum[k];
  std::copy(f0, f0 + kSlots, cache);
  cacheT = last;
}

// One wave (P or S) of the edges at distances u >= 0, sorted by r^2 so that
// the edges the wave has reached by a given time are a leading run of them:
// constants, the integrands at the last node of the previous step, and room
// for one node's integrands and the step's sums.
struct WaveBatch {
  std::vector<size_t> edge;  // index into the run's edges
  std::vector<double> x, r2;
  std::vector<double> frozen[kSlots], f0[kSlots], fm[kSlots], f1[kSlots], sum[kSlots];
  double lastT = NAN;  // last node of the previous step

  void Reserve(size_t n) {
    edge.reserve(n);
    x.reserve(n);
    r2.reserve(n);
    for (int k = 0; k < kSlots; ++k)
      for (std::vector<double>* v : {&frozen[k], &f0[k], &fm[k], &f1[k], &sum[k]}) v->reserve(n);
  }
  void Resize(size_t n) {
    edge.resize(n);
    x.resize(n);
    r2.resize(n);
    for (int k = 0; k < kSlots; ++k)
      for (std::vector<double>* v : {&frozen[k], &f0[k], &fm[k], &f1[k], &sum[k]}) v->assign(n, 0.0);
    lastT = NAN;
  }
};

// Adds the Simpson integral over the step of one wave of every edge in the
// batch to its accumulator (the single-edge Integrate, for many edges at
// once).  The edges whose wave arrives after the step cost nothing.
// retake(edge, sum) may replace the integral of an edge that has arrived.
template <class Eval, class Arrived, class Retake>
void IntegrateBatch(WaveBatch& w, std::vector<Edge>& edges, double (Edge::*accOf)[kSlots], Eval&& eval,
                    Arrived&& arrived, Retake&& retake, double t0, double last, double h, int n, unsigned mask) {
  const size_t total = w.edge.size();
  size_t active = 0, hi = total;  // the edges with arrived(r2) form the leading run
  while (active < hi) {
    const size_t mid = active + (hi - active) / 2;
    if (arrived(w.r2[mid])) {
      active = mid + 1;
    } else {
      hi = mid;
    }
  }
  EdgeBatch b;
  b.n = active;
  b.x = w.x.data();
  b.r2 = w.r2.data();
  double* f0[kSlots];
  double* fm[kSlots];
  double* f1[kSlots];
  for (int k = 0; k < kSlots; ++k) {
    b.frozen[k] = w.frozen[k].data();
    f0[k] = w.f0[k].data();
    fm[k] = w.fm[k].data();
    f1[k] = w.f1[k].data();
    std::fill(w.sum[k].begin(), w.sum[k].begin() + active, 0.0);
  }
  if (active > 0) {
    if (!(w.lastT == t0)) eval(b, t0, f0);
    double tc = t0 + h;
    for (int j = 1; j <= n; ++j) {
      eval(b, tc - h * 0.5, fm);
      eval(b, j == n ? last : tc, f1);
      for (int k = 0; k < kSlots; ++k) {
        if (!(mask & (1u << k))) continue;
        double* sum = w.sum[k].data();
        const double *a = f0[k], *m = fm[k], *c = f1[k];
        for (size_t e = 0; e < active; ++e) sum[e] = h * (4.0 * m[e] + a[e] + c[e]) * (1.0 / 6.0) + sum[e];
        std::copy(c, c + active, f0[k]);
      }
      tc = h + tc;
    }
  }
  for (size_t e = 0; e < active; ++e) {
    Edge& edge = edges[w.edge[e]];
    double sum[kSlots];
    for (int k = 0; k < kSlots; ++k) sum[k] = (mask & (1u << k)) ? w.sum[k][e] : 0.0;
    retake(edge, sum);
    double* acc = edge.*accOf;
    for (int k = 0; k < kSlots; ++k)
      if (mask & (1u << k)) acc[k] += sum[k];
  }
  for (int k = 0; k < kSlots; ++k) std::fill(w.f0[k].begin() + active, w.f0[k].end(), 0.0);
  w.lastT = last;
}


// The Simpson panels of a step [t0, t1]: one over the whole step for the
// isotropic stress (retaken near the arrivals), sub-steps of at most 0.1 z
// covering the step for the others; `last` is the last node.  The head wave
// takes its own sub-steps.
struct StepPanels {
  double t0 = 0, last = 0, h = 0;
  int n = 1;
  double headH = 0;
  int headN = 1;
};
StepPanels PanelsOf(Component c, double t0, double t1, double z) {
  StepPanels s;
  s.t0 = t0;
  if (c == Component::S) {
    s.h = t1 - t0;
    s.n = 1;
    s.last = t0 + s.h;
  } else {
    SimpsonWidth(t0, t1, z, s.h, s.n);
    s.last = t1;
  }
  HeadWidth(t0, t1, z, s.headH, s.headN);
  return s;
}

}  // namespace

struct StressRun::State {
  Needs needs{};
  // The distinct edge distances: an edge at u = x_i - 1 that equals some
  // x_j + 1 to the last bit is the same computation, done once.
  std::vector<Edge> edges;
  size_t edgeCount = 0;
  std::vector<size_t> plus, minus;  // per abscissa: index of the edge at x + 1 and at x - 1
  std::vector<StaticParts> statics;

  // The work arrays for `size` abscissae, made once, at the first Reset or
  // Step: a run made for a window that is never started holds only its
  // result arrays.
  void Allocate(size_t size) {
    if (allocated) return;
    allocated = true;
    edges.resize(2 * size);
    plus.resize(size);
    minus.resize(size);
    statics.resize(size);
    batchP.Reserve(2 * size);
    batchS.Reserve(2 * size);
    singleS.reserve(2 * size);
    heads.edge.reserve(2 * size);
    for (std::vector<double>* v : {&heads.x, &heads.r2, &heads.r, &heads.th}) v->reserve(2 * size);
    for (int k = 0; k < kSlots; ++k) heads.sum[k].reserve(2 * size);
  }
  bool allocated = false;

  void FindDistinctEdges(const std::vector<double>& x) {
    const size_t n = x.size();
    for (size_t i = 0; i < n; ++i) {
      plus[i] = i;
      edges[i].u = x[i] + 1.0;
    }
    edgeCount = n;
    // Both lists increase with i (x does), so one merge finds the matches
    // (all of them positive: x + 1 >= 1).  Missing one would only cost time.
    size_t j = 0;
    for (size_t i = 0; i < n; ++i) {
      const double u = x[i] - 1.0;
      while (j < n && edges[j].u < u) ++j;
      if (j < n && edges[j].u == u) {
        minus[i] = j;
      } else {
        minus[i] = edgeCount;
        edges[edgeCount++].u = u;
      }
    }
  }

  // The P waves of all edges and the S waves of the edges at u >= 0, taken
  // many at a time; the S waves at u < 0 (whose shear path takes |u|) one by
  // one.
  WaveBatch batchP, batchS;
  std::vector<size_t> singleS;
  // The edges with a head wave, sorted by |u|: then the head-wave front th
  // and the S front r both grow along the list, and the edges whose head wave
  // overlaps a step are a run of it.
  struct Heads {
    std::vector<size_t> edge;
    std::vector<double> x, r2, r, th, sum[kSlots];
  } heads;

  void FillBatch(WaveBatch& w, bool negativeToo) {
    size_t n = 0;
    for (size_t k = 0; k < edgeCount; ++k)
      if (negativeToo || !std::signbit(edges[k].u)) ++n;
    w.Resize(n);
    n = 0;
    for (size_t k = 0; k < edgeCount; ++k)
      if (negativeToo || !std::signbit(edges[k].u)) w.edge[n++] = k;
    // (std::sort, with the index deciding ties: no buffer to allocate.)
    std::sort(w.edge.begin(), w.edge.end(),
              [&](size_t a, size_t b) { return edges[a].r2 < edges[b].r2 || (edges[a].r2 == edges[b].r2 && a < b); });
    for (size_t j = 0; j < n; ++j) {
      const Edge& e = edges[w.edge[j]];
      w.x[j] = e.u;
      w.r2[j] = e.r2;
    }
  }
  void PrepareBatches() {
    FillBatch(batchP, true);
    for (size_t j = 0; j < batchP.edge.size(); ++j)
      for (int k = 0; k < kSlots; ++k) batchP.frozen[k][j] = edges[batchP.edge[j]].frozenP[k];
    FillBatch(batchS, false);
    for (size_t j = 0; j < batchS.edge.size(); ++j)
      for (int k = 0; k < kSlots; ++k) batchS.frozen[k][j] = edges[batchS.edge[j]].frozenS[k];
    singleS.clear();
    for (size_t k = 0; k < edgeCount; ++k)
      if (std::signbit(edges[k].u)) singleS.push_back(k);
    heads.edge.clear();
    if (needs.h)
      for (size_t k = 0; k < edgeCount; ++k)
        if (edges[k].head.exists) heads.edge.push_back(k);
    std::sort(heads.edge.begin(), heads.edge.end(), [&](size_t a, size_t b) {
      const double ua = std::fabs(edges[a].u), ub = std::fabs(edges[b].u);
      return ua < ub || (ua == ub && a < b);
    });
    const size_t n = heads.edge.size();
    for (std::vector<double>* v : {&heads.x, &heads.r2, &heads.r, &heads.th}) v->resize(n);
    for (int k = 0; k < kSlots; ++k) heads.sum[k].assign(n, 0.0);
    for (size_t j = 0; j < n; ++j) {
      const Edge& e = edges[heads.edge[j]];
      heads.x[j] = e.u;
      heads.r2[j] = e.head.r2;
      heads.r[j] = e.head.r;
      heads.th[j] = e.head.th;
    }
  }

  // The head waves over the step [t0, t1] (sub-steps of h, n of them), as
  // HeadMidpoints for each edge, into the accumulators.
  void HeadWaves(double z, double t0, double t1, double h, int n, unsigned mask) {
    const size_t total = heads.edge.size();
    size_t lo = 0, hi = total;
    while (lo < hi) {  // the first edge whose S front lies after t0
      const size_t mid = lo + (hi - lo) / 2;
      if (t0 < heads.r[mid]) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    const size_t from = lo;
    hi = total;
    while (lo < hi) {  // the first edge whose head-wave front is not before t1
      const size_t mid = lo + (hi - lo) / 2;
      if (t1 > heads.th[mid]) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    const size_t to = lo;
    if (!(to > from)) return;
    HeadBatch b;
    b.n = to - from;
    b.x = heads.x.data() + from;
    b.r2 = heads.r2.data() + from;
    b.r = heads.r.data() + from;
    b.th = heads.th.data() + from;
    double* sum[kSlots];
    for (int k = 0; k < kSlots; ++k) {
      std::fill(heads.sum[k].begin() + from, heads.sum[k].begin() + to, 0.0);
      sum[k] = heads.sum[k].data() + from;
    }
    double a = t0;
    for (int j = 0; j < n; ++j, a = a + h) {
      const double bEnd = j == n - 1 ? t1 : a + h;
      HeadSubStepBatch(b, z, a, bEnd, h, m.eta2, mask, sum);
      for (size_t e = from; e < to; ++e) {
        const HeadEdge& he = edges[heads.edge[e]].head;
        const double sLo = a > he.th ? a : he.th, sHi = bEnd < he.r ? bEnd : he.r;
        if (!(sHi > sLo) || !(sLo < he.th + 8.0 * h || sHi > he.r - 8.0 * h)) continue;
        double part[kSlots];
        for (int k = 0; k < kSlots; ++k) part[k] = heads.sum[k][e];
        HeadGauss(heads.x[e], z, he, sLo, sHi, m, mask, part);
        for (int k = 0; k < kSlots; ++k) heads.sum[k][e] = part[k];
      }
    }
    for (size_t e = from; e < to; ++e) {
      Edge& edge = edges[heads.edge[e]];
      for (int k = kXX; k <= kXZ; ++k)
        if (mask & (1u << k)) edge.accH[k] += heads.sum[k][e];
    }
  }

  // The constants of the run's parameters.
  Medium m{};
  PulseCoefficients pulse;
  PulseDepth depth;
  double isoFactor = 0;  // 1 - cs^2/cp^2 = 1 - eta2

  void BodyWaves(Component c, double z, const StepPanels& sp);
  void EndTerms(double z, double c);

  void Prepare(const Params& p, const RayleighMedium& rayleigh, const std::vector<double>& x) {
    m = MediumOf(p.nu);
    pulse = MakePulseCoefficients(rayleigh);
    depth = MakePulseDepth(pulse, p.za);
    const double cp2cs2 = (1.0 - p.nu) * 2.0 / (1.0 - 2.0 * p.nu);  // (cp/cs)^2
    isoFactor = 1.0 - 1.0 / cp2cs2;
    for (size_t i = 0; i < x.size(); ++i) statics[i] = MakeStaticParts(x[i], p.za);
    // The arrivals on the P-wave path take cR/cs of nu.
    for (size_t k = 0; k < edgeCount; ++k) HoistEdge(edges[k], edges[k].u, p.za, m, rayleigh.cRcs, needs);
    PrepareBatches();
  }
};

StressRun::StressRun(Component c, int npoints)
    : component_(c), npoints_(std::max(1, npoints)), state_(std::make_unique<State>()) {
  const size_t size = static_cast<size_t>(npoints_) + 1;
  x_.assign(size, 0.0);
  exact_.assign(size, 0.0);
  approx_.assign(size, 0.0);
  final_.assign(size, 0.0);
  state_->needs = NeedsOf(c);
}

StressRun::~StressRun() = default;
StressRun::StressRun(StressRun&&) noexcept = default;
StressRun& StressRun::operator=(StressRun&&) noexcept = default;

void StressRun::Reset(const Params& p) {
  params_ = p;
  medium_ = {p.nu, soil::RayleighVelocityRatio(p.nu), soil::RayleighPoleFactor(p.nu)};
  state_->Allocate(x_.size());
  for (int i = 0; i <= npoints_; ++i) x_[i] = i * params_.xmax / npoints_;
  state_->FindDistinctEdges(x_);
  for (Edge& e : state_->edges) e.ClearTime();
  state_->Prepare(params_, medium_, x_);
}

// The P and S waves of every distinct edge over the step, each batch only
// over the edges whose front the wave has passed by the last node.  The
// isotropic step, one panel, is taken again on panels that follow the P-wave
// arrivals of the edges where the step is long against the depth.
void StressRun::State::BodyWaves(Component c, double z, const StepPanels& sp) {
  const double t0 = sp.t0, last = sp.last;
  const double eta2z2 = m.eta2 * z * z;
  const double ssLast = last * last;
  const bool arrivalPanels = c == Component::S && StepLongAgainstDepth(last - t0, z);
  auto retakeP = [&](Edge& e, double sum[kSlots]) {
    if (!arrivalPanels || !NeedsArrivalPanels(e.arrivals, t0, last, z)) return;
    ArrivalPanels([&](double t, double* out) { PIntegrands(e.u, z, e.r2, eta2z2, t, m, needs.p, e.frozenP, out); }, t0,
                  last, e.arrivals, needs.p, sum);
  };
  auto keep = [](Edge&, double*) {};
  IntegrateBatch(
      batchP, edges, &Edge::accP,
      [&](const EdgeBatch& b, double t, double* const* out) { PIntegrandBatch(b, z, t, m.eta2, eta2z2, needs.p, out); },
      [&](double r2) { return ssLast - m.eta2 * r2 > kIntegrandThreshold; }, retakeP, t0, last, sp.h, sp.n, needs.p);
  if (!needs.s) return;
  IntegrateBatch(
      batchS, edges, &Edge::accS,
      [&](const EdgeBatch& b, double t, double* const* out) { SIntegrandBatch(b, z, t, m.eta2, needs.s, out); },
      [&](double r2) { return ssLast - r2 > kIntegrandThreshold; }, keep, t0, last, sp.h, sp.n, needs.s);
  for (size_t k : singleS) {
    Edge& e = edges[k];
    Integrate([&](double t, double* out) { SIntegrands(e.u, z, e.r2, t, m, needs.s, e.frozenS, out); }, ssLast - e.r2,
              t0, last, sp.h, sp.n, needs.s, e.lastS, e.fS, e.accS);
  }
}

// Every distinct edge: the end terms and the jump at the end time c.
void StressRun::State::EndTerms(double z, double c) {
  const double jumpFront = m.eta * z;
  for (size_t k = 0; k < edgeCount; ++k) {
    Edge& e = edges[k];
    for (int s = 0; s < kSlots; ++s) e.endP[s] = e.endS[s] = 0.0;
    if (needs.p & Bit(kIso)) {
      const double g = c * c - m.eta2 * e.isoR2;
      if (g > 0.0) e.endP[kIso] = std::atan(std::sqrt(g) * z / (c * e.isoAx)) * e.isoPref;
    }
    if (needs.p & ~Bit(kIso)) {
      const double g = c * c - m.eta2 * e.endR2;
      if (g > 0.0) {
        const double sg = std::sqrt(g);
        if (needs.p & (Bit(kXX) | Bit(kZZ))) {
          const double a = std::atan(sg * z / (c * e.endAx));
          e.endP[kXX] = a * e.endPref[kXX];
          e.endP[kZZ] = a * e.endPref[kZZ];
        }
        if (needs.p & Bit(kXZ)) e.endP[kXZ] = std::log((sg + c) / e.endEtaR) * e.endPref[kXZ];
      }
    }
    if (needs.s) {
      const double gS = c * c - e.endR2;
      if (gS > 0.0) {
        const double L = std::log((std::sqrt(gS) + c) / e.endR);
        for (int s = kXX; s <= kXZ; ++s) e.endS[s] = L * e.endI0S[s];
      }
    }
    e.jump = (jumpFront < c && e.u < 0.0) ? 1.0 : 0.0;
  }
}

// The exact and approximate stresses at every abscissa at the end time c,
// the exact ones from the differences of the edges at x + 1 and x - 1.
void StressRun::WriteResults(double c) {
  const State& st = *state_;
  const double jxx = 1.0 - 2.0 * st.m.eta2;
  const PulseCoefficients& pc = st.pulse;
  const PulseDepth& pd = st.depth;
  for (int i = 0; i <= npoints_; ++i) {
    const Edge& ep = st.edges[st.plus[i]];
    const Edge& em = st.edges[st.minus[i]];
    // The exact stress of one component from the edge differences.
    auto component = [&](int k, double jumpValue) {
      double v = ep.accP[k] - em.accP[k] + ep.accS[k] - em.accS[k] + ep.accH[k] - em.accH[k];
      v = (ep.endP[k] - em.endP[k]) + v;
      if (jumpValue != 0.0) v = (ep.jump * jumpValue - em.jump * jumpValue) + v;
      v = (ep.endS[k] - em.endS[k]) + v;
      return v;
    };

    const StaticParts& sp = st.statics[i];
    const double u = x_[i] - pc.cRcs * c;
    double exact = 0.0, approx = 0.0;
    switch (component_) {
      case Component::S: {
        double v = ep.endP[kIso] + (ep.accP[kIso] - em.accP[kIso]);
        v = v - em.endP[kIso];
        v = (ep.jump - em.jump) + v;
        exact = st.isoFactor * v;
        approx = IsoApprox(pc, sp, PulseAngle(u, pd.qpz));
        break;
      }
      case Component::Sxx:
        exact = component(kXX, jxx);
        approx = SxxApprox(pc, sp, PulseAngle(u, pd.qpz), PulseAngle(u, pd.qsz));
        break;
      case Component::Szz:
        exact = component(kZZ, 1.0);
        approx = SzzApprox(pc, sp, PulseAngle(u, pd.qpz), PulseAngle(u, pd.qsz));
        break;
      case Component::Sxz:
        exact = component(kXZ, 0.0);
        approx = SxzApprox(pc, sp, PulseLog(u, pd.qp2z2), PulseLog(u, pd.qs2z2));
        break;
      case Component::T: {
        exact = Deviatoric(component(kXX, jxx), component(kZZ, 1.0), component(kXZ, 0.0));
        const double SAp = PulseAngle(u, pd.qpz), SAs = PulseAngle(u, pd.qsz);
        approx = Deviatoric(SxxApprox(pc, sp, SAp, SAs), SzzApprox(pc, sp, SAp, SAs),
                            SxzApprox(pc, sp, PulseLog(u, pd.qp2z2), PulseLog(u, pd.qs2z2)));
        break;
      }
    }
    exact_[i] = exact;
    approx_[i] = approx;
    if (c >= params_.tmax) final_[i] = approx_[i];
  }
}

void StressRun::StepTo(double tau, double c) {
  State& st = *state_;
  st.Allocate(x_.size());
  const double z = params_.za;
  const StepPanels panels = PanelsOf(component_, tau, c, z);
  st.BodyWaves(component_, z, panels);
  if (st.needs.h) st.HeadWaves(z, tau, c, panels.headH, panels.headN, st.needs.h);
  st.EndTerms(z, c);
  WriteResults(c);
}

}  // namespace tavrel
