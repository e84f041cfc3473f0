// Large-time approximations: static strip-load stress plus the Rayleigh pulse.
#include <gtest/gtest.h>

#include <cmath>

#include "rayleigh.h"
#include "stress_run.h"
#include "strip_approx.h"

namespace {

using namespace tavrel;

// Poisson's ratio at which every tabled value in this file was computed.
constexpr double kNu = 0.25;
const double kCR = soil::RayleighVelocityRatio(kNu);
const double kK = soil::RayleighPoleFactor(kNu);
// The approximations take nu, cR/cs and the pole factor in that order; both constants are derived
// from kNu, so changing kNu invalidates the table.
const RayleighMedium kMedium{kNu, kCR, kK};

// One point at depth z = 1: position x, time t and the expected Iso, Sxx, Szz and Sxz values
// there.
struct ApproxCase {
  double x, t;
  double iso, sxx, szz, sxz;
};

// z = 1, nu = 0.25.
const ApproxCase kCases[] = {
    {0, 0, -0.4079274606025223, -0.0689203453837256, -0.746934575821319, 0.0},
    {2, 0, -0.12489280280670831, -0.14593397058235844, -0.10385163503105818, -0.10037957044957022},
    {3, 20, -0.06922429341159221, -0.12085499676635417, -0.017593590056830245, -0.04498745683742219},
    {18.388033735242175, 20, 0.09018973816327533, 0.1090153465087963, 0.07136412981775436, -0.00020478071181574258},
};

// Relative tolerance of 1e-12; an expected zero (Sxz under the centre) must come out exactly zero.
void ExpectRelative(double got, double want, const char* what, double x, double t) {
  if (want == 0.0)
    EXPECT_EQ(got, 0.0) << what << " x=" << x << " t=" << t;
  else
    EXPECT_NEAR(got, want, 1e-12 * std::fabs(want)) << what << " x=" << x << " t=" << t;
}

TEST(StripApproximations, ReferenceValues) {
  // Ties the last table row to kCR: at t = 20 the Rayleigh pulse stands at x = cR t = 18.388.
  EXPECT_NEAR(kCR * 20, 18.388033735242175, 1e-13);
  for (const ApproxCase& c : kCases) {
    ExpectRelative(IsoApproximation(c.x, 1, c.t, kMedium), c.iso, "iso", c.x, c.t);
    ExpectRelative(SxxApproximation(c.x, 1, c.t, kMedium), c.sxx, "sxx", c.x, c.t);
    ExpectRelative(SzzApproximation(c.x, 1, c.t, kMedium), c.szz, "szz", c.x, c.t);
    ExpectRelative(SxzApproximation(c.x, 1, c.t, kMedium), c.sxz, "sxz", c.x, c.t);
  }
}

TEST(StripApproximations, FarFromThePulseTheStaticStressRemains) {
  // Far behind the pulse (it has run to x = 919 by t = 1000).
  for (double x : {0.0, 0.5, 3.0}) {
    // With cR = 0.919 the pulse is at x = 919 by t = 1000, so these points lie far behind it and
    // only the static part remains.
    const double z = 1.0, t = 1000.0;
    const double SA0 = StripAngle(x, 1, z);
    const double pi = 4 * std::atan(1.0);
    // T is the static (Sxx - Szz) / 2, so Sxx = T - angle and Szz = -T - angle; at x = 0, z = 1 it
    // is 1/pi, with angle 0.5, giving Sxx = -0.182 and Szz = -0.818.
    const double T = ((x + 1) * z / ((x + 1) * (x + 1) + z * z) - (x - 1) * z / ((x - 1) * (x - 1) + z * z)) / pi;
    const double sxz = (z * z / ((x + 1) * (x + 1) + z * z) - z * z / ((x - 1) * (x - 1) + z * z)) / pi;
    EXPECT_NEAR(IsoApproximation(x, z, t, kMedium), -SA0, 1e-6);
    EXPECT_NEAR(SxxApproximation(x, z, t, kMedium), T - SA0, 1e-6);
    EXPECT_NEAR(SzzApproximation(x, z, t, kMedium), -T - SA0, 1e-6);
    EXPECT_NEAR(SxzApproximation(x, z, t, kMedium), sxz, 1e-6);
  }
}

TEST(StripApproximations, DeviatoricIsFormedFromTheComponents) {
  for (double x : {0.0, 2.0, 16.388})
    for (double t : {0.0, 20.0}) {
      // EXPECT_EQ demands the same bits, so the approximation must form the Mohr radius from the
      // components in exactly this order of operations.
      const double sxx = SxxApproximation(x, 1, t, kMedium);
      const double szz = SzzApproximation(x, 1, t, kMedium);
      const double sxz = SxzApproximation(x, 1, t, kMedium);
      EXPECT_EQ(DeviatoricApproximation(x, 1, t, kMedium),
                std::sqrt(((szz - sxx) * 0.5) * ((szz - sxx) * 0.5) + sxz * sxz));
    }
  // Just behind the pulse at t = 20 the exact deviatoric stress is 0.0505;
  // the approximation formed from the components gives 0.0486.
  EXPECT_NEAR(DeviatoricApproximation(16.388, 1, 20, kMedium), 0.0486, 1e-4);
}

TEST(StripApproximations, ARunTakesTheRayleighConstantsOfItsNu) {
  // cR/cs and the pole factor at nu = 0.25 and nu = 0 (the Rayleigh root).
  struct Case {
    double nu, cRcs, poleFactor;
  };
  const Case cases[] = {{0.25, 0.9194016867621088, 2.309401076758644}, {0.0, 0.8740320488975836, 1.3819660112501684}};
  for (const Case& c : cases) {
    Params p;
    p.nu = c.nu;
    // Reset derives the Rayleigh constants from p.nu alone; the other parameters keep their
    // defaults.
    StressRun run(Component::S, 10);
    run.Reset(p);
    EXPECT_NEAR(run.medium().cRcs, c.cRcs, 1e-13) << c.nu;
    EXPECT_NEAR(run.medium().poleFactor, c.poleFactor, 1e-12) << c.nu;
  }
}

struct AngleCase {
  double x, z, value;
};

TEST(StripAngle, ValuesAndLimits) {
  // Values of (atan2(x + 1, z) - atan2(x - 1, z)) / pi; at z = 0 the limits
  // 1 inside the strip, 0 outside and 1/2 on its edges.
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
  // The z = 1e-12 rows check that points just below the surface reach the z = 0 limits: 1 inside
  // the strip, 0 outside.
  for (const auto& c : cases) EXPECT_NEAR(StripAngle(c.x, 1, c.z), c.value, 1e-11) << c.x << " " << c.z;
}

}  // namespace
