// Geometry, scales and points of the depth-profile figures.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_names.h"
#include "moving_load.h"
#include "profile_figure.h"

namespace {

using dromvel::FieldKind;
using dromvel::FigureCanvas;

struct ScreenCase {
  int width, height;
  int cw, W, left, right, c, ch, H, top, bottom, arrowY;
};

class ScreenGeometry : public ::testing::TestWithParam<ScreenCase> {};

// Panels at their design heights (title 50, input 159 from y 50).
TEST_P(ScreenGeometry, FromTheClientArea) {
  const ScreenCase& e = GetParam();
  const dromvel::FigureGeometry g = dromvel::ScreenFigureGeometry(e.width, e.height, 50, 50, 159);
  EXPECT_EQ(g.cw, e.cw);
  EXPECT_EQ(g.W, e.W);
  EXPECT_EQ(g.left, e.left);
  EXPECT_EQ(g.right, e.right);
  EXPECT_EQ(g.c, e.c);
  EXPECT_EQ(g.ch, e.ch);
  EXPECT_EQ(g.H, e.H);
  EXPECT_EQ(g.top, e.top);
  EXPECT_EQ(g.bottom, e.bottom);
  EXPECT_EQ(g.arrowY, e.arrowY);
  EXPECT_EQ(g.sx, 5.0 * g.W);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenGeometry,
                         ::testing::Values(ScreenCase{1000, 800, 22, 880, 60, 940, 500, 23, 460, 277, 737, 783},
                                           // The arrow lies below the client area here.
                                           ScreenCase{640, 520, 14, 560, 40, 600, 320, 12, 240, 265, 505, 529}),
                         [](const auto& info) { return case_names::Name(info.param.width, "by", info.param.height); });

TEST(BitmapGeometry, FixedCells) {
  const dromvel::FigureGeometry g = dromvel::BitmapFigureGeometry();
  EXPECT_EQ(g.cw, 20);
  EXPECT_EQ(g.ch, 20);
  EXPECT_EQ(g.left, 100);
  EXPECT_EQ(g.top, 100);
  EXPECT_EQ(g.right, 900);
  EXPECT_EQ(g.bottom, 500);
  EXPECT_EQ(g.c, 500);
  EXPECT_EQ(g.arrowY, 540);
  EXPECT_EQ(g.sx, 4000.0);
}

TEST(PrintGeometry, PageOf4961Pixels) {
  const dromvel::PrintLayout page = dromvel::PrintPageLayout(4961);
  EXPECT_EQ(page.m, 496);
  EXPECT_EQ(page.g, 93);
  EXPECT_EQ(page.left, 744);
  const dromvel::FigureGeometry g = dromvel::PrintFigureGeometry(4961, 1000);
  EXPECT_EQ(g.cw, 93);
  EXPECT_EQ(g.ch, 93);
  EXPECT_EQ(g.left, 744);
  EXPECT_EQ(g.top, 1930);
  EXPECT_EQ(g.W, 3720);
  EXPECT_EQ(g.bottom, 1930 + 1860);
  EXPECT_EQ(g.sx, 0.5 * 40 * 93 / 0.1);
  // trunc(0.55 W + top): two cells under the grid, as on the screen.
  EXPECT_EQ(g.arrowY, g.bottom + 2 * 93);
}

struct ScaleCase {
  double factor;
  int kw, ks, labelS;
};

class ScaleNumber : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleNumber, ArrowSpansKUnits) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(dromvel::ScaleNumber(FieldKind::Displacement, c.factor), c.kw);
  EXPECT_EQ(dromvel::ScaleNumber(FieldKind::Stress, c.factor), c.ks);
  EXPECT_EQ(dromvel::ScaleLabelNumber(FieldKind::Displacement, c.factor), c.kw);
  EXPECT_EQ(dromvel::ScaleLabelNumber(FieldKind::Stress, c.factor), c.labelS);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaleNumber,
                         ::testing::Values(ScaleCase{1, 50, 1000, 1000}, ScaleCase{50, 1, 20, 20},
                                           ScaleCase{0.01, 5001, 100010, 100010}, ScaleCase{3, 16, 333, 333}),
                         [](const auto& info) {
                           return case_names::Name("factor", info.param.factor, "kw", info.param.kw);
                         });

TEST(Profiles, RangesAndPoints) {
  EXPECT_EQ(dromvel::Profiles(FieldKind::Displacement, FigureCanvas::Screen).first, 0);
  EXPECT_EQ(dromvel::Profiles(FieldKind::Displacement, FigureCanvas::Bitmap).pointsPerHalf, 250);
  EXPECT_EQ(dromvel::Profiles(FieldKind::Displacement, FigureCanvas::Printer).pointsPerHalf, 500);
  EXPECT_EQ(dromvel::Profiles(FieldKind::Stress, FigureCanvas::Screen).first, 1);
  EXPECT_EQ(dromvel::Profiles(FieldKind::Stress, FigureCanvas::Screen).pointsPerHalf, 500);
  EXPECT_EQ(dromvel::Profiles(FieldKind::Stress, FigureCanvas::Printer).pointsPerHalf, 1000);
  EXPECT_EQ(dromvel::Profiles(FieldKind::Stress, FigureCanvas::Printer).last, 20);
  EXPECT_EQ(dromvel::ProfileX(0, 250), 1e-6);
  EXPECT_EQ(dromvel::ProfileX(-250, 250), -0.1);
  EXPECT_EQ(dromvel::ProfileX(500, 500), 0.1);
  EXPECT_EQ(dromvel::ProfileDepth(FieldKind::Displacement, FigureCanvas::Screen, 0, 23), 0.0);
  EXPECT_DOUBLE_EQ(dromvel::ProfileDepth(FieldKind::Stress, FigureCanvas::Screen, 1, 23), 0.005);
  EXPECT_DOUBLE_EQ(dromvel::ProfileDepth(FieldKind::Stress, FigureCanvas::Printer, 20, 93), 0.1);
}

