#include <gtest/gtest.h>

#include <cmath>

#include "rayleigh.h"

namespace {

struct RayleighCase {
  double nu, ratio, pole;
  int iterations;  // -1: not given
};

class RayleighTest : public ::testing::TestWithParam<RayleighCase> {};

TEST_P(RayleighTest, RatioAndPoleFactor) {
  const RayleighCase& c = GetParam();
  const double ratio = soil::RayleighVelocityRatio(c.nu);
  if (c.ratio > 0) {
    EXPECT_NEAR(ratio, c.ratio, 1e-15 * c.ratio);
  }
  if (c.iterations > 0) {
    EXPECT_EQ(soil::RayleighIterationsOfLastCall(), c.iterations);
  }
  if (c.pole > 0) {
    EXPECT_NEAR(soil::RayleighPoleFactor(c.nu), c.pole, 1e-13 * c.pole);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, RayleighTest,
                         ::testing::Values(RayleighCase{0.0, 0.8740320488975836, 1.3819660112501684, 14},
                                           RayleighCase{0.1, 0.8931060050250063, 1.664978740811149, 10},
                                           RayleighCase{0.25, 0.9194016867621088, 2.309401076758644, 49},
                                           RayleighCase{0.4999, 0.9553001989322941, 4.589739605715963, -1},
                                           RayleighCase{0.5, 0.9553125010258254, 4.591195485045794, 19},
                                           RayleighCase{0.12, 0, 0, 185}));

TEST(Rayleigh, ClosedFormsAtQuarterPoisson) {
  EXPECT_NEAR(soil::RayleighVelocityRatio(0.25), std::sqrt(2.0 - 2.0 / std::sqrt(3.0)), 1e-12);
  EXPECT_NEAR(soil::RayleighPoleFactor(0.25), 4.0 / std::sqrt(3.0), 1e-12);
}

TEST(Rayleigh, SlowBranchJustAboveTheSwitchIsContinuous) {
  const double v = soil::RayleighVelocityRatio(0.100001);
  EXPECT_EQ(soil::RayleighIterationsOfLastCall(), 318);
  EXPECT_NEAR(v, 0.8931061904, 1e-10);
  // Over the whole range the iteration stays far below its cap.
  for (double nu = 0.0; nu <= 0.5; nu += 0.0005) {
    const double r = soil::RayleighVelocityRatio(nu);
    EXPECT_LT(soil::RayleighIterationsOfLastCall(), 1000) << nu;
    EXPECT_TRUE(r > 0.874 && r < 0.956) << nu;
  }
}

struct AngleCase {
  double x, z, value;
};

TEST(StripAngle, ValuesAndLimits) {
  const AngleCase cases[] = {{0, 1, 0.5},
                             {1, 1, 0.35241638234956674},
                             {3, 1, 0.06960448727306401},
                             {0.3, 0.7, 0.5927735790777424},
                             {0.5, 0, 1.0},
                             {2, 0, 0.0},
                             {1, 0, 0.5},
                             {-1, 0, 0.5},
                             {0.5, 1e-12, 1.0},
                             {2, 1e-12, 0.0}};
  for (const auto& c : cases) EXPECT_NEAR(soil::StripAngle(c.x, 1, c.z), c.value, 1e-11) << c.x << " " << c.z;
}

}  // namespace
