#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "case_names.h"
#include "rayleigh.h"

namespace {

struct RayleighCase {
  double nu, ratio, pole;
  int iterations;
};

class RayleighTest : public ::testing::TestWithParam<RayleighCase> {};

TEST_P(RayleighTest, RatioPoleFactorAndSteps) {
  const RayleighCase& c = GetParam();
  const auto it = soil::detail::RayleighVelocityRatioIteration(c.nu);
  EXPECT_NEAR(soil::RayleighVelocityRatio(c.nu), c.ratio, 1e-15 * c.ratio);
  EXPECT_EQ(it.iterations, c.iterations);
  EXPECT_NEAR(soil::RayleighPoleFactor(c.nu), c.pole, 1e-13 * c.pole);
}

// Sixteen-digit values of this fixed-point iteration (returning the iterate
// before the last) and its step counts; the test below checks them against an
// independent root of the Rayleigh equation.
INSTANTIATE_TEST_SUITE_P(Values, RayleighTest,
                         ::testing::Values(RayleighCase{0.0, 0.8740320488975836, 1.3819660112501684, 14},
                                           RayleighCase{0.1, 0.8931060050250063, 1.664978740811149, 10},
                                           RayleighCase{0.25, 0.9194016867621088, 2.309401076758644, 49},
                                           RayleighCase{0.4999, 0.9553001989322941, 4.589739605715963, 19},
                                           RayleighCase{0.5, 0.9553125010258254, 4.591195485045794, 19}),
                         [](const auto& info) { return case_names::Name("nu", info.param.nu); });

TEST(Rayleigh, ClosedFormsAtQuarterPoisson) {
  EXPECT_NEAR(soil::RayleighVelocityRatio(0.25), std::sqrt(2.0 - 2.0 / std::sqrt(3.0)), 1e-12);
  EXPECT_NEAR(soil::RayleighPoleFactor(0.25), 4.0 / std::sqrt(3.0), 1e-12);
}

// The Rayleigh equation in xi = cR/cs: (2 - xi^2)^2 = 4 sqrt(1 - xi^2) sqrt(1 - eta2 xi^2),
// its root in (0.5, 1) found by bisection.
double RayleighRootByBisection(double nu) {
  const double eta2 = soil::Eta2(nu);
  auto f = [eta2](double xi) {
    const double q = 2.0 - xi * xi;
    return q * q - 4.0 * std::sqrt(1.0 - xi * xi) * std::sqrt(1.0 - eta2 * xi * xi);
  };
  double lo = 0.5, hi = 1.0;
  for (int k = 0; k < 100; ++k) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(Rayleigh, SolvesTheRayleighEquationWithBoundedSteps) {
  // Over the whole range of Poisson's ratio, including the slow first branch
  // just above nu = 0.1, the iteration stays within 318 steps and lands on
  // the root of the Rayleigh equation.
  int most = 0;
  for (int k = 0; k <= 1000; ++k) {
    const double nu = k * 0.0005;
    const auto it = soil::detail::RayleighVelocityRatioIteration(nu);
    EXPECT_LE(it.iterations, 318) << nu;
    EXPECT_NEAR(it.ratio, RayleighRootByBisection(nu), 1e-10) << nu;
    most = std::max(most, it.iterations);
  }
  EXPECT_GT(most, 300);  // the grid does reach the slow region
  for (const double nu : {std::nextafter(0.1, 1.0), 0.100001, 0.12}) {
    const auto it = soil::detail::RayleighVelocityRatioIteration(nu);
    EXPECT_LE(it.iterations, 318) << nu;
    EXPECT_NEAR(it.ratio, RayleighRootByBisection(nu), 1e-10) << nu;
  }
}

TEST(Rayleigh, SlowBranchJustAboveTheSwitch) {
  // Step counts of the first branch near its slowest point, and the value
  // continuous with the second branch at nu = 0.1 (0.8931060050).
  const auto slow = soil::detail::RayleighVelocityRatioIteration(0.100001);
  EXPECT_EQ(slow.iterations, 318);
  EXPECT_NEAR(slow.ratio, 0.8931061904, 1e-10);
  EXPECT_EQ(soil::detail::RayleighVelocityRatioIteration(0.12).iterations, 185);
}

TEST(Rayleigh, ArrivalTimeFromTheLastIterate) {
  // cs/cR to the digits of the point-load figure: the root of the Rayleigh
  // equation, within the iteration's tolerance of 1 / RayleighVelocityRatio;
  // the iterate before the last gives the ratio, the last the arrival time.
  const struct { double nu, h; } cases[] = {{0.25, 1.08766}, {0.5, 1.04678}, {0.0001, 1.14410}};
  for (const auto& c : cases) {
    const double h = soil::RayleighSlownessRatio(c.nu);
    EXPECT_NEAR(h, c.h, 5e-6) << c.nu;
    EXPECT_NEAR(h, 1.0 / RayleighRootByBisection(c.nu), 1e-10) << c.nu;
    const auto it = soil::RayleighFixedPoint(c.nu);
    EXPECT_EQ(h, std::sqrt(1.0 + it.last)) << c.nu;
    EXPECT_EQ(soil::RayleighVelocityRatio(c.nu), 1.0 / std::sqrt(1.0 + it.previous)) << c.nu;
    EXPECT_LE(std::fabs(it.last - it.previous), 1e-12) << c.nu;
  }
}

}  // namespace
