// The exact line-load stresses against their wave terms evaluated in
// quadruple precision (line_load_reference.h). Built where the compiler has
// quadruple precision (soil_quad_reference).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "line_load.h"
#include "line_load_reference.h"
#include "rayleigh.h"

namespace {

using namespace kestrun;

// Against the same wave terms evaluated in quadruple precision from the same
// double arguments, over the whole range of times and Poisson's ratios. What
// remains is the rounding of double arithmetic: at most a few tens of units of
// 1e-16 of the largest single wave term (the most where the slowness path runs
// close to the real axis), enlarged near a wave front by the conditioning of
// s = sqrt(tau^2 - c^-2 r2), whose argument carries the rounding of tau^2.
// The plain sum A^2 + 4 p^2 a b for the Rayleigh function would miss this by
// a factor of about tau^2 at large times.
TEST(KestrunExactPrecision, AgreesWithQuadruplePrecision) {
  std::vector<double> taus;
  for (double t = 0.05; t <= 1000.0; t *= 1.09) taus.push_back(t);
  taus.push_back(1000.0);
  double worst = 0.0, worstLarge = 0.0;
  for (double nu : {0.0, 0.1, 0.25, 0.33, 0.4, 0.5}) {
    const double eta2 = soil::Eta2(nu);
    for (double xi : {0.0, 0.3, 0.75, 1.0, 2.2, 3.0, 7.5, 20.0, 50.0}) {
      const double r2 = xi * xi + 1.0;
      for (double tau : taus) {
        const kestrun_test::QuadStress q = kestrun_test::QuadExact(xi, tau, eta2);
        const double t2 = tau * tau;
        const double cond = 1.0 + t2 / std::fabs(t2 - eta2 * r2) + t2 / std::fabs(t2 - r2);
        const double floor = 1e-16 * static_cast<double>(q.largestTerm) * cond;
        const double got[] = {SzzExact(xi, tau, nu), SxxExact(xi, tau, nu), SxzExact(xi, tau, nu),
                              IsoExact(xi, tau, nu)};
        const double want[] = {static_cast<double>(q.szz), static_cast<double>(q.sxx), static_cast<double>(q.sxz),
                               static_cast<double>(q.szz + q.sxx)};
        for (int k = 0; k < 4; ++k) {
          const double err = std::fabs(got[k] - want[k]);
          ASSERT_LE(err, 64.0 * floor + 1e-300) << "component " << k << " nu " << nu << " xi " << xi << " tau " << tau;
          if (floor > 0.0) worst = std::fmax(worst, err / floor);
          if (tau > 100.0) worstLarge = std::fmax(worstLarge, err);
        }
      }
    }
  }
  RecordProperty("worst_error_in_rounding_units", std::to_string(worst));
  EXPECT_LT(worstLarge, 1e-8);  // absolute, for tau > 100 (the terms reach 1.5e6)
}

}  // namespace
