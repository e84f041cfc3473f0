#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "mesh_frame.h"

namespace {

using namespace fennic;

TEST(FrameGeometry, FollowsTheDrawingSize) {
  struct Case {
    int drawWidth, drawHeight;
    FrameGeometry want;  // W', H', mx, my, cx, cy, B, A
  } cases[] = {
      {800, 400, {776, 352, 77, 35, 388, 176, 248, 112}},
      {400, 200, {376, 152, 37, 15, 188, 76, 120, 48}},
      {1200, 600, {1176, 552, 117, 55, 588, 276, 376, 176}},
  };
  for (const Case& c : cases) {
    const FrameGeometry g = FrameGeometryFor(c.drawWidth, c.drawHeight);
    EXPECT_EQ(g.width, c.want.width) << c.drawHeight;
    EXPECT_EQ(g.height, c.want.height) << c.drawHeight;
    EXPECT_EQ(g.marginX, c.want.marginX) << c.drawHeight;
    EXPECT_EQ(g.marginY, c.want.marginY) << c.drawHeight;
    EXPECT_EQ(g.centreX, c.want.centreX) << c.drawHeight;
    EXPECT_EQ(g.centreY, c.want.centreY) << c.drawHeight;
    EXPECT_EQ(g.halfSide, c.want.halfSide) << c.drawHeight;
    EXPECT_EQ(g.amplitudeScale, c.want.amplitudeScale) << c.drawHeight;
  }
}

PlateParameters Grid(int g) {
  PlateParameters p;
  p.gridLines = g;
  return p;
}

// A small field with chosen values: node (i, j) has (i - j + 0.5, 0.25 i j).
DisplacementField Chosen(int g) {
  std::vector<soil::Complex> v;
  for (int i = 0; i <= g; ++i)
    for (int j = 0; j <= g; ++j) v.push_back({i - j + 0.5, 0.25 * i * j});
  return DisplacementField::FromValues(Grid(g), std::move(v));
}

TEST(ProjectMesh, PlacesTheNodesObliquely) {
  const FrameGeometry g = FrameGeometryFor(800, 400);
  const DisplacementField field = Chosen(4);
  const ScreenMesh m = ProjectMesh(field, g, 0);
  // Phase 0: x = 388 + xx + 0.4 yy, y = 176 - 0.4 yy + 112 Re, (xx, yy) = 124 (i - 2, j - 2).
  struct Case {
    int i, j;
    double x, y;
  } cases[] = {{2, 2, 388.0, 176.0 + 56.0},
               {0, 0, 388.0 - 248.0 - 99.2, 176.0 + 99.2 + 56.0},
               {4, 0, 388.0 + 248.0 - 99.2, 176.0 + 99.2 + 112.0 * 4.5},
               {0, 4, 388.0 - 248.0 + 99.2, 176.0 - 99.2 - 112.0 * 3.5},
               {3, 2, 388.0 + 124.0, 176.0 + 112.0 * 1.5}};
  for (const Case& c : cases) {
    EXPECT_NEAR(m.At(c.i, c.j).x, c.x, 1e-9) << c.i << " " << c.j;
    EXPECT_NEAR(m.At(c.i, c.j).y, c.y, 1e-9) << c.i << " " << c.j;
    EXPECT_TRUE(m.At(c.i, c.j).valid);
  }
  // A quarter cycle later the imaginary part shows, with the opposite sign.
  EXPECT_NEAR(ProjectMesh(field, g, 24).At(2, 2).y, 176.0 - 112.0 * 1.0, 1e-9);
}

// Half a cycle later every node lies as far on the other side of the flat
// mesh: y0 + y48 = y24 + y72 (= twice the flat position), x never moves, and
// frame 96 is frame 0 again.
TEST(ProjectMesh, HalfACycleMirrorsTheMeshAboutItsRestPosition) {
  const FrameGeometry g = FrameGeometryFor(800, 400);
  PlateParameters p;
  p.gridLines = 20;
  p.stiff = true;
  const DisplacementField field(p);
  const ScreenMesh m0 = ProjectMesh(field, g, 0), m24 = ProjectMesh(field, g, 24), m48 = ProjectMesh(field, g, 48),
                   m72 = ProjectMesh(field, g, 72), m96 = ProjectMesh(field, g, 96);
  for (int i = 0; i <= 20; ++i) {
    for (int j = 0; j <= 20; ++j) {
      const double flat = 176.0 - 0.4 * (j - 10) * 248.0 / 10;
      EXPECT_NEAR(m0.At(i, j).y - flat, -(m48.At(i, j).y - flat), 1e-9) << i << " " << j;
      EXPECT_NEAR(m24.At(i, j).y - flat, -(m72.At(i, j).y - flat), 1e-9) << i << " " << j;
      EXPECT_EQ(m0.At(i, j).x, m48.At(i, j).x);
      EXPECT_EQ(m0.At(i, j).y, m96.At(i, j).y);
    }
  }
}

TEST(ProjectMesh, ClampsHugeAndSkipsNonFiniteNodes) {
  const FrameGeometry g = FrameGeometryFor(800, 400);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    soil::Complex value;
    bool valid;
  } cases[] = {{{1e300, 0.0}, true}, {{-1e300, 0.0}, true}, {{1e6, 0.0}, true},
               {{inf, 0.0}, false},  {{-inf, 0.0}, false},  {{nan, 0.0}, false}};
  for (const Case& c : cases) {
    std::vector<soil::Complex> v(25, soil::Complex{0.1, 0.0});
    v[2 * 5 + 2] = c.value;  // the centre node
    const DisplacementField field = DisplacementField::FromValues(Grid(4), std::move(v));
    const ScreenMesh m = ProjectMesh(field, g, 0);
    const ScreenNode& n = m.At(2, 2);
    EXPECT_EQ(n.valid, c.valid) << c.value.re;
    if (n.valid) {
      EXPECT_LE(std::abs(n.y), (kScreenClampSpans + 1.0) * g.height) << c.value.re;
      EXPECT_LE(std::abs(n.PixelY()), static_cast<int>((kScreenClampSpans + 1.0) * g.height));
    }
    // The frame is drawn and every line to the centre stays short: nothing
    // is drawn more than a few frame heights away.
    PixelBuffer image(1000, 400);
    DrawFrame(field, g, 0, image);
    int lines = 0, longest = 0;
    ForEachMeshLine(m, [&](int x1, int y1, int x2, int y2) {
      ++lines;
      longest = std::max({longest, std::abs(x2 - x1), std::abs(y2 - y1)});
    });
    // 4 lines for each of the 16 cells; the centre ends 8 of them.
    EXPECT_EQ(lines, c.valid ? 64 : 64 - 8) << c.value.re;
    EXPECT_LE(longest, static_cast<int>((2 * kScreenClampSpans + 1) * g.height)) << c.value.re;
  }
}

