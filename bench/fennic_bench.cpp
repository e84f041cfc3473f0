// The vibrating-plate program's numerical work: the displacement field on the
// default mesh (grid 120, n 1000) by the subtracted quadrature the program
// uses and, on the same mesh and octant, by the plain segment rule; and one
// frame of the animation (projection and hidden-line pass on the 1000 x 400
// image).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "mesh_frame.h"
#include "surface_field.h"

namespace {

fennic::PlateParameters Defaults(bool stiff) {
  fennic::PlateParameters p;
  p.stiff = stiff;
  return p;
}

// Arg 0: flexible plate, 1: stiff plate.
void BM_FieldSubtracted(benchmark::State& state) {
  const fennic::PlateParameters p = Defaults(state.range(0) != 0);
  for (auto _ : state) {
    const fennic::DisplacementField field(p);
    benchmark::DoNotOptimize(field.At(60, 60));
  }
}
BENCHMARK(BM_FieldSubtracted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The flexible plate's field at a higher frequency (Arg: kappa), the same
// abscissae as the window's.
void BM_FieldAtKappa(benchmark::State& state) {
  fennic::PlateParameters p = Defaults(false);
  p.kappa = double(state.range(0));
  for (auto _ : state) {
    const fennic::DisplacementField field(p);
    benchmark::DoNotOptimize(field.At(60, 60));
  }
}
BENCHMARK(BM_FieldAtKappa)->Arg(1000)->Arg(22000)->Unit(benchmark::kMillisecond);

// The octant of the flexible plate's field (Arg: kappa) by the single-radius
// loop of soil::BesselJ0 that the lanes follow.
void BM_FieldScalarLoop(benchmark::State& state) {
  fennic::PlateParameters p = Defaults(false);
  p.kappa = double(state.range(0));
  const int g = p.gridLines, b = g / 2;
  std::vector<soil::Complex> octant;
  for (auto _ : state) {
    const fennic::SubtractedQuadrature q(p.nu, p.zeta, p.kappa, p.intervalCount, p.stiff, fennic::kMeshRadiusMax);
    octant.clear();
    for (int j = b; j <= g; ++j) {
      for (int k = b; k <= j; ++k) {
        const double x = fennic::kHalfExtent * (j - b) / b, y = fennic::kHalfExtent * (k - b) / b;
        octant.push_back(q.ScalarDisplacement(std::sqrt(x * x + y * y)));
      }
    }
    benchmark::DoNotOptimize(octant.data());
  }
}
BENCHMARK(BM_FieldScalarLoop)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldScalarLoop)->Arg(22000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same octant of the same mesh, each node by the plain segment rule.
void BM_FieldSegmentRule(benchmark::State& state) {
  const fennic::PlateParameters p = Defaults(state.range(0) != 0);
  const int g = p.gridLines, b = g / 2;
  std::vector<soil::Complex> octant;
  for (auto _ : state) {
    octant.clear();
    for (int j = b; j <= g; ++j) {
      for (int k = b; k <= j; ++k) {
        const double x = fennic::kHalfExtent * (j - b) / b, y = fennic::kHalfExtent * (k - b) / b;
        octant.push_back(fennic::SegmentRuleDisplacement(p.nu, p.zeta, p.kappa, std::sqrt(x * x + y * y),
                                                         p.intervalCount, p.stiff));
      }
    }
    benchmark::DoNotOptimize(octant.data());
  }
}
BENCHMARK(BM_FieldSegmentRule)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame at the start-up drawing size 800 x 400, the phase advancing.
void BM_Frame(benchmark::State& state) {
  const fennic::DisplacementField field(Defaults(false));
  const fennic::FrameGeometry geometry = fennic::FrameGeometryFor(800, 400);
  fennic::PixelBuffer image(1000, 400);
  int frame = 0;
  for (auto _ : state) {
    fennic::DrawFrame(field, geometry, frame++, image);
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// ---------------------------------------------------------------------------
// The window's timer tick: the frame drawn into the 1000 x 400 image and
// copied onto the window below the panels (the kernel's frame plus the
// copies), on the default field, at the start-up drawing area (Arg 400) and
// at the largest one (Arg 600). The window is made on first use.
#include <QCoreApplication>
#include <QtGlobal>

#include "UnitFennic.h"
#include "forms.h"

namespace {

TFormFennic* BenchWindow() {
  static TFormFennic* window = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fennic_bench";
    static char* argv[] = {name, nullptr};
    classlib::TTimer::SetManual(true);
    classlib::Application().Initialize(argc, argv);
    FormFennic = classlib::Application().CreateForm<TFormFennic>();
    FormFennic->Show();
    // No snapshot file: PiCTeX -1, committed as START takes the focus.
    FormFennic->EditTeX->SetFocus();
    FormFennic->EditTeX->SetText("-1");
    FormFennic->Button2->Click();
    return FormFennic;
  }();
  return window;
}

void BM_WindowFrame(benchmark::State& state) {
  TFormFennic* w = BenchWindow();
  const int drawHeight = int(state.range(0));
  w->resize(2 * drawHeight, TFormFennic::kPanelTopHeight + drawHeight + TFormFennic::kPanelInputHeight);
  QCoreApplication::processEvents();
  w->Button2->Click();  // the resize asks for the field anew
  for (auto _ : state) w->Timer1Timer();
  state.counters["drawHeight"] = w->DrawHeight();
}
BENCHMARK(BM_WindowFrame)->Arg(400)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// START in the window at the defaults (arg 0: flexible plate, 1: stiff
// plate): the field with the progress bar repainted before every mesh column,
// then the events the click left pending. Each run begins, untimed, from a
// field given up by entering an edit.
void BM_WindowStart(benchmark::State& state) {
  TFormFennic* w = BenchWindow();
  w->resize(800, TFormFennic::kPanelTopHeight + 400 + TFormFennic::kPanelInputHeight);
  w->RadioGroupPlate->SetItemIndex(int(state.range(0)));
  QCoreApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    w->EditEnter();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    w->Button2->Click();
    QCoreApplication::processEvents();
  }
  state.counters["computed"] = w->FieldComputed() ? 1 : 0;
}
BENCHMARK(BM_WindowStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
