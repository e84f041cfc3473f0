// Geometry, colours, legend, pixel mappings and timer of the moving colour
// fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "case_names.h"
#include "colour_field.h"
#include "moving_load.h"

namespace {

using dromvel::FieldKind;
using dromvel::Rgb;

// Window size and the geometry expected for it; in both cases r is the width less twice q (1000 -
// 2·50 = 900, 640 - 2·32 = 576).
struct GeometryCase {
  int width, height;
  dromvel::FieldGeometry expected;
};

class FieldGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

// Panels 50 + 159 high: the input panel ends at 209.
TEST_P(FieldGeometryTest, AtTheWindowLimits) {
  const GeometryCase& c = GetParam();
  const dromvel::FieldGeometry g = dromvel::ColourFieldGeometry(c.width, c.height, 209);
  EXPECT_EQ(g.q, c.expected.q);
  EXPECT_EQ(g.top, c.expected.top);
  EXPECT_EQ(g.r, c.expected.r);
  EXPECT_EQ(g.h, c.expected.h);
  EXPECT_EQ(g.bottom, c.expected.bottom);
  // Checked apart from the expected values, so a wrong row in the table still has to keep bottom =
  // top + h, e.g. 219 + 551 = 770.
  EXPECT_EQ(g.bottom, g.top + g.h);
}

// Each case is named from its width and height, as in 1000 by 800.
INSTANTIATE_TEST_SUITE_P(Sizes, FieldGeometryTest,
                         ::testing::Values(GeometryCase{1000, 800, {50, 219, 900, 551, 770}},
                                           GeometryCase{640, 520, {32, 219, 576, 271, 490}}),
                         [](const auto& info) { return case_names::Name(info.param.width, "by", info.param.height); });

struct ColourCase {
  double q;  // 50 value / ref
  std::optional<Rgb> colour;
};

class ColourMap : public ::testing::TestWithParam<ColourCase> {};

// Truncation toward zero of q, the tables within +-50, saturation beyond,
// nothing for a value that is not a number.
TEST_P(ColourMap, IndexTruncatedTowardZero) {
  const ColourCase& c = GetParam();
  // With the reference fixed at 50, 50·value/ref equals q, so q is the colour index before
  // truncation: 0.99 gives index 0, yellow {250, 250, 0}; -1.0 gives -1, NegativeColor(1) = {245,
  // 245, 5}; 51 passes the table and saturates to {255, 0, 0}.
  EXPECT_EQ(dromvel::FieldColour(c.q, 50.0), c.colour) << c.q;
}

// Shared by ColourMap, where NaN and both infinities give no colour, and by AnimationInterval,
// where NaN gives 1000 ms.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Indices, ColourMap,
                         ::testing::Values(ColourCase{0.0, Rgb{250, 250, 0}}, ColourCase{0.99, Rgb{250, 250, 0}},
                                           ColourCase{-0.99, Rgb{250, 250, 0}}, ColourCase{1.0, Rgb{250, 245, 0}},
                                           ColourCase{-1.0, Rgb{245, 245, 5}}, ColourCase{50.0, Rgb{250, 0, 0}},
                                           ColourCase{-50.0, Rgb{0, 0, 250}}, ColourCase{50.99, Rgb{250, 0, 0}},
                                           ColourCase{-50.99, Rgb{0, 0, 250}}, ColourCase{51.0, Rgb{255, 0, 0}},
                                           ColourCase{-51.0, Rgb{0, 0, 255}}, ColourCase{1e300, Rgb{255, 0, 0}},
                                           ColourCase{-1e300, Rgb{0, 0, 255}}, ColourCase{kNaN, std::nullopt},
                                           ColourCase{kInf, std::nullopt}, ColourCase{-kInf, std::nullopt}),
                         [](const auto& info) { return case_names::Name("q", info.param.q); });

// A value equal to the reference is a quotient of 1, index 50, so it takes PositiveColor(50)
// rather than the brighter saturation colour.
TEST(ColourMap, PlusRefIsTheLastTableColourNotTheSaturation) {
  const double ref = dromvel::FieldReference(FieldKind::Displacement, 900);
  EXPECT_EQ(dromvel::FieldColour(ref, ref), (Rgb{250, 0, 0}));
  EXPECT_EQ(dromvel::FieldColour(-ref, ref), (Rgb{0, 0, 250}));
  // A quotient beyond every int is clamped before the truncation.
  EXPECT_EQ(dromvel::FieldColour(1e300, 1e-300), std::optional<Rgb>(Rgb{255, 0, 0}));
}

TEST(ColourTables, YellowToRedAndYellowToBlue) {
  for (int k = 0; k <= 50; ++k) {
    // Both tables step by 5 per index, so index 50 ends at pure red {250, 0, 0} and pure blue {0,
    // 0, 250}.
    EXPECT_EQ(dromvel::PositiveColor(k), (Rgb{250, 250 - 5 * k, 0}));
    EXPECT_EQ(dromvel::NegativeColor(k), (Rgb{250 - 5 * k, 250 - 5 * k, 5 * k}));
  }
  // Index 3 is {250, 235, 0}; Packed puts red in the high byte, 0xFA = 250 and 0xEB = 235.
  EXPECT_EQ(dromvel::PositiveColor(3).Packed(), 0xFAEB00u);
}

