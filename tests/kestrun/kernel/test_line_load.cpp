#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "case_names.h"
#include "line_load.h"
#include "pi.h"
#include "rayleigh.h"

namespace {

using namespace kestrun;
using soil::kPi;

// ---------------------------------------------------------------- exact values

struct ExactCase {
  const char* what;
  double nu, xi, tau;
  double szz, sxx, sxz;
  double tol;
};

std::ostream& operator<<(std::ostream& os, const ExactCase& c) { return os << c.what; }

class KestrunExactValues : public ::testing::TestWithParam<ExactCase> {};

TEST_P(KestrunExactValues, ThreeComponents) {
  const ExactCase& c = GetParam();
  EXPECT_NEAR(SzzExact(c.xi, c.tau, c.nu), c.szz, c.tol) << c.what;
  EXPECT_NEAR(SxxExact(c.xi, c.tau, c.nu), c.sxx, c.tol) << c.what;
  EXPECT_NEAR(SxzExact(c.xi, c.tau, c.nu), c.sxz, c.tol) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Reference, KestrunExactValues,
    ::testing::Values(
        // Compression and shear wave passed, no head wave (four decimals).
        ExactCase{"xi 1, tau 1.5", 0.25, 1.0, 1.5, -0.5707, 0.2104, -0.4647, 5e-5},
        // Close to the static values long after all waves passed.
        ExactCase{"xi 1, tau 400", 0.25, 1.0, 400.0, -0.2500, -0.2500, -0.2500, 5e-5},
        // Inside the head-wave window (compression and head wave, shear wave
        // not yet arrived): the head-wave terms carry no factor eta.
        ExactCase{"head wave nu 0.25, xi 3", 0.25, 3.0, 2.9, 0.095866, -0.013655, 0.206271, 1e-5},
        ExactCase{"head wave nu 0.4, xi 2", 0.4, 2.0, 1.9, 0.347790, -0.410190, 0.016276, 1e-5},
        ExactCase{"head wave nu 0.25, xi 2", 0.25, 2.0, 2.037415, 0.304510, -0.316347, 0.165182, 1e-5},
        ExactCase{"head wave nu 0.4, xi 3", 0.4, 3.0, 2.393781, 0.155421, -0.169481, 0.011605, 1e-5}),
    [](const auto& info) { return case_names::Words(info.param.what); });

TEST(KestrunIsoExact, ReferenceValues) {
  EXPECT_NEAR(IsoExact(1.0, 1.5, 0.25), -0.3602, 5e-5);
  EXPECT_NEAR(IsoExact(1.0, 400.0, 0.25), -0.5000, 5e-5);
}

// The isotropic stress is written with the other branch of the square roots
// and without the shear and head waves (which carry no change of volume); in
// its scale it is the sum of the two normal stresses.
TEST(KestrunIsoExact, IsSumOfNormalStresses) {
  for (double nu : {0.0, 0.1, 0.25, 0.4, 0.5}) {
    for (double xi = 0.0; xi <= 6.0; xi += 0.37) {
      for (double tau = 0.05; tau <= 9.0; tau += 0.113) {
        const PlaneStress s = PlaneStressExact(xi, tau, nu);
        const double sum = s.sxx + s.szz;
        const double scale = std::fabs(s.sxx) + std::fabs(s.szz) + 1.0;
        EXPECT_NEAR(IsoExact(xi, tau, nu), sum, 1e-12 * scale) << "nu " << nu << " xi " << xi << " tau " << tau;
      }
    }
  }
}

// The combined evaluation and the maximum shear stress reuse the wave terms of
// the single functions; each member must come out bit for bit the same, also
// at large times where the Rayleigh function is taken in its rational form.
TEST(KestrunPlaneStress, MembersAreTheSingleFunctionsBitForBit) {
  for (double nu : {0.0, 0.25, 0.5}) {
    for (double xi = 0.0; xi <= 5.0; xi += 0.25) {
      for (double tau : {0.0, 0.3, 0.77, 1.2, 2.1, 3.3, 4.9, 7.0, 12.5, 60.0, 999.0}) {
        const PlaneStress s = PlaneStressExact(xi, tau, nu);
        ASSERT_EQ(s.szz, SzzExact(xi, tau, nu)) << nu << " " << xi << " " << tau;
        ASSERT_EQ(s.sxx, SxxExact(xi, tau, nu)) << nu << " " << xi << " " << tau;
        ASSERT_EQ(s.sxz, SxzExact(xi, tau, nu)) << nu << " " << xi << " " << tau;
        const double d = (s.sxx - s.szz) * 0.5;
        ASSERT_EQ(MaxShearExact(xi, tau, nu), std::sqrt(d * d + s.sxz * s.sxz)) << nu << " " << xi << " " << tau;
      }
    }
  }
}

// A row evaluates a wave only in the blocks of points it has reached; with
// the abscissae in no particular order and a length that fills neither a
// block nor a vector, every value is still the single function's.
TEST(KestrunRows, AnyOrderAnyLengthGivesTheSingleFunctions) {
  std::vector<double> xi;
  for (int i = 0; i < 131; ++i) xi.push_back(std::fmod(i * 37.0, 131.0) * 0.4);  // 0 .. 52 scrambled
  std::vector<double> out(xi.size());
  const Component all[] = {Component::Szz, Component::Sxx, Component::Sxz, Component::S, Component::T};
  double (*const exact[])(double, double, double) = {SzzExact, SxxExact, SxzExact, IsoExact, MaxShearExact};
  double (*const approx[])(double, double, const RayleighMedium&) = {SzzApproximation, SxxApproximation,
                                                                     SxzApproximation, IsoApproximation,
                                                                     MaxShearApproximation};
  for (double nu : {0.0, 0.25, 0.5}) {
    const double cR = soil::RayleighVelocityRatio(nu), c1 = soil::RayleighPoleFactor(nu);
    for (double tau : {0.4, 3.0, 9.7, 25.0, 700.0}) {
      for (int k = 0; k < 5; ++k) {
        ExactRow(all[k], xi, tau, nu, out);
        for (std::size_t i = 0; i < xi.size(); ++i)
          ASSERT_EQ(out[i], exact[k](xi[i], tau, nu)) << k << " nu " << nu << " tau " << tau << " xi " << xi[i];
        ApproximationRow(all[k], xi, tau, {nu, cR, c1}, out);
        for (std::size_t i = 0; i < xi.size(); ++i)
          ASSERT_EQ(out[i], approx[k](xi[i], tau, {nu, cR, c1}))
              << k << " nu " << nu << " tau " << tau << " xi " << xi[i];
      }
    }
  }
  // A shorter output span bounds the row.
  std::vector<double> three(3, -7.0);
  ExactRow(Component::Szz, xi, 3.0, 0.25, std::span<double>(three).first(2));
  EXPECT_EQ(three[1], SzzExact(xi[1], 3.0, 0.25));
  EXPECT_EQ(three[2], -7.0);
}

// ------------------------------------------------------------------ arrivals

double CompressionArrival(double xi, double nu) { return std::sqrt(soil::Eta2(nu) * (xi * xi + 1.0)); }

// Before the compression wave arrives, and at the arrival itself (the largest
// double whose square does not exceed eta2 r2), every function gives exactly 0.
TEST(KestrunArrival, ZeroUpToTheCompressionFront) {
  for (double nu : {0.0, 0.25, 0.4, 0.5}) {
    for (double xi : {0.0, 0.5, 1.0, 3.0, 17.0}) {
      const double eta2r2 = soil::Eta2(nu) * (xi * xi + 1.0);
      double front = CompressionArrival(xi, nu);
      while (front * front > eta2r2) front = std::nextafter(front, 0.0);
      for (double tau : {0.0, 0.5 * front, front}) {
        EXPECT_EQ(SzzExact(xi, tau, nu), 0.0) << nu << " " << xi << " " << tau;
        EXPECT_EQ(SxxExact(xi, tau, nu), 0.0) << nu << " " << xi << " " << tau;
        EXPECT_EQ(SxzExact(xi, tau, nu), 0.0) << nu << " " << xi << " " << tau;
        EXPECT_EQ(IsoExact(xi, tau, nu), 0.0) << nu << " " << xi << " " << tau;
      }
      if (nu < 0.5) {
        const double after = std::nextafter(std::nextafter(front, 1e9), 1e9);
        EXPECT_NE(IsoExact(xi, after, nu), 0.0) << nu << " " << xi;
      }
    }
  }
  EXPECT_EQ(SzzExact(1.0, 0.8, 0.25), 0.0);  // arrival at 0.8165
  EXPECT_EQ(IsoExact(1.0, 0.8, 0.25), 0.0);
}

// The head-wave term starts from zero at its arrival: the stresses just
// before and just after differ only by the smooth growth of the other terms.
TEST(KestrunArrival, HeadWaveStartsContinuously) {
  const double nu = 0.25, xi = 3.0;
  const double eta2 = soil::Eta2(nu);
  const double arrival = xi * std::sqrt(eta2) + std::sqrt(1.0 - eta2);
  EXPECT_NEAR(arrival, 2.5485, 5e-5);
  const PlaneStress before = PlaneStressExact(xi, arrival - 1e-9, nu);
  const PlaneStress after = PlaneStressExact(xi, arrival + 1e-9, nu);
  EXPECT_NEAR(before.szz, after.szz, 1e-3);
  EXPECT_NEAR(before.sxx, after.sxx, 1e-3);
  EXPECT_NEAR(before.sxz, after.sxz, 1e-3);
}

// Rounding at the fronts: just after the head-wave arrival P2 - eta2 can be a
// tiny negative number, and r2 - tau^2 can vanish at the shear arrival. A sweep
// of a few ulps around every front of every abscissa of a frame stays finite.
TEST(KestrunArrival, FiniteAroundEveryFront) {
  for (double nu : {0.0, 0.1, 0.25, 0.4, 0.5}) {
    const double eta2 = soil::Eta2(nu);
    for (int i = 0; i <= 1000; ++i) {
      const double xi = i * 50.0 / 1000;
      const double fronts[] = {CompressionArrival(xi, nu), xi * std::sqrt(eta2) + std::sqrt(1.0 - eta2),
                               std::sqrt(xi * xi + 1.0)};
      for (double front : fronts) {
        double tau = front;
        for (int k = 0; k < 20; ++k) tau = std::nextafter(tau, 0.0);
        for (int k = 0; k < 40; ++k, tau = std::nextafter(tau, 1e9)) {
          const PlaneStress s = PlaneStressExact(xi, tau, nu);
          const double iso = IsoExact(xi, tau, nu);
          ASSERT_TRUE(std::isfinite(s.szz) && std::isfinite(s.sxx) && std::isfinite(s.sxz) && std::isfinite(iso))
              << "nu " << nu << " xi " << xi << " tau " << tau;
        }
      }
    }
  }
  // A point where rounding puts ph^2 below eta2 just after the head-wave
  // arrival.
  const double eta2 = soil::Eta2(0.25);
  const double arrival = 3.65 * std::sqrt(eta2) + std::sqrt(1.0 - eta2);
  double tau = arrival;
  for (int k = 0; k < 4; ++k, tau = std::nextafter(tau, 1e9)) {
    EXPECT_TRUE(std::isfinite(SzzExact(3.65, tau, 0.25))) << tau;
  }
}

// ---------------------------------------------------------------- static values

// Flamant's solution in polar form: a purely radial stress
// sigma_rr = -2F cos(theta)/(pi r), theta measured from the vertical.
struct Flamant {
  double szz, sxx, sxz, iso, dev;
  explicit Flamant(double xi) {
    const double z = 1.0, F = 1.0, x = xi * z;
    const double r = std::hypot(x, z), theta = std::atan2(x, z);
    const double srr = -2.0 * F * std::cos(theta) / (kPi * r);
    const double scale = kPi * z / (2.0 * F);
    szz = srr * std::cos(theta) * std::cos(theta) * scale;
    sxx = srr * std::sin(theta) * std::sin(theta) * scale;
    sxz = srr * std::sin(theta) * std::cos(theta) * scale;
    iso = 0.5 * srr * kPi * z / F;
    dev = 0.5 * std::fabs(srr) * scale;  // radius of Mohr's circle of a uniaxial stress
  }
};

TEST(KestrunStatic, AgreesWithFlamant) {
  for (double xi : {0.0, 0.1, 0.5, 1.0, 2.0, 3.7, 10.0, 50.0}) {
    const Flamant f(xi);
    const double tol = 1e-15;
    EXPECT_NEAR(SzzStatic(xi), f.szz, tol) << xi;
    EXPECT_NEAR(SxxStatic(xi), f.sxx, tol) << xi;
    EXPECT_NEAR(SxzStatic(xi), f.sxz, tol) << xi;
    EXPECT_NEAR(IsoStatic(xi), f.iso, tol) << xi;
    EXPECT_NEAR(DevStatic(xi), f.dev, tol) << xi;
  }
  // Exact values under the load and at xi = 1.
  EXPECT_EQ(SzzStatic(0.0), -1.0);
  EXPECT_EQ(SxxStatic(0.0), 0.0);
  EXPECT_EQ(SxzStatic(0.0), 0.0);
  EXPECT_EQ(IsoStatic(0.0), -1.0);
  EXPECT_EQ(DevStatic(0.0), 0.5);
  EXPECT_EQ(SzzStatic(1.0), -0.25);
  EXPECT_EQ(SxxStatic(1.0), -0.25);
  EXPECT_EQ(SxzStatic(1.0), -0.25);
  EXPECT_EQ(IsoStatic(1.0), -0.5);
  EXPECT_EQ(DevStatic(1.0), 0.25);
}

// Long after all waves passed the exact solution settles to the static one,
// the difference falling off as 1/tau^2 (5e-7 under the load at tau = 1000,
// 3e-6 at tau = 400). Under and near the load the compression and shear terms
// are each of order tau^2 there (about 1.5e6 at tau = 1000) and cancel to the
// static value; the rounding left in their sum is about 1e-9.
struct StaticCase {
  double nu, xi, tau;
};

TEST(KestrunStatic, LimitOfTheExactSolution) {
  std::vector<StaticCase> cases;
  for (double nu : {0.0, 0.25}) {
    for (double xi : {0.0, 0.5, 1.0}) cases.push_back({nu, xi, 1000.0});
  }
  for (double nu : {0.0, 0.25, 0.5}) {
    for (double xi : {0.0, 0.5, 2.0}) cases.push_back({nu, xi, 400.0});
  }
  for (const StaticCase& c : cases) {
    const double tol = 1e-5;
    const double xi = c.xi, tau = c.tau, nu = c.nu;
    EXPECT_NEAR(SzzExact(xi, tau, nu), SzzStatic(xi), tol) << nu << " " << xi << " " << tau;
    EXPECT_NEAR(SxxExact(xi, tau, nu), SxxStatic(xi), tol) << nu << " " << xi << " " << tau;
    EXPECT_NEAR(SxzExact(xi, tau, nu), SxzStatic(xi), tol) << nu << " " << xi << " " << tau;
    EXPECT_NEAR(IsoExact(xi, tau, nu), IsoStatic(xi), tol) << nu << " " << xi << " " << tau;
    EXPECT_NEAR(MaxShearExact(xi, tau, nu), DevStatic(xi), tol) << nu << " " << xi << " " << tau;
  }
}

// ------------------------------------------------------------ approximations

struct ApproxCase {
  double xi, tau;
  double szz, sxx, sxz, iso;
};

TEST(KestrunApproximation, ReferenceValuesQuarterPoisson) {
  const double nu = 0.25;
  const double cR = soil::RayleighVelocityRatio(nu), c1 = soil::RayleighPoleFactor(nu);
  ASSERT_NEAR(cR, 0.91940, 5e-6);
  ASSERT_NEAR(c1, 2.30940, 5e-6);
  const ApproxCase cases[] = {
      {0.0, 0.0, -0.7673, -0.0360, 0.0, -0.8033},
      {2.0, 2.0 / cR, 0.1927, -0.1960, -0.0800, -0.0033},  // at the pulse centre
  };
  for (const ApproxCase& c : cases) {
    EXPECT_NEAR(SzzApproximation(c.xi, c.tau, {nu, cR, c1}), c.szz, 5e-5) << c.xi;
    EXPECT_NEAR(SxxApproximation(c.xi, c.tau, {nu, cR, c1}), c.sxx, 5e-5) << c.xi;
    EXPECT_NEAR(SxzApproximation(c.xi, c.tau, {nu, cR, c1}), c.sxz, 5e-5) << c.xi;
    EXPECT_NEAR(IsoApproximation(c.xi, c.tau, {nu, cR, c1}), c.iso, 5e-5) << c.xi;
  }
}

// The approximations are the static value plus the pulses, which vanish far
// from the pulse centre; the odd shear pulses also vanish at the centre. The
// maximum shear stress is the radius of Mohr's circle of the pulses alone
// plus the static maximum shear stress.
TEST(KestrunApproximation, StaticPlusPulses) {
  for (double nu : {0.0, 0.25, 0.5}) {
    const RayleighMedium medium{nu, soil::RayleighVelocityRatio(nu), soil::RayleighPoleFactor(nu)};
    const double cR = medium.cRcs;
    for (double xi : {0.0, 0.7, 3.0, 20.0}) {
      for (double tau : {0.0, 1.0, 5.0, 40.0}) {
        const double szz = SzzApproximation(xi, tau, medium) - SzzStatic(xi);
        const double sxx = SxxApproximation(xi, tau, medium) - SxxStatic(xi);
        const double sxz = SxzApproximation(xi, tau, medium) - SxzStatic(xi);
        const double d = (sxx - szz) * 0.5;
        EXPECT_NEAR(MaxShearApproximation(xi, tau, medium) - DevStatic(xi), std::sqrt(d * d + sxz * sxz), 1e-14)
            << nu << " " << xi << " " << tau;
      }
    }
    // Far from the centre (|u| = 1e4) the pulses have died out.
    const double xi = 2.0, far = (xi + 1e4) / cR;
    EXPECT_NEAR(SzzApproximation(xi, far, medium), SzzStatic(xi), 1e-7) << nu;
    EXPECT_NEAR(SxxApproximation(xi, far, medium), SxxStatic(xi), 1e-7) << nu;
    EXPECT_NEAR(SxzApproximation(xi, far, medium), SxzStatic(xi), 1e-3) << nu;  // odd shape, decays as 1/u
    EXPECT_NEAR(IsoApproximation(xi, far, medium), IsoStatic(xi), 1e-7) << nu;
    EXPECT_NEAR(MaxShearApproximation(xi, far, medium), DevStatic(xi), 1e-3) << nu;
    // At the centre u = xi - tau cR/cs = 0 the shear pulses vanish exactly:
    // the maximum shear stress of the pulses is half the difference of the
    // normal ones.
    const double tau = 3.0, centre = tau / (1.0 / cR);
    EXPECT_EQ(SxzApproximation(centre, tau, medium), SxzStatic(centre)) << nu;
    const double half = ((SxxApproximation(centre, tau, medium) - SxxStatic(centre)) -
                         (SzzApproximation(centre, tau, medium) - SzzStatic(centre))) *
                        0.5;
    EXPECT_NEAR(MaxShearApproximation(centre, tau, medium) - DevStatic(centre), std::fabs(half), 1e-14) << nu;
  }
}

// The large-time approximation follows the exact solution ever more closely
// as the Rayleigh pulse (height about 0.23 here) travels out.
TEST(KestrunApproximation, FollowsTheExactSolutionAtLargeTimes) {
  const double nu = 0.25;
  const double cR = soil::RayleighVelocityRatio(nu), c1 = soil::RayleighPoleFactor(nu);
  const struct { double centre, tol; } cases[] = {{30.0, 1e-2}, {100.0, 5e-4}};
  for (const auto& c : cases) {
    const double tau = c.centre / cR;
    for (double xi = c.centre - 2.0; xi <= c.centre + 2.0; xi += 0.5) {
      EXPECT_NEAR(SzzExact(xi, tau, nu), SzzApproximation(xi, tau, {nu, cR, c1}), c.tol) << xi;
      EXPECT_NEAR(SxxExact(xi, tau, nu), SxxApproximation(xi, tau, {nu, cR, c1}), c.tol) << xi;
      EXPECT_NEAR(SxzExact(xi, tau, nu), SxzApproximation(xi, tau, {nu, cR, c1}), c.tol) << xi;
      EXPECT_NEAR(IsoExact(xi, tau, nu), IsoApproximation(xi, tau, {nu, cR, c1}), c.tol) << xi;
    }
  }
}

}  // namespace
