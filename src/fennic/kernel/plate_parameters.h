// The parameters of the vibrating plate on a damped elastic half space and
// the ranges a committed value is clamped to.
#pragma once

namespace fennic {

// Poisson's ratio.
inline constexpr double kNuMin = 0.0;
inline constexpr double kNuMax = 0.4999;
// kappa = omega a / cs, the dimensionless frequency of the load.
inline constexpr double kKappaMin = 1e-6;
inline constexpr double kKappaMax = 1e6;
// Damping ratio; at the upper bound the field is still finite and converged
// (far above it the integrand overflows).
inline constexpr double kZetaMin = 1e-6;
inline constexpr double kZetaMax = 1000.0;
// Mesh intervals per side, even.
inline constexpr int kGridMin = 4;
inline constexpr int kGridMax = 200;
// n, the integration effort (basis of the number of Simpson panels).
inline constexpr int kIntervalMin = 100;
inline constexpr int kIntervalMax = 1000000;
// Frames of one run.
inline constexpr int kStepMin = 1;
inline constexpr int kStepMax = 10000;

// Half side of the mesh square, in plate radii.
inline constexpr double kHalfExtent = 12.0;

// One computation of the field: nu, kappa and zeta as above, gridLines the
// mesh intervals per side (even), intervalCount the effort n, stiff the plate
// type (false: flexible plate under a uniform load; true: stiff plate).
// The defaults are those of the program's start-up.
struct PlateParameters {
  double nu = 0.0;
  double kappa = 1.0;
  double zeta = 0.01;
  int gridLines = 120;
  int intervalCount = 1000;
  bool stiff = false;
};

// The parameters with every value clamped to its range as a commit does
// (a value that is not at least the lower bound, NaN included, becomes the
// lower bound; the grid is then made even by integer halving).
PlateParameters Clamped(PlateParameters p);

}  // namespace fennic
