// Moving-load program: the computation of one colour-field column (530
// values at the largest window), the profile figures and the PiCTeX text.
// Window benchmarks (frames of the moving fields) may follow below.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "colour_field.h"
#include "moving_load.h"
#include "moving_load_direct_forms.h"
#include "parameters.h"
#include "profile_figure.h"

namespace {

using dromvel::FieldKind;

constexpr int kR = 900, kH = 551;  // client area 1000 x 800

// One column of values through the (nu, zeta, v/c) part computed once.
void BM_FieldColumn(benchmark::State& state, FieldKind kind) {
  const dromvel::Parameters p;
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  std::vector<double> values(kH - dromvel::kFirstFieldRow);
  int c = 0;
  for (auto _ : state) {
    dromvel::FieldColumn(load, kind, c, kR, kH, values.data());
    benchmark::DoNotOptimize(values.data());
    c = (c + 37) % (2 * kR);
  }
  state.SetItemsProcessed(state.iterations() * (kH - dromvel::kFirstFieldRow));
}
BENCHMARK_CAPTURE(BM_FieldColumn, W, FieldKind::Displacement)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldColumn, Szz, FieldKind::Stress)->Unit(benchmark::kMillisecond);

// The column the numpy peer times (peer_dromvel.py in ../shared/peers beside
// this tree; c = 1337 of 1800: x = 0.0971 for w, 437 for Szz), values only.
void BM_PeerColumn(benchmark::State& state, FieldKind kind) {
  const dromvel::Parameters p;
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  std::vector<double> values(kH - dromvel::kFirstFieldRow);
  for (auto _ : state) {
    dromvel::FieldColumn(load, kind, 1337, kR, kH, values.data());
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * (kH - dromvel::kFirstFieldRow));
}
BENCHMARK_CAPTURE(BM_PeerColumn, W, FieldKind::Displacement)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PeerColumn, Szz, FieldKind::Stress)->Unit(benchmark::kMicrosecond);

// The same column with its colours, as the field paints it.
void BM_FieldColumnColours(benchmark::State& state, FieldKind kind) {
  const dromvel::Parameters p;
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  const double ref = dromvel::FieldReference(kind, kR);
  std::vector<std::uint32_t> colours(kH - dromvel::kFirstFieldRow);
  int c = 0;
  for (auto _ : state) {
    dromvel::FieldColumnColours(load, kind, c, kR, kH, ref, colours.data());
    benchmark::DoNotOptimize(colours.data());
    c = (c + 37) % (2 * kR);
  }
  state.SetItemsProcessed(state.iterations() * (kH - dromvel::kFirstFieldRow));
}
BENCHMARK_CAPTURE(BM_FieldColumnColours, W, FieldKind::Displacement)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldColumnColours, Szz, FieldKind::Stress)->Unit(benchmark::kMillisecond);

// One call per pixel, the parameters read anew for every call so that
// nothing is hoisted: the kernel's free functions, and for comparison the
// closed form evaluated term by term.
using PointFunction = double (*)(double nu, double zeta, double vc, double x, double z);
void BM_PerCallColumn(benchmark::State& state, FieldKind kind, PointFunction w, PointFunction szz) {
  dromvel::Parameters p;
  std::vector<double> values(kH - dromvel::kFirstFieldRow);
  const PointFunction f = kind == FieldKind::Displacement ? w : szz;
  int c = 0;
  for (auto _ : state) {
    for (int k = dromvel::kFirstFieldRow; k < kH; ++k) {
      benchmark::DoNotOptimize(p);
      const dromvel::Point pt = dromvel::PixelToPoint(kind, c, k, kR);
      values[k - dromvel::kFirstFieldRow] = f(p.nu, p.zeta, p.vc, pt.x, pt.z);
    }
    benchmark::DoNotOptimize(values.data());
    c = (c + 37) % (2 * kR);
  }
  state.SetItemsProcessed(state.iterations() * (kH - dromvel::kFirstFieldRow));
}
BENCHMARK_CAPTURE(BM_PerCallColumn, FreeFunctionW, FieldKind::Displacement, dromvel::DisplacementW, dromvel::StressSzz)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PerCallColumn, FreeFunctionSzz, FieldKind::Stress, dromvel::DisplacementW, dromvel::StressSzz)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PerCallColumn, TermByTermW, FieldKind::Displacement, direct::DisplacementW, direct::StressSzz)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PerCallColumn, TermByTermSzz, FieldKind::Stress, direct::DisplacementW, direct::StressSzz)
    ->Unit(benchmark::kMillisecond);

// Every curve point of a screen figure at 1000 x 800 (w 21 x 502 values,
// Szz 20 x 1002).
void BM_ScreenFigureCurves(benchmark::State& state, FieldKind kind) {
  const dromvel::Parameters p;
  const dromvel::FigureGeometry g = dromvel::ScreenFigureGeometry(1000, 800, 50, 50, 159);
  const dromvel::ProfileRange range = dromvel::Profiles(kind, dromvel::FigureCanvas::Screen);
  for (auto _ : state) {
    const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
    std::size_t points = 0;
    for (int i = range.first; i <= range.last; ++i)
      points += dromvel::ProfileCurve(load, kind, dromvel::FigureCanvas::Screen, g, p.factor, i).size();
    benchmark::DoNotOptimize(points);
  }
}
BENCHMARK_CAPTURE(BM_ScreenFigureCurves, W, FieldKind::Displacement)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFigureCurves, Szz, FieldKind::Stress)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// ---------------------------------------------------------------------------
// The window's colour field: one animation frame (the 900 x 550 block of the
// picture onto the window's canvas, which repaints what it touched) and one
// computed column with its pixels, at the largest window and the defaults.

#include <QCoreApplication>
#include <cstdlib>

#include "UnitDromvel.h"

namespace {

TFormDromvel* DromvelWindow() {
  static TFormDromvel* form = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "dromvel_bench";
    static char* argv[] = {name, nullptr};
    classlib::Application().Initialize(argc, argv);
    classlib::Screen::Set(1024, 768);
    classlib::TTimer::SetManual(true);
    CreateDromvelForms();
    FormDromvel->Show();
    return FormDromvel;
  }();
  return form;
}

void BM_WindowFieldFrame(benchmark::State& state) {
  TFormDromvel* w = DromvelWindow();
  TFormDromvel::FieldRun run = w->StartField(dromvel::FieldKind::Displacement);
  for (int c = 0; c < 2 * run.g.r; ++c) w->FieldColumn(run, c);
  int o = 2;
  for (auto _ : state) {
    w->FieldFrame(run, o);
    QCoreApplication::processEvents();  // the paint of the touched part
    if (++o >= run.g.r - 2) o = 2;
  }
  w->Repaint();
}
BENCHMARK(BM_WindowFieldFrame)->Unit(benchmark::kMillisecond);

void BM_WindowFieldColumn(benchmark::State& state) {
  TFormDromvel* w = DromvelWindow();
  const auto kind = state.range(0) == 0 ? dromvel::FieldKind::Displacement : dromvel::FieldKind::Stress;
  TFormDromvel::FieldRun run = w->StartField(kind);
  int c = 0;
  for (auto _ : state) {
    w->FieldColumn(run, c);
    if (++c >= 2 * run.g.r) c = 0;
  }
  w->Repaint();
}
BENCHMARK(BM_WindowFieldColumn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
