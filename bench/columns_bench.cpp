// Speed of the column programs' computations: the series curve of the
// analytic column, the finite-difference run of the numerical column and a
// whole pile run.
#include <benchmark/benchmark.h>

#include "analytic_column.h"
#include "numerical_column.h"
#include "pile_impact.h"

namespace {

void BM_VendriskCurveDefaults(benchmark::State& state) {
  const vendrisk::Params p;
  for (auto _ : state) benchmark::DoNotOptimize(vendrisk::PressureCurve(p));
}
BENCHMARK(BM_VendriskCurveDefaults)->Unit(benchmark::kMillisecond);

// A block of 32 T: 64000 terms.
void BM_VendriskCurveLongBlock(benchmark::State& state) {
  vendrisk::Params p;
  p.Tb = 32 * p.T;
  for (auto _ : state) benchmark::DoNotOptimize(vendrisk::PressureCurve(p));
}
BENCHMARK(BM_VendriskCurveLongBlock)->Unit(benchmark::kMillisecond);

void BM_QuillarnRun(benchmark::State& state) {
  const quillarn::Params p;
  for (auto _ : state) benchmark::DoNotOptimize(quillarn::RunColumn(p));
}
BENCHMARK(BM_QuillarnRun)->Unit(benchmark::kMillisecond);

// Start and the 1001 counted steps of the default run.
void BM_VoruzeRun(benchmark::State& state) {
  voruze::PileRun run;
  for (auto _ : state) {
    run.Start();
    while (!run.Ended()) run.Tick();
    benchmark::DoNotOptimize(run.Stress().data());
  }
}
BENCHMARK(BM_VoruzeRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
