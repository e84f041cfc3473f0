#include "pile_impact.h"

#include <algorithm>
#include <cmath>

namespace voruze {

namespace {

int WholeInRange(double value, double lowest, double highest) {
  const double whole = std::trunc(value);
  if (!(whole >= lowest)) return static_cast<int>(lowest);  // also a value that is no number
  if (whole > highest) return static_cast<int>(highest);
  return static_cast<int>(whole);
}

bool FinitePositive(double v) { return std::isfinite(v) && v > 0.0; }

// The counts held within the rows' ranges, so that the fields and the step
// counter stay in bounds whatever the caller stores.
Params Clamped(Params p) {
  p.elements = std::clamp(p.elements, kMinElements, kMaxElements);
  p.steps = std::clamp(p.steps, kMinSteps, kMaxSteps);
  return p;
}

}  // namespace

int ElementsFromEntry(double value) { return WholeInRange(value, kMinElements, kMaxElements); }

int StepsFromEntry(double value) { return WholeInRange(value, kMinSteps, kMaxSteps); }

Derived Derive(const Params& p) {
  Derived d;
  d.Eprime = p.E * 1000.0 * 1000.0 * 1000.0;
  d.c = std::sqrt(d.Eprime / p.rho);
  d.TdPrime = 0.001 * p.Td;
  d.dx = p.L / p.elements;
  d.dt = d.dx / d.c;
  return d;
}

bool HasFiniteResult(const Params& p) {
  if (p.elements < 1) return false;
  const Derived d = Derive(p);
  if (!FinitePositive(d.Eprime) || !FinitePositive(d.c) || !FinitePositive(d.dx) || !FinitePositive(d.dt) ||
      !std::isfinite(d.TdPrime))
    return false;
  const double velocityFactor = 1.0 / (p.rho * d.c);
  const double stressFactor = d.Eprime / d.dx;
  return FinitePositive(velocityFactor) && FinitePositive(stressFactor) &&
         FinitePositive(velocityFactor * d.dt * stressFactor);
}

PileRun::PileRun(const Params& p)
    : params_(Clamped(p)),
      derived_(Derive(params_)),
      sigma_(static_cast<std::size_t>(params_.elements) + 1, 0.0),
      v_(sigma_.size(), 0.0),
      u_(sigma_.size(), 0.0) {
  velocityFactor_ = 1.0 / (params_.rho * derived_.c);
  stressFactor_ = derived_.Eprime / derived_.dx;
}

void PileRun::Start() {
  std::fill(sigma_.begin(), sigma_.end(), 0.0);
  std::fill(v_.begin(), v_.end(), 0.0);
  std::fill(u_.begin(), u_.end(), 0.0);
  t_ = 0.0;
  counter_ = 0;
  loaded_ = 0;
  Step();
}

void PileRun::Tick() {
  if (Ended()) return;
  Step();
  t_ += derived_.dt;
  ++counter_;
}

void PileRun::Step() {
  const int n = params_.elements;
  double* const s = sigma_.data();
  double* const v = v_.data();
  double* const u = u_.data();
  const bool loaded = t_ <= derived_.TdPrime;
  s[0] = loaded ? 1.0 : 0.0;
  if (loaded) ++loaded_;
  // Momentum of each node from the stress difference above it, then the
  // displacements, then the stress of the elements between the nodes; the
  // bottom node n keeps zero stress (free end).
  for (int i = 1; i <= n; ++i) v[i] += (s[i] - s[i - 1]) * velocityFactor_;
  const double dt = derived_.dt;
  for (int i = 1; i <= n; ++i) u[i] += v[i] * dt;
  for (int i = 1; i <= n - 1; ++i) s[i] = (u[i + 1] - u[i]) * stressFactor_;
}

}  // namespace voruze
