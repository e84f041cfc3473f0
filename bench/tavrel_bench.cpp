// Cost of one time step of the strip-load stress windows (1001 abscissae)
// late in a run, where every wave has reached most of the line.  The goal is
// that the five windows running at once fit one 10 ms timer tick with room
// to spare (at most 3 ms at za = 0.01, 1 ms at za = 1).  At za = 0.001 the
// isotropic step is taken again on panels that follow the arrivals of the
// edges whose waves change within it.  The isotropic step
// at nu = 0.25 is the one to set beside the numpy script of the same step
// (strip_iso_numpy.py in ../shared/peers beside this tree).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "stress_run.h"

namespace {

using tavrel::Component;

constexpr double kDtau = 0.01;
constexpr double kFrom = 39.0, kTo = 40.0;  // the steps cycle through this late interval

tavrel::Params ParamsAt(double za, double nu) {
  tavrel::Params p;
  p.za = za;
  p.nu = nu;
  return p;
}

// Steps the runs through [kFrom, kTo] again and again, as a timer would.
void StepRuns(benchmark::State& state, std::vector<Component> components, double za, double nu = 0.0) {
  const tavrel::Params p = ParamsAt(za, nu);
  std::vector<tavrel::StressRun> runs;
  for (Component c : components) {
    runs.emplace_back(c, 1000);
    runs.back().Reset(p);
    runs.back().Step(kFrom - kDtau, kDtau);
  }
  double tau = kFrom;
  for (auto _ : state) {
    for (tavrel::StressRun& r : runs) r.Step(tau, kDtau);
    benchmark::DoNotOptimize(runs.front().exactValues().data());
    tau += kDtau;
    if (tau > kTo) tau = kFrom;
  }
}

void BM_Step(benchmark::State& state, Component c, double za) { StepRuns(state, {c}, za); }
void BM_StepNu(benchmark::State& state, Component c, double za, double nu) { StepRuns(state, {c}, za, nu); }
void BM_AllFive(benchmark::State& state, double za) {
  StepRuns(state, {Component::S, Component::Sxx, Component::Sxz, Component::Szz, Component::T}, za);
}

BENCHMARK_CAPTURE(BM_Step, S_za1, Component::S, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Sxx_za1, Component::Sxx, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Sxz_za1, Component::Sxz, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Szz_za1, Component::Szz, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, T_za1, Component::T, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AllFive, za1, 1.0)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Step, S_za001, Component::S, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Sxx_za001, Component::Sxx, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Sxz_za001, Component::Sxz, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Szz_za001, Component::Szz, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, T_za001, Component::T, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AllFive, za001, 0.01)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Step, S_za0001, Component::S, 0.001)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, Sxx_za0001, Component::Sxx, 0.001)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, T_za0001, Component::T, 0.001)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_StepNu, S_nu025_za1, Component::S, 1.0, 0.25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StepNu, S_nu025_za001, Component::S, 0.01, 0.25)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
