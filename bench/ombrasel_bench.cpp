// The cavity figure's series: 201 points of ct/a 0..tmax with N terms.
#include <benchmark/benchmark.h>

#include <vector>

#include "cavity_series.h"

namespace {

// Per-term factors and the curve, as one figure computes them.
void BM_CavityCurve(benchmark::State& state) {
  ombrasel::CavityParams p;
  p.termCount = int(state.range(0));
  for (auto _ : state) {
    const ombrasel::CavitySeries s(p);
    std::vector<double> u = s.Curve(p.tmax, 200);
    benchmark::DoNotOptimize(u.data());
  }
}
BENCHMARK(BM_CavityCurve)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond);

// The curve alone, the factors computed once.
void BM_CavityCurveOnly(benchmark::State& state) {
  const ombrasel::CavitySeries s(ombrasel::CavityParams{});
  std::vector<double> u(201);
  for (auto _ : state) {
    s.Curve(20, 200, u.data());
    benchmark::DoNotOptimize(u.data());
  }
}
BENCHMARK(BM_CavityCurveOnly)->Unit(benchmark::kMillisecond);

// The factors alone: eight Bessel evaluations per term.
void BM_CavityFactors(benchmark::State& state) {
  for (auto _ : state) {
    const ombrasel::CavitySeries s(ombrasel::CavityParams{});
    benchmark::DoNotOptimize(s.Terms().data());
  }
}
BENCHMARK(BM_CavityFactors)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
