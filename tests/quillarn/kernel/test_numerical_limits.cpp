// The numerical poroelastic column at the far end of its row: a tortuosity
// up to the largest double, the run against the run of the undrained
// mixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "numerical_column.h"

namespace {

// The finite-difference scheme of a single phase, the undrained mixture of
// density rho in which the fluid moves with the solid: velocity u, pore
// pressure p and effective stress s on the same grid and steps as the run,
//   u_j -= ((s_j - s_j-1) + alpha (p_j - p_j-1)) dt / (rho dx),
//   p_j -= alpha (u_j+1 - u_j) dt / (S dx),   s_j -= (u_j+1 - u_j) dt / (mv dx),
// the top loaded as in the run (p_0 over its ramp, s_0 = (1 - alpha) p_0).
std::vector<double> UndrainedRecord(const quillarn::Params& p, double dt) {
  const soil::PoroelasticConstants c = quillarn::Constants(p);
  const double dx = quillarn::kGridSpacing;
  const int sensor = static_cast<int>(quillarn::SensorIndex(p));
  std::vector<double> u(quillarn::kNodes, 0.0), pr(quillarn::kNodes, 0.0), sg(quillarn::kNodes, 0.0);
  std::vector<double> record(quillarn::kNodes, 0.0);
  for (int i = 1; i <= quillarn::kSteps; ++i) {
    pr[0] = i <= quillarn::kRampSteps ? 0.02 * i : 1.0;
    sg[0] = (1.0 - p.alpha) * pr[0];
    for (int j = 1; j <= i; ++j)
      u[size_t(j)] -= ((sg[size_t(j)] - sg[size_t(j - 1)]) + p.alpha * (pr[size_t(j)] - pr[size_t(j - 1)])) * dt /
                      (c.rho * dx);
    for (int j = 1; j < i; ++j) {
      const double du = u[size_t(j + 1)] - u[size_t(j)];
      pr[size_t(j)] -= p.alpha * du * dt / (c.S * dx);
      sg[size_t(j)] -= du * dt / (c.mv * dx);
    }
    record[size_t(i)] = pr[size_t(sensor)];
  }
  return record;
}

}  // namespace

// A tortuosity so large that the fluid cannot move relative to the solid:
// from a = 1e12 to the largest double, through the change of form at 2^64,
// the run is the finite-difference run of the undrained mixture on the same
// grid and steps, step for step.
TEST(NumericalColumnLimits, HugeTortuosityIsTheUndrainedMixture) {
  struct Soil {
    const char* what;
    double rhoS, alpha, x;
  };
  const Soil soils[] = {{"defaults", 2650, 1.0, 0.2}, {"alpha 0.6", 2650, 0.6, 0.3}, {"rhoS 1", 1.0, 1.0, 0.2}};
  for (const Soil& s : soils) {
    quillarn::Params p;
    p.rhoS = s.rhoS;
    p.alpha = s.alpha;
    p.x = s.x;
    for (double a : {1e12, 1e19, 18446744073709551616.0, 1.0000001 * 18446744073709551616.0, 1e30, 1e300,
                     std::numeric_limits<double>::max()}) {
      p.a = a;
      const auto run = quillarn::FiniteRun(p);
      ASSERT_TRUE(run.has_value()) << s.what << " a " << a;
      const std::vector<double> ref = UndrainedRecord(p, run->timeStep);
      double largest = 0;
      for (int i = 0; i <= quillarn::kSteps; ++i) {
        ASSERT_NEAR(run->record[size_t(i)], ref[size_t(i)], 1e-9) << s.what << " a " << a << " step " << i;
        largest = std::max(largest, std::fabs(ref[size_t(i)]));
      }
      EXPECT_GT(largest, 0.3) << s.what;  // the wave has reached the sensor
    }
  }
}

// A tortuosity that leaves the fluid no motion of its own relative to the
// solid: from a = 1e30 to the largest double the run is the same and stays
// at T (or at its end) at the undrained plateau alpha mv / (S + alpha^2 mv).
TEST(NumericalColumnLimits, TortuosityUpToTheLargestDoubleKeepsTheUndrainedLimit) {
  struct Soil {
    const char* what;
    double rhoS, alpha;
  };
  const Soil soils[] = {{"defaults", 2650, 1.0}, {"alpha 0.6", 2650, 0.6}, {"rhoS 1", 1.0, 1.0}};
  for (const Soil& s : soils) {
    quillarn::Params p;
    p.rhoS = s.rhoS;
    p.alpha = s.alpha;
    p.a = 1e300;
    const quillarn::Run at300 = quillarn::RunColumn(p);
    const soil::PoroelasticConstants c = quillarn::Constants(p);
    const double plateau = s.alpha * c.mv / (c.S + s.alpha * s.alpha * c.mv);
    for (double a : {1e30, 1e150, 1e300, 1e308, std::numeric_limits<double>::max()}) {
      p.a = a;
      const auto run = quillarn::FiniteRun(p);
      ASSERT_TRUE(run.has_value()) << s.what << " a " << a;
      for (int i = 0; i <= quillarn::kSteps; ++i)
        ASSERT_NEAR(run->record[size_t(i)], at300.record[size_t(i)], 1e-12) << s.what << " a " << a << " step " << i;
      // The record at T, or at its last step where the run ends before T.
      const double last = std::min(std::trunc(p.T / run->timeStep), double(quillarn::kSteps));
      const double atT = run->record[size_t(last)];
      EXPECT_NEAR(atT, plateau, 1e-3) << s.what << " a " << a;
    }
  }
}
