/*
 * Computes the Rayleigh wave constants from Poisson's ratio. A fixed-point run yields the last two
 * iterates of x = (cs/cR)^2 - 1, and the velocity ratio, the slowness ratio and the pole factor
 * are formed from them. Each function but Eta2 runs the iteration afresh.
 */
#include "rayleigh.h"

#include <cmath>


namespace soil {

namespace {
// The iteration converges within a few hundred steps for every nu in
// 0 .. 0.5; the cap only guards against arguments outside that range.
constexpr int kIterationCap = 100000;
}  // namespace

double Eta2(double nu) { return (1.0 - 2.0 * nu) / ((1.0 - nu) * 2.0); }

namespace {

struct FixedPointRun {
  RayleighIterates iterates;
  int steps;
};

FixedPointRun RunFixedPoint(double nu) {
  // The run starts at (1 - nu)/8. For nu = 0.25 the first step gives 0.75 / (1.09375 * 8 *
  // 0.34375) = 0.2494; the fixed point lies near 0.183, so cR/cs is about 0.919.
  double x = (1.0 - nu) * 0.125;
  double e = x;
  double d = 1.0;
  const double tolerance = 1e-6 * 1e-6;
  const bool large = nu > 0.1;
  int n = 0;
  while (d > tolerance && n < kIterationCap) {
    e = x;
    // Both forms share the fixed point: squaring the second and setting x = e gives the first.
    if (large)
      x = (1.0 - nu) / ((e + 1.0) * 8.0 * (nu + e));
    else
      x = std::sqrt((1.0 - nu) / ((e + 1.0) * 8.0 * (nu / e + 1.0)));
    d = std::fabs(x - e);
    ++n;
  }
  return {{e, x}, n};
}

}  // namespace

RayleighIterates RayleighFixedPoint(double nu) { return RunFixedPoint(nu).iterates; }

double RayleighSlownessRatio(double nu) { return std::sqrt(1.0 + RunFixedPoint(nu).iterates.last); }

namespace detail {

RayleighIteration RayleighVelocityRatioIteration(double nu) {
  const FixedPointRun run = RunFixedPoint(nu);
  return {1.0 / std::sqrt(1.0 + run.iterates.previous), run.steps};
}

}  // namespace detail

double RayleighVelocityRatio(double nu) { return detail::RayleighVelocityRatioIteration(nu).ratio; }

double RayleighPoleFactor(double nu) {
  const double eta2 = Eta2(nu);
  const double r = 1.0 / RayleighVelocityRatio(nu);
  const double b = r * r;
  // b is (cs/cR)^2, which is 1 + x.
  return (1.0 - 4.0 * b + (1.0 - eta2) * 8.0 * b * b * b) / ((2.0 * b - 1.0) * b * (2.0 * b - 1.0));
}

}  // namespace soil