// The bands tile the bar without gaps; the legend of the last column has
// bands 0 .. 49, so colour 50 never shows.
TEST(Legend, BandsTileTheBar) {
  // The two field widths of the geometry cases.
  for (int r : {576, 900}) {
    EXPECT_EQ(dromvel::LegendBand(0, r).left, 0);
    for (int e = 1; e < 50; ++e) EXPECT_EQ(dromvel::LegendBand(e, r).left, dromvel::LegendBand(e - 1, r).right);
    EXPECT_EQ(dromvel::LegendBand(49, r).right, r);
    EXPECT_EQ(dromvel::LegendBand(7, r).top, 0);
    EXPECT_EQ(dromvel::LegendBand(7, r).bottom, 5);
    EXPECT_EQ(dromvel::LegendBandsUpTo(0, r), 0);
    EXPECT_EQ(dromvel::LegendBandsUpTo(2 * r - 1, r), 49);
  }
  // At r = 900 each of the 50 bands is 900/50 = 18 pixels wide.
  EXPECT_EQ(dromvel::LegendBand(1, 900).left, 18);
}

struct IntervalCase {
  double vc;
  int ms;
};

class AnimationInterval : public ::testing::TestWithParam<IntervalCase> {};

// For example v/c 2 gives 10/2 = 5 ms, 10/3 gives 3, v/c 0.005 gives 2000 and is held at 1000,
// 10.5 gives 0.95 and is raised to 1.
TEST_P(AnimationInterval, TenOverVelocityHeldWithinOneToThousandMs) {
  EXPECT_EQ(dromvel::AnimationIntervalMs(GetParam().vc), GetParam().ms) << GetParam().vc;
}

INSTANTIATE_TEST_SUITE_P(Velocities, AnimationInterval,
                         ::testing::Values(IntervalCase{2, 5}, IntervalCase{0.5, 20}, IntervalCase{0.005, 1000},
                                           IntervalCase{10, 1}, IntervalCase{10.5, 1}, IntervalCase{1e6, 1},
                                           IntervalCase{1e-6, 1000}, IntervalCase{3, 3}, IntervalCase{1e-310, 1000},
                                           IntervalCase{1e300, 1}, IntervalCase{kNaN, 1000}),
                         [](const auto& info) { return case_names::Name("vc", info.param.vc); });

// w: the picture spans x/l from -0.2 to 0.2 at the same scale in depth;
// Szz: one unit per pixel. Real divisions.
TEST(PixelMapping, BothFields) {
  // The 1800 columns span 0.4, so 4500 pixels per unit: column c maps to (c - 900)/4500 and row k
  // to depth (k - 20)/4500, e.g. column 1799 to 899/4500 and row 550 to 530/4500.
  const dromvel::Point w = dromvel::PixelToPoint(FieldKind::Displacement, 0, 21, 900);
  EXPECT_DOUBLE_EQ(w.x, -0.2);
  EXPECT_DOUBLE_EQ(w.z, 1.0 / 4500);
  const dromvel::Point w2 = dromvel::PixelToPoint(FieldKind::Displacement, 1799, 550, 900);
  EXPECT_DOUBLE_EQ(w2.x, 899.0 / 4500);
  EXPECT_DOUBLE_EQ(w2.z, 530.0 / 4500);
  // For the stress the same pixel is one unit, x = c - 900 and z = k - 20.
  const dromvel::Point s = dromvel::PixelToPoint(FieldKind::Stress, 0, 21, 900);
  EXPECT_EQ(s.x, -900.0);
  EXPECT_EQ(s.z, 1.0);
}

TEST(Reference, DisplacementAndStress) {
  // Five times w at (-0.1, 0.1) for a slow load, nu 0, zeta 0.001: the
  // Fourier-transform solution (fourier_solution.h) gives 5 x 0.67029153.
  EXPECT_NEAR(dromvel::FieldReference(FieldKind::Displacement, 900), 3.351458, 1e-6);
  EXPECT_NEAR(dromvel::FieldReference(FieldKind::Displacement, 576), 3.351458, 1e-6);
  // These equal 1/18 and 1/11, the reciprocals of r/50 with the fraction dropped (900/50 = 18,
  // 576/50 = 11.52).
  EXPECT_EQ(dromvel::FieldReference(FieldKind::Stress, 900), 1.0 / 18);
  EXPECT_EQ(dromvel::FieldReference(FieldKind::Stress, 576), 1.0 / 11);
}

// A column holds the values at its pixels, rows 21 .. h - 1, and their colours.
TEST(FieldColumn, ValuesAndColoursOfThePixels) {
  // Nu 0, zeta 0.01 and v/c 2, a load faster than the shear wave.
  const dromvel::MovingLoad load(0.0, 0.01, 2.0);
  const int r = 900, h = 551;
  for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
    const double ref = dromvel::FieldReference(kind, r);
    // Both edges of the field and the columns on either side of the load at 900.
    for (int c : {0, 450, 899, 900, 901, 1799}) {
      // One slot more than the 530 rows 21 to 550, filled with a marker that must survive, so a
      // write past the column shows.
      std::vector<double> values(h - 21 + 1, -12345.0);
      std::vector<std::uint32_t> colours(h - 21);
      dromvel::FieldColumn(load, kind, c, r, h, values.data());
      dromvel::FieldColumnColours(load, kind, c, r, h, ref, colours.data());
      EXPECT_EQ(values.back(), -12345.0);  // 530 values, no more
      for (int k = 21; k < h; ++k) {
        const dromvel::Point pt = dromvel::PixelToPoint(kind, c, k, r);
        const double v = kind == FieldKind::Displacement ? load.W(pt.x, pt.z) : load.Szz(pt.x, pt.z);
        // Exact equality: the column must give the bits of the one-point evaluation at the same
        // mapped point, and its colour that of FieldColour on that value.
        ASSERT_EQ(values[k - 21], v) << c << " " << k;
        ASSERT_EQ(colours[k - 21], dromvel::FieldColour(v, ref)->Packed()) << c << " " << k;
      }
    }
  }
}

}  // namespace
