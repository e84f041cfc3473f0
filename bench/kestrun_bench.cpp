// One frame of each line-load stress window at the default parameters
// (nu = 0, xmax/z = 50, N = 1000), mid-run and at the end of a run.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame_run.h"

namespace {

using kestrun::Component;

constexpr Component kComponents[] = {Component::Szz, Component::Sxx, Component::Sxz, Component::S, Component::T};
constexpr const char* kNames[] = {"Szz", "Sxx", "Sxz", "S", "T"};

kestrun::Params Defaults() {
  kestrun::Params p;
  kestrun::RefreshRayleigh(p);
  return p;
}

// Args: component index, tau in tenths.
void BM_Frame(benchmark::State& state) {
  const kestrun::Params p = Defaults();
  kestrun::FrameRun run(kComponents[state.range(0)]);
  run.Reset(p);
  const double tau = state.range(1) / 10.0;
  for (auto _ : state) {
    run.Compute(p, tau);
    benchmark::DoNotOptimize(run.exactValues().data());
    benchmark::DoNotOptimize(run.approxValues().data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {200, 400}})
    ->ArgNames({"window", "tau10"})
    ->Unit(benchmark::kMicrosecond);

// The five windows together, as when all are open and running.
void BM_FiveWindows(benchmark::State& state) {
  const kestrun::Params p = Defaults();
  std::vector<kestrun::FrameRun> runs;
  for (Component c : kComponents) runs.emplace_back(c);
  for (auto& r : runs) r.Reset(p);
  const double tau = state.range(0) / 10.0;
  for (auto _ : state) {
    for (auto& r : runs) {
      r.Compute(p, tau);
      benchmark::DoNotOptimize(r.exactValues().data());
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FiveWindows)->Arg(200)->Arg(400)->ArgName("tau10")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
