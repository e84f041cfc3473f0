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

// The pile window's timer tick on a 1024 x 768 screen: one step of the pile,
// its bars drawn on the 61 x 368 image and copied onto the window. A run
// that has ended is started again outside the timing.
#include <QtGlobal>

#include "UnitImpact.h"
#include "forms.h"

namespace {

TFormImpact* PileWindow() {
  static TFormImpact* const w = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "columns_bench";
    static char* argv[] = {name, nullptr};
    classlib::TTimer::SetManual(true);
    classlib::Application().Initialize(argc, argv);
    classlib::Screen::Set(1024, 768);
    FormImpact = classlib::Application().CreateForm<TFormImpact>();
    FormImpact->Show();
    return FormImpact;
  }();
  return w;
}

void BM_VoruzeWindowTick(benchmark::State& state) {
  TFormImpact* w = PileWindow();
  w->SpeedButtonStartClick();
  for (auto _ : state) {
    if (w->Run().Ended()) {
      state.PauseTiming();
      w->SpeedButtonStartClick();
      state.ResumeTiming();
    }
    w->TimerS->Tick();
  }
}
BENCHMARK(BM_VoruzeWindowTick)->Unit(benchmark::kMicrosecond);

}  // namespace
