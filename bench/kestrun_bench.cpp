// Frames of the line-load stress windows: N + 1 = 1001 abscissae, 0 <= x/z <= 50,
// the exact stress and its large-time approximation at one time tau.
//
// BM_Frame: each window alone at the defaults (nu = 0), mid-run and at the end
// of a run. BM_ThreeFrames: the vertical, horizontal and shear windows one
// after the other at nu = 0.25, the setting of the numpy script
// lineload_numpy.py TAU (in ../shared/peers beside this tree), which evaluates
// the same three exact stresses (and no approximation); BM_ThreeExactRows is
// the exact part alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame_run.h"
#include "line_load.h"

namespace {

using kestrun::Component;

constexpr Component kComponents[] = {Component::Szz, Component::Sxx, Component::Sxz, Component::S, Component::T};
constexpr const char* kNames[] = {"Szz", "Sxx", "Sxz", "S", "T"};

kestrun::Params Of(double nu) {
  kestrun::Params p;
  p.nu = nu;
  return p;
}

// Args: window index, tau in tenths.
void BM_Frame(benchmark::State& state) {
  const kestrun::Params p = Of(0.0);
  kestrun::FrameRun run(kComponents[state.range(0)]);
  run.Reset(p);
  const double tau = state.range(1) / 10.0;
  for (auto _ : state) {
    run.Compute(tau);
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

// Arg: tau in tenths.
void BM_ThreeFrames(benchmark::State& state) {
  const kestrun::Params p = Of(0.25);
  std::vector<kestrun::FrameRun> runs;
  for (Component c : {Component::Szz, Component::Sxx, Component::Sxz}) runs.emplace_back(c);
  for (auto& r : runs) r.Reset(p);
  const double tau = state.range(0) / 10.0;
  for (auto _ : state) {
    for (auto& r : runs) {
      r.Compute(tau);
      benchmark::DoNotOptimize(r.exactValues().data());
      benchmark::DoNotOptimize(r.approxValues().data());
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ThreeFrames)->Arg(200)->Arg(400)->ArgName("tau10")->Unit(benchmark::kMicrosecond);

void BM_ThreeExactRows(benchmark::State& state) {
  std::vector<double> x(1001), szz(1001), sxx(1001), sxz(1001);
  for (int i = 0; i <= 1000; ++i) x[i] = i * 50.0 / 1000;
  const double tau = state.range(0) / 10.0;
  for (auto _ : state) {
    kestrun::ExactRow(Component::Szz, x, tau, 0.25, szz);
    kestrun::ExactRow(Component::Sxx, x, tau, 0.25, sxx);
    kestrun::ExactRow(Component::Sxz, x, tau, 0.25, sxz);
    benchmark::DoNotOptimize(szz.data());
    benchmark::DoNotOptimize(sxx.data());
    benchmark::DoNotOptimize(sxz.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ThreeExactRows)->Arg(200)->Arg(400)->ArgName("tau10")->Unit(benchmark::kMicrosecond);

// The five windows together, as when all are open and running.
void BM_FiveWindows(benchmark::State& state) {
  const kestrun::Params p = Of(0.0);
  std::vector<kestrun::FrameRun> runs;
  for (Component c : kComponents) runs.emplace_back(c);
  for (auto& r : runs) r.Reset(p);
  const double tau = state.range(0) / 10.0;
  for (auto _ : state) {
    for (auto& r : runs) {
      r.Compute(tau);
      benchmark::DoNotOptimize(r.exactValues().data());
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FiveWindows)->Arg(200)->Arg(400)->ArgName("tau10")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
