// The vibrating-plate program's numerical work: the displacement field on the
// default mesh (grid 120, n 1000) by the subtracted quadrature the program
// uses and, on the same mesh and octant, by the plain segment rule; and one
// frame of the animation (projection and hidden-line pass on the 1000 x 400
// image).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "c_format.h"
#include "mesh_frame.h"
#include "snapshot_picture.h"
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
        octant.push_back(
            fennic::SegmentRuleDisplacement(p.nu, p.zeta, p.kappa, std::sqrt(x * x + y * y), p.intervalCount, p.stiff));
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

// The dots of the default snapshot (frame 96 at 800 x 400, flexible plate):
// the two coordinates of every dot as its line gives them.
const std::vector<std::pair<double, double>>& SnapshotDots() {
  static const std::vector<std::pair<double, double>> dots = [] {
    const fennic::DisplacementField field(Defaults(false));
    const std::string text = fennic::SnapshotPicture(field, fennic::FrameGeometryFor(800, 400), 96);
    std::vector<std::pair<double, double>> found;
    const std::string head = " \\put{\\plotb .} at ";
    for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
      double x = 0, y = 0;
      if (std::sscanf(text.c_str() + at + head.size(), "%lf %lf", &x, &y) == 2) found.push_back({x, y});
    }
    return found;
  }();
  return dots;
}

// The dot lines of that snapshot written one by one: Arg 0 with snprintf
// (through CFormat), Arg 1 with the fixed-point writer.
void BM_SnapshotDotLines(benchmark::State& state) {
  const auto& dots = SnapshotDots();
  const bool fixed = state.range(0) != 0;
  std::string text, line;
  for (auto _ : state) {
    text.clear();
    for (const auto& [x, y] : dots) {
      if (fixed) {
        line.assign(" \\put{\\plotb .} at ");
        soil::AppendFixed(line, x, 8, 2);
        line.push_back(' ');
        soil::AppendFixed(line, y, 8, 2);
        line.push_back(' ');
        text.append(line);
      } else {
        text.append(soil::CFormat(" \\put{\\plotb .} at %8.2f %8.2f ", x, y));
      }
      text.push_back('\n');
    }
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["dots"] = double(dots.size());
}
BENCHMARK(BM_SnapshotDotLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole text of that snapshot: projection, hidden-line pass and lines.
void BM_SnapshotText(benchmark::State& state) {
  const fennic::DisplacementField field(Defaults(false));
  const fennic::FrameGeometry geometry = fennic::FrameGeometryFor(800, 400);
  for (auto _ : state) {
    const std::string text = fennic::SnapshotPicture(field, geometry, 96);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SnapshotText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// ---------------------------------------------------------------------------
// The window's timer tick: the frame drawn into the 1000 x 400 image and
// copied onto the window below the panels (the kernel's frame plus the
// copies), on the default field, at the start-up drawing area (Arg 400) and
// at the largest one (Arg 600). The window is made on first use.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include "UnitFennic.h"
#include "forms.h"
#include "output_file.h"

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

// The tick of the snapshot frame at the start-up drawing area: the frame
// drawn and copied as on every tick, and the snapshot file of frame 96
// written (into a folder of its own).
void BM_WindowSnapshotTick(benchmark::State& state) {
  TFormFennic* w = BenchWindow();
  w->resize(800, TFormFennic::kPanelTopHeight + 400 + TFormFennic::kPanelInputHeight);
  QCoreApplication::processEvents();
  w->Button2->Click();
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  const fennic::FrameGeometry g = fennic::FrameGeometryFor(w->DrawWidth(), w->DrawHeight());
  for (auto _ : state) {
    w->Timer1Timer();
    suite::WriteTextFile(folder + fennic::SnapshotFileName(w->Field(), 96), fennic::SnapshotPicture(w->Field(), g, 96));
  }
}
BENCHMARK(BM_WindowSnapshotTick)->Unit(benchmark::kMillisecond);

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