// The curve as drawn: its start at the left edge without the quarter pixel,
// then 2N + 1 points, the one at x = 0 taken at 1e-6; w downward, Szz upward.
TEST(ProfileCurve, PointsOfTheScreenFigure) {
  const dromvel::MovingLoad load(0.0, 0.01, 2.0);
  const dromvel::FigureGeometry g = dromvel::ScreenFigureGeometry(1000, 800, 50, 50, 159);
  for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
    const bool w = kind == FieldKind::Displacement;
    const int i = 4;
    const double z = dromvel::ProfileDepth(kind, FigureCanvas::Screen, i, g.ch);
    const std::vector<dromvel::PixelPoint> pts = dromvel::ProfileCurve(load, kind, FigureCanvas::Screen, g, 1.0, i);
    const int n = w ? 250 : 500;
    ASSERT_EQ(pts.size(), std::size_t(2 * n + 2));
    const double sw = g.W * 0.5 / (w ? 50 : 1000);
    const double base = g.top + i * g.ch;
    auto value = [&](double x) { return w ? load.W(x, z) : load.Szz(x, z); };
    const double sign = w ? 1 : -1;
    EXPECT_EQ(pts[0], (dromvel::PixelPoint{g.left, int(base + sign * sw * value(-0.1))}));
    EXPECT_EQ(pts[1].x, g.left);
    EXPECT_EQ(pts[1].y, int(base + 0.25 + sign * sw * value(-0.1)));
    EXPECT_EQ(pts[n + 1], (dromvel::PixelPoint{int(g.c + g.sx * 1e-6), int(base + 0.25 + sign * sw * value(1e-6))}));
    EXPECT_EQ(pts.back().x, g.right);
  }
}

// A profile as drawn, point by point from the figure's own rules: the start
// (left, trunc(base +- sw v(-0.1))) without the quarter pixel, then
// (trunc(c + sx x_j), trunc(base + d +- sw v(x_j))), x_j = j 0.1/N (1e-6 for
// j = 0), d = 0.25 on screen and bitmap; base = top + i ch, on paper
// top + sx z; sw = W/2 / K.
std::vector<dromvel::PixelPoint> Drawn(const dromvel::MovingLoad& load, FieldKind kind, FigureCanvas canvas,
                                       const dromvel::FigureGeometry& g, double factor, int i) {
  const bool w = kind == FieldKind::Displacement;
  const bool paper = canvas == FigureCanvas::Printer;
  const int n = (w ? 250 : 500) * (paper ? 2 : 1);
  const double z = i * 0.1 / 20;
  const double base = paper ? g.top + g.sx * z : g.top + i * g.ch;
  const double sw = g.W * 0.5 / int(w ? 50.01 / factor : 1000.1 / factor);
  const double sign = w ? 1 : -1, d = paper ? 0 : 0.25;
  auto value = [&](double x) { return w ? load.W(x, z) : load.Szz(x, z); };
  std::vector<dromvel::PixelPoint> pts = {{g.left, int(base + sign * sw * value(-0.1))}};
  for (int j = -n; j <= n; ++j) {
    const double x = j == 0 ? 1e-6 : j * 0.1 / n;
    pts.push_back({int(g.c + g.sx * x), int(base + d + sign * sw * value(x))});
  }
  return pts;
}

// The first point of a profile and the one after it, on each canvas, for
// both quantities and profiles at the surface, inside and at the bottom.
TEST(ProfileCurve, FirstPointsOnEachCanvas) {
  const dromvel::MovingLoad load(0.25, 0.05, 0.5);
  const struct {
    FigureCanvas canvas;
    dromvel::FigureGeometry g;
  } canvases[] = {{FigureCanvas::Screen, dromvel::ScreenFigureGeometry(1000, 800, 50, 50, 159)},
                  {FigureCanvas::Screen, dromvel::ScreenFigureGeometry(640, 520, 50, 50, 159)},
                  {FigureCanvas::Bitmap, dromvel::BitmapFigureGeometry()},
                  {FigureCanvas::Printer, dromvel::PrintFigureGeometry(4961, 1000)}};
  for (const auto& c : canvases)
    for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress})
      for (double factor : {1.0, 3.0})
        for (int i : {0, 1, 7, 20}) {
          if (kind == FieldKind::Stress && i == 0) continue;
          const auto pts = dromvel::ProfileCurve(load, kind, c.canvas, c.g, factor, i);
          const auto want = Drawn(load, kind, c.canvas, c.g, factor, i);
          ASSERT_EQ(pts.size(), want.size());
          EXPECT_EQ(pts[0], want[0]) << int(c.canvas) << " profile " << i << " factor " << factor;
          EXPECT_EQ(pts[1], want[1]) << int(c.canvas) << " profile " << i << " factor " << factor;
          EXPECT_EQ(pts[0].x, c.g.left);
        }
}

