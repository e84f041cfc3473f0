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
