#include "numerical_column.h"

#include <algorithm>
#include <cmath>

#include "lanes.h"

namespace quillarn {

soil::PoroelasticConstants Constants(const Params& p) { return soil::ComputePoroelasticConstants(p); }

double MaxWaveSpeed(const Params& p) { return soil::FastestWaveSpeed(p); }

double TimeStep(const Params& p) { return p.r * kGridSpacing / MaxWaveSpeed(p); }

double SensorIndex(const Params& p) { return std::trunc(p.x / kGridSpacing); }

// Built also for processors with wider vector units: the node sweeps are
// element-wise, so four or eight lanes give the same values as two (no
// fused multiply-adds). Most nodes the numerical front has reached but the
// waves have not hold subnormal values, slow on every lane; wider lanes take
// fewer of those operations.
SOIL_LANES_CLONES("avx512f", "avx2", "default")
Run RunColumn(const Params& p, bool wholeGrid) {
  const soil::PoroelasticConstants c = Constants(p);
  const double dx = kGridSpacing;
  const double dt = TimeStep(p);
  const double n = p.n, alpha = p.alpha;
  const double rhoSolid = (1.0 - n) * p.rhoS;  // (1 - n) rhoS

  Run run;
  run.timeStep = dt;
  run.sensorIndex = SensorIndex(p);
  run.record.assign(kNodes, 0.0);
  // A sensor beyond the last node records 0, the state beyond every front.
  const int sensor = run.sensorIndex >= 0.0 && run.sensorIndex <= kSteps ? static_cast<int>(run.sensorIndex) : -1;

  const double C5 = n * p.rhoF / rhoSolid;
  const double C1 = (C5 + 1.0) * p.a + 1.0;
  const double C2 = 1.0 / (p.rhoF * dx);
  const double C3 = n * soil::kGravity / p.k;
  const double C4 = p.a / (rhoSolid * dx);
  const double C6 = 1.0 / (rhoSolid * dx);
  const double C7 = n / (c.S * dx);
  const double C8 = (alpha - n) / (c.S * dx);
  const double C9 = 1.0 / (c.mv * dx);

  // The fluid equation C1 q = -(dp C2 + (w - v) C3 + d C4) with C1 = (C5 + 1) a + 1
  // and C4 = a C6. From a = 2^64 on it is divided through by a, which keeps
  // its coefficients in range up to the largest double: C1 / a = C5 + 1 + 1/a,
  // C4 / a = C6. With a -> infinity the fluid follows the solid
  // (q -> -d C6 / (1 + C5)), the undrained limit.
  constexpr double kLargeTortuosity = 18446744073709551616.0;  // 2^64
  double fluidC1 = C1, fluidC2 = C2, fluidC3 = C3, fluidC4 = C4;
  if (p.a > kLargeTortuosity) {
    fluidC1 = (C5 + 1.0) + 1.0 / p.a;
    fluidC2 = C2 / p.a;
    fluidC3 = C3 / p.a;
    fluidC4 = C6;
  }

  // The drag C3 (w - v) alone relaxes w - v at the rate C3 (1 + C5) / C1;
  // over one step the relative velocity decays by exp(-lambda) exactly, and
  // the acceleration q is the mean over the step of the relaxing one:
  //   q = phi q_explicit - (1 - phi) d_j C6 / (1 + C5),  phi = (1 - e^-lambda) / lambda,
  // with the drag-free limit phi = 1 (the plain explicit step).
  const double lambda = dt * fluidC3 * (1.0 + C5) / fluidC1;
  const double phi = lambda > 0.0 ? -std::expm1(-lambda) / lambda : 1.0;
  const double drift = (1.0 - phi) * C6 / (1.0 + C5);
  const double fluidGain = phi / fluidC1;  // factor of -(pressure, drag, coupling terms)

  std::vector<double> w(kNodes, 0.0), v(kNodes, 0.0), pr(kNodes, 0.0), sg(kNodes, 0.0);
  double* const W = w.data();
  double* const V = v.data();
  double* const P = pr.data();
  double* const G = sg.data();
  const double C9dt = C9 * dt, C7dt = C7 * dt, C8dt = C8 * dt;
  const double C6dt = C6 * dt, C5dt = C5 * dt;

  if (sensor < 0) return run;
  // A node influences its neighbours only, one node per step: node j at step
  // i reaches the sensor within the run only when j - sensor <= kSteps - i.
  // Nodes further down are left out unless the whole grid is asked for; the
  // nodes that are swept see the same values either way.
  for (int i = 1; i <= kSteps; ++i) {
    const int reach = wholeGrid ? kSteps : std::min(kSteps, sensor + (kSteps - i) + 2);
    const int last = std::min(i, reach);
    // The top carries the load in the pore pressure and in the total stress
    // sigma - alpha p = -p0, which leaves the effective stress (1 - alpha) p.
    P[0] = i < kRampSteps + 1 ? 0.02 * i : 1.0;
    G[0] = (1.0 - alpha) * P[0];
    for (int j = 1; j <= last; ++j) {
      const double d = (G[j] - G[j - 1]) + alpha * P[j] - alpha * P[j - 1];
      const double q = -((P[j] - P[j - 1]) * fluidC2 + (W[j] - V[j]) * fluidC3 + d * fluidC4) * fluidGain - d * drift;
      W[j] += q * dt;
      V[j] -= d * C6dt + C5dt * q;
    }
    for (int j = 1; j <= std::min(i - 1, reach - 1); ++j) {
      P[j] -= (W[j + 1] - W[j]) * C7dt + (V[j + 1] - V[j]) * C8dt;
      G[j] -= (V[j + 1] - V[j]) * C9dt;
    }
    run.record[i] = P[sensor];
  }
  return run;
}

std::optional<Run> FiniteRun(const Params& p) {
  const soil::PoroelasticConstants c = Constants(p);
  const bool positive = p.rhoS > 0.0 && p.rhoF > 0.0 && p.k > 0.0 && p.n > 0.0 && p.n < 1.0 && p.r > 0.0 &&
                        c.mv > 0.0 && c.S > 0.0 && c.rho > 0.0;
  if (!positive) return std::nullopt;
  const double dt = TimeStep(p);
  if (!std::isfinite(dt) || !(dt > 0.0)) return std::nullopt;
  Run run = RunColumn(p);
  for (double value : run.record)
    if (!std::isfinite(value)) return std::nullopt;
  return run;
}

bool HasFiniteResult(const Params& p) { return FiniteRun(p).has_value(); }

}  // namespace quillarn
