// The soil-layer program's tick: one model step with the 101-point steady
// profile, the whole tick with the figure on the 560 x 560 image, and the
// tick with its share of the window's repaints.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>

#include "UnitQuake.h"
#include "forms.h"
#include "soil_layer.h"

namespace {

void BM_ModelTick(benchmark::State& state) {
  const virad::LayerParams p;
  virad::SoilLayer layer;
  layer.Restart(p);
  double t = 0, u[virad::kProfilePoints];
  for (auto _ : state) {
    layer.Step(p, t);
    layer.Profile(t, u);
    t += layer.timeStep;
    benchmark::DoNotOptimize(u);
    benchmark::DoNotOptimize(layer.nodeU.data());
  }
}
BENCHMARK(BM_ModelTick)->Unit(benchmark::kMicrosecond);

void BM_Restart(benchmark::State& state) {
  const virad::LayerParams p;
  virad::SoilLayer layer;
  for (auto _ : state) {
    layer.Restart(p);
    benchmark::DoNotOptimize(layer.steadyCoef.data());
  }
}
BENCHMARK(BM_Restart)->Unit(benchmark::kMicrosecond);

// A whole timer tick: the step and the figure; the frame, grid and texts
// copied from the picture kept for the size (Arg 0) or drawn anew (Arg 1).
void BM_WindowTick(benchmark::State& state) {
  FormQuake->fullRedraw = state.range(0) != 0;
  for (auto _ : state) FormQuake->Timer1->Tick();
  FormQuake->fullRedraw = false;
}
BENCHMARK(BM_WindowTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The tick as the open window runs it: the step and the figure, the events
// it lets through, and its share of the frames that paint what the ticks
// changed into the window's surface (one every 16 ticks at 60 Hz).
void BM_WindowTickShown(benchmark::State& state) {
  QCoreApplication::processEvents();
  int ticks = 0;
  for (auto _ : state) {
    FormQuake->Timer1->Tick();
    const int ticksPerFrame = std::max(1, FormQuake->Image->FrameTimer->Interval() / FormQuake->Timer1->Interval());
    if (++ticks % ticksPerFrame == 0) FormQuake->Image->FrameTimer->Tick();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_WindowTickShown)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  classlib::TTimer::SetManual(true);
  classlib::Application().Initialize(argc, argv);
  FormQuake = classlib::Application().CreateForm<TFormQuake>();
  FormQuake->Show();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  classlib::Application().DestroyForms();
  return 0;
}
