// Rayleigh wave constants of an elastic medium.
#pragma once

namespace soil {

// Squared ratio of shear to compression wave velocity, (1 - 2 nu) / ((1 - nu) 2).
double Eta2(double nu);

// Ratio cR/cs of Rayleigh to shear wave velocity for Poisson's ratio nu
// (0 <= nu <= 0.5), by fixed-point iteration on x = (cs/cR)^2 - 1.
double RayleighVelocityRatio(double nu);

// The two last iterates of that fixed-point iteration on x = (cs/cR)^2 - 1:
// RayleighVelocityRatio is 1 / sqrt(1 + previous); the arrival time of the
// Rayleigh wave in units of r/cs is sqrt(1 + last).
struct RayleighIterates {
  double previous;
  double last;
};
RayleighIterates RayleighFixedPoint(double nu);

// cs/cR = sqrt(1 + last iterate): the Rayleigh arrival time in units of r/cs.
double RayleighSlownessRatio(double nu);

namespace detail {
struct RayleighIteration {
  double ratio;    // cR/cs, the value RayleighVelocityRatio returns
  int iterations;  // fixed-point steps until successive iterates agree to 1e-12
};
// RayleighVelocityRatio together with the number of steps it took.
RayleighIteration RayleighVelocityRatioIteration(double nu);
}  // namespace detail

// Coefficient of the Rayleigh pole used by the large-time approximations.
double RayleighPoleFactor(double nu);

}  // namespace soil