struct Walk {
  std::set<std::pair<int, int>> pixels;
  int calls = 0;
};

Walk WalkLine(Horizons& h, int x1, int y1, int x2, int y2) {
  Walk w;
  h.Line(x1, y1, x2, y2, [&](int x, int y, double, double) {
    ++w.calls;
    w.pixels.insert({x, y});
  });
  return w;
}

TEST(HorizonLine, WalksTheLineAgainstFreshHorizons) {
  const FrameGeometry g = FrameGeometryFor(800, 400);
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    int pixels;  // distinct pixels set
    int calls;   // horizon extensions: two for a point that extends both
  } cases[] = {
      {"one pixel", 5, 5, 5, 5, 1, 2},
      {"vertical, bottom up", 7, 50, 7, 40, 11, 12},
      {"vertical, top down", 7, 40, 7, 50, 11, 12},
      {"horizontal", 10, 100, 30, 100, 21, 42},
      {"steep, upward", 20, 60, 24, 52, 9, 14},
      {"flat diagonal", 100, 200, 90, 205, 11, 22},
  };
  for (const Case& c : cases) {
    Horizons h(g);
    const Walk w = WalkLine(h, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(static_cast<int>(w.pixels.size()), c.pixels) << c.what;
    EXPECT_EQ(w.calls, c.calls) << c.what;
    EXPECT_TRUE(w.pixels.count({c.x1, c.y1})) << c.what;
    EXPECT_TRUE(w.pixels.count({c.x2, c.y2})) << c.what;
  }
  // A vertical line from the bottom up: every pixel from y1 to y2.
  Horizons h(g);
  const Walk up = WalkLine(h, 7, 50, 7, 40);
  for (int y = 40; y <= 50; ++y) EXPECT_TRUE(up.pixels.count({7, y})) << y;
}

