// Point-load figure curves: the screen curve (1000 times) and the PiCTeX
// curve (2000 times) at two Poisson's ratios.
#include <benchmark/benchmark.h>

#include "sudden_load.h"

namespace {

void Curve(benchmark::State& state, double nu, int count, double step) {
  for (auto _ : state) {
    auto curve = ostrem::ClippedCurve(nu, count, step);
    benchmark::DoNotOptimize(curve.data());
    benchmark::ClobberMemory();
  }
}

void BM_ScreenCurve(benchmark::State& state) { Curve(state, state.range(0) / 100.0, 1000, 0.002); }
void BM_PictexCurve(benchmark::State& state) { Curve(state, state.range(0) / 100.0, 2000, 0.001); }

}  // namespace

// The argument is 100 nu.
BENCHMARK(BM_ScreenCurve)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictexCurve)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