// The abscissae of a profile are formed once per figure and kept; a figure
// drawn after another (the bitmap after a screen figure of its own x scale
// but another centre, of its own centre but another scale, after the other
// quantity, after the printer's of as many points) has its own.
TEST(ProfileCurve, EachFigureHasItsOwnAbscissae) {
  const dromvel::MovingLoad load(0.0, 0.01, 2.0);
  const dromvel::FigureGeometry bitmap = dromvel::BitmapFigureGeometry();
  const dromvel::FigureGeometry sameScale = dromvel::ScreenFigureGeometry(900, 800, 50, 50, 159);
  const dromvel::FigureGeometry sameCentre = dromvel::ScreenFigureGeometry(1000, 800, 50, 50, 159);
  ASSERT_EQ(sameScale.sx, bitmap.sx);
  ASSERT_NE(sameScale.c, bitmap.c);
  ASSERT_EQ(sameCentre.c, bitmap.c);
  ASSERT_NE(sameCentre.sx, bitmap.sx);
  const dromvel::FigureGeometry paper = dromvel::PrintFigureGeometry(4961, 1000);
  const struct {
    FieldKind before;
    FigureCanvas beforeCanvas;
    dromvel::FigureGeometry g;
    FieldKind kind;
  } cases[] = {
      {FieldKind::Displacement, FigureCanvas::Screen, sameScale, FieldKind::Displacement},
      {FieldKind::Stress, FigureCanvas::Screen, sameScale, FieldKind::Stress},
      {FieldKind::Displacement, FigureCanvas::Screen, sameCentre, FieldKind::Displacement},
      {FieldKind::Stress, FigureCanvas::Screen, sameCentre, FieldKind::Stress},
      {FieldKind::Stress, FigureCanvas::Bitmap, bitmap, FieldKind::Displacement},
      {FieldKind::Displacement, FigureCanvas::Printer, paper, FieldKind::Stress},
  };
  for (const auto& c : cases) {
    dromvel::ProfileCurve(load, c.before, c.beforeCanvas, c.g, 1.0, 5);
    for (int i : {5, 12}) {
      EXPECT_EQ(dromvel::ProfileCurve(load, c.kind, FigureCanvas::Bitmap, bitmap, 1.0, i),
                Drawn(load, c.kind, FigureCanvas::Bitmap, bitmap, 1.0, i))
          << "after canvas " << int(c.beforeCanvas) << " c " << c.g.c << " sx " << c.g.sx << ", profile " << i;
    }
  }
}

// Printer: the depth on the x scale and no quarter pixel.
TEST(ProfileCurve, PrinterBaseFollowsTheDepth) {
  const dromvel::MovingLoad load(0.25, 0.05, 0.5);
  const dromvel::FigureGeometry g = dromvel::PrintFigureGeometry(4961, 1000);
  const std::vector<dromvel::PixelPoint> pts = dromvel::ProfileCurve(load, FieldKind::Stress, FigureCanvas::Printer, g,
                                                                     2.0, 20);
  ASSERT_EQ(pts.size(), 2002u);
  const double sw = g.W * 0.5 / 500;
  EXPECT_EQ(pts[1].y, int(g.top + g.sx * 0.1 - sw * load.Szz(-0.1, 0.1)));
  EXPECT_EQ(pts[1].y, pts[0].y);
}

TEST(ScaleArrow, HalfTheFigureWide) {
  const dromvel::FigureGeometry g = dromvel::ScreenFigureGeometry(1000, 800, 50, 50, 159);
  for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress})
    for (double factor : {0.01, 1.0, 3.0, 50.0}) {
      const dromvel::ScaleArrow a = dromvel::FigureScaleArrow(g, kind, factor);
      // 0.5 K sw is a quarter of W = 880 up to rounding, then truncated.
      EXPECT_NEAR(a.xL, 280, 1);
      EXPECT_NEAR(a.xR, 720, 1);
      EXPECT_EQ(a.y, 783);
      EXPECT_EQ(a.dx, 11);
      EXPECT_EQ(a.dy, 2);
    }
}

TEST(ToPixel, TruncatesAndHoldsFarValues) {
  EXPECT_EQ(dromvel::ToPixel(12.9), 12);
  EXPECT_EQ(dromvel::ToPixel(-12.9), -12);
  EXPECT_EQ(dromvel::ToPixel(1e300), 1000000000);
  EXPECT_EQ(dromvel::ToPixel(-1e300), -1000000000);
  EXPECT_EQ(dromvel::ToPixel(std::nan("")), -1000000000);
}

}  // namespace