TEST(HorizonLine, VisitsMaxOfDxDyPlusOnePositions) {
  const FrameGeometry g = FrameGeometryFor(800, 400);
  for (auto [dx, dy] : {std::pair{13, 0}, {0, -9}, {7, 3}, {-5, 11}, {3, 10}, {-12, -12}}) {
    // Fresh columns and an untouched band: a position in a new column extends
    // both horizons, a further one in the same column (moving up or down) one.
    Horizons h(g);
    int positions = 0;
    int lastX = -1, lastY = -1;
    h.Line(200, 150, 200 + dx, 150 + dy, [&](int x, int y, double, double) {
      if (x != lastX || y != lastY) ++positions;
      lastX = x;
      lastY = y;
    });
    const int n = std::max(std::abs(dx), std::abs(dy));
    EXPECT_GE(positions, n) << dx << " " << dy;  // truncation may stop one short
    EXPECT_LE(positions, n + 1) << dx << " " << dy;
  }
}

TEST(HorizonLine, HidesWhatLiesBetweenTheHorizons) {
  const FrameGeometry g = FrameGeometryFor(800, 400);
  Horizons h(g);
  EXPECT_EQ(WalkLine(h, 10, 100, 30, 100).calls, 42);
  EXPECT_EQ(WalkLine(h, 10, 100, 30, 100).calls, 0);     // the same line again
  EXPECT_EQ(WalkLine(h, 10, 90, 30, 90).calls, 21);      // above: the upper horizon
  EXPECT_EQ(WalkLine(h, 10, 110, 30, 110).calls, 21);    // below: the lower horizon
  EXPECT_EQ(WalkLine(h, 10, 95, 30, 105).calls, 0);      // between: hidden
  EXPECT_EQ(WalkLine(h, 25, 95, 40, 95).calls, 2 * 10);  // only the new columns 31..40
  EXPECT_EQ(h.Upper(20), 90);
  EXPECT_EQ(h.Lower(20), 110);
  // Columns outside the frame are not tested at all.
  EXPECT_EQ(WalkLine(h, -20, 10, -5, 10).calls, 0);
  EXPECT_EQ(WalkLine(h, g.width + 1, 10, g.width + 9, 10).calls, 0);
}

TEST(DrawFrame, DrawsTheMeshInBlueOnWhiteAndClearsTheWholeImage) {
  const FrameGeometry small = FrameGeometryFor(400, 200);
  PixelBuffer image(1000, 400, kMeshColour);  // stale everywhere
  DrawFrame(Chosen(4), small, 0, image);
  int blue = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.At(x, y);
      ASSERT_TRUE(c == kMeshColour || c == kBackgroundColour);
      if (c == kMeshColour) {
        ++blue;
        EXPECT_LE(x, small.width) << y;
      }
    }
  EXPECT_GT(blue, 100);
  // An empty field gives a white image.
  DrawFrame(DisplacementField(), small, 0, image);
  for (std::uint32_t c : image.pixels) ASSERT_EQ(c, kBackgroundColour);
}

TEST(FileNames, TakeThePlateOfTheField) {
  PlateParameters p = Grid(4);
  const DisplacementField flexible = DisplacementField::FromValues(p, std::vector<soil::Complex>(25));
  p.stiff = true;
  const DisplacementField stiff = DisplacementField::FromValues(p, std::vector<soil::Complex>(25));
  EXPECT_EQ(FilePrefix(flexible), "FennicF");
  EXPECT_EQ(FilePrefix(stiff), "FennicS");
  EXPECT_EQ(MovieFrameFileName(flexible, 0), "FennicF000.BMP");
  EXPECT_EQ(MovieFrameFileName(flexible, 7), "FennicF007.BMP");
  EXPECT_EQ(MovieFrameFileName(stiff, 95), "FennicS095.BMP");
}

}  // namespace
