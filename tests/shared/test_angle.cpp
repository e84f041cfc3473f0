#include <gtest/gtest.h>

#include <cmath>

#include "angle.h"
#include "case_names.h"
#include "pi.h"

namespace {

struct AngleCase {
  double y, x;
  double angle;
};

class AngleZeroToPiTest : public ::testing::TestWithParam<AngleCase> {};

// Reference angles from atan2 folded into [0, pi) by hand.
TEST_P(AngleZeroToPiTest, ArgumentFoldedIntoZeroToPi) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(soil::AngleZeroToPi(c.y, c.x), c.angle, 1e-6) << c.y << ", " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Quadrants, AngleZeroToPiTest,
                         ::testing::Values(AngleCase{1, 2, 0.463648}, AngleCase{1, -2, 2.677945},
                                           AngleCase{-1, 2, 2.677945}, AngleCase{-1, -2, 0.463648},
                                           AngleCase{0, -1, 0.0}, AngleCase{0, 1, 0.0}, AngleCase{1, 0, soil::kPi / 2},
                                           AngleCase{-1, 0, soil::kPi / 2}, AngleCase{1, 1e-9, soil::kPi / 2 - 1e-9},
                                           AngleCase{1, -1e-9, soil::kPi / 2 + 1e-9},
                                           AngleCase{-1, 1e-9, soil::kPi / 2 + 1e-9}),
                         [](const auto& info) { return case_names::Name("y", info.param.y, "x", info.param.x); });

// Near the imaginary axis the first-order form pi/2 - x/y replaces atan(y/x),
// and both sides of the switch agree to far better than the test's 1e-6.
TEST(AngleZeroToPi, BothFormsMeetAtTheSwitch) {
  for (double x : {0.999999e-6, 1.000001e-6, -0.999999e-6, -1.000001e-6}) {
    const double expected = std::fmod(std::atan2(1.0, x) + soil::kPi, soil::kPi);
    EXPECT_NEAR(soil::AngleZeroToPi(1.0, x), expected, 1e-15) << x;
  }
  EXPECT_DOUBLE_EQ(soil::AngleZeroToPi(1, 1e-9), soil::kPi / 2 - 1e-9);
}

// A negative real number gives 0, not pi; (0, 0) is not a number.
TEST(AngleZeroToPi, RealAxisAndOrigin) {
  EXPECT_EQ(soil::AngleZeroToPi(0.0, -3.0), 0.0);
  EXPECT_TRUE(std::isnan(soil::AngleZeroToPi(0.0, 0.0)));
}

}  // namespace
