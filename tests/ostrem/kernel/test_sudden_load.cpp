#include <gtest/gtest.h>

#include <cmath>

#include "c_format.h"
#include "pi.h"
#include "rayleigh.h"
#include "sudden_load.h"

namespace {

using ostrem::SuddenLoadDisplacement;

constexpr double kGap = 0.001;

// The quadrature before the Rayleigh arrival with every sine evaluated
// directly and the running sum updated point by point, S = S - (f_i +
// f_(i-1)) M dtheta; steps per unit of angle as a parameter, so that a fine
// grid gives the converged integral.
double DirectSum(double nu, double tau, double stepsPerUnit) {
  const double pi = soil::kPi, M = 1.0 / (2.0 * pi * pi);
  const double eta2 = (1.0 - 2.0 * nu) / ((1.0 - nu) * 2.0);
  const double h = soil::RayleighSlownessRatio(nu);
  auto R = [eta2](double u) { return 1.0 + 8.0 * u * (u * (3.0 - 2.0 * eta2 - 2.0 * u * (1.0 - eta2)) - 1.0); };
  double S = 0.0;
  auto range = [&](bool shear, double T, double lo, double hi) {
    const double T2 = T * T;
    auto f = [&](double th) {
      const double s = std::sin(th) * std::sin(th);
      if (s == 0.0) return 0.0;
      if (shear) {
        const double u = 1.0 + (T2 - 1.0) * s;
        return 4.0 * u * (T2 - 1.0) * (u - eta2) * s / R(u);
      }
      const double u = eta2 + (T2 - eta2) * s;
      return (1.0 - 2.0 * u) * (1.0 - 2.0 * u) * (T2 - eta2) * s / R(u);
    };
    const int n = int((hi - lo) * stepsPerUnit);
    const double d = (hi - lo) / n;
    double prev = f(lo);
    for (int i = 1; i <= n; ++i) {
      const double fi = f(i * d + lo);
      S = S - (fi + prev) * M * d;
      prev = fi;
    }
  };
  if (tau <= std::sqrt(eta2)) return 0.0;
  if (tau <= 1.0) {
    range(false, tau, 0.0, pi / 2);
  } else {
    const double T = std::min(tau, h - kGap);
    range(false, T, 0.0, pi / 2);
    range(true, T, 0.0, pi / 2);
  }
  return S;
}

struct ValueCase {
  double nu, tau, w;
};

TEST(SuddenLoadDisplacement, ReferenceValuesToFourDecimals) {
  // Four-decimal values of the point-load solution for the whole range of
  // Poisson's ratio, before, at and after the Rayleigh arrival; after it the
  // static value (1 - nu)/(2 pi) of the closed-form solution.
  const ValueCase cases[] = {{0.25, 0.9, -0.0091}, {0.25, 1.0, -0.0291},    {0.25, 1.05, -0.1045},
                             {0.25, 1.5, 0.1194},  {0.25, 2.0, 0.1194},     {0.5, 0.5, -0.0270},
                             {0.5, 2.0, 0.0796},   {0.0001, 1.05, -0.0688}, {0.0001, 2.0, 0.1591}};
  for (const auto& c : cases) EXPECT_NEAR(SuddenLoadDisplacement(c.nu, c.tau), c.w, 5e-5) << c.nu << " " << c.tau;
}

TEST(SuddenLoadDisplacement, ZeroUntilTheCompressionWaveArrives) {
  for (const double nu : {0.0001, 0.1, 0.25, 0.4, 0.4999}) {
    const double l = std::sqrt(soil::Eta2(nu));
    for (const double tau : {1e-6, 0.25 * l, 0.5 * l, 0.999 * l, l})
      EXPECT_EQ(SuddenLoadDisplacement(nu, tau), 0.0) << nu << " " << tau;
    EXPECT_LT(SuddenLoadDisplacement(nu, l + 1e-3), 0.0) << nu;
  }
  EXPECT_EQ(SuddenLoadDisplacement(0.25, 0.57735), 0.0);
  // Without compression-wave delay (nu = 1/2) the surface moves at once.
  EXPECT_LT(SuddenLoadDisplacement(0.5, 1e-3), 0.0);
}

TEST(SuddenLoadDisplacement, PlateauBeforeTheRayleighArrival) {
  // The arrival time cs/cR and, within 0.001 below it, the value at
  // h - 0.001; from the arrival on, the static value.
  const struct { double nu, h; } cases[] = {{0.25, 1.08766}, {0.5, 1.04678}, {0.0001, 1.14410}};
  for (const auto& c : cases) {
    const ostrem::SuddenLoad load(c.nu);
    const double h = load.RayleighArrival();
    EXPECT_NEAR(h, c.h, 5e-6);
    const double below = load(h - kGap);
    for (const double f : {0.1, 0.5, 0.9, 1.0}) EXPECT_EQ(load(h - kGap + f * kGap), below) << c.nu << " " << f;
    EXPECT_LT(below, -0.5);
    EXPECT_NEAR(load(std::nextafter(h, 2.0)), ostrem::StaticDisplacement(c.nu), 1e-8) << c.nu;
  }
}

TEST(SuddenLoadDisplacement, JoinsAtTheShearArrival) {
  // The compression-only sum includes theta = pi/2, so the shear term
  // starts from 0 and the two sides meet.
  for (const double nu : {0.0001, 0.25, 0.5}) {
    const double left = SuddenLoadDisplacement(nu, 1.0);
    const double right = SuddenLoadDisplacement(nu, std::nextafter(1.0, 2.0));
    EXPECT_NEAR(left, right, 1e-12) << nu;
    EXPECT_NEAR(SuddenLoadDisplacement(nu, 1.0 + 1e-6), left, 1e-5) << nu;
  }
  EXPECT_EQ(soil::CFormat("%.7f", SuddenLoadDisplacement(0.25, 1.0)), "-0.0291274");
}

TEST(SuddenLoadDisplacement, FiniteOverTheAdmittedRange) {
  for (const double nu : {0.0001, 0.001, 0.05, 0.1, 0.100001, 0.2, 0.25, 0.3, 0.45, 0.4999, 0.5}) {
    const ostrem::SuddenLoad load(nu);
    for (int i = 1; i <= 2000; ++i) {
      const double tau = i * 2.0 / 2000;
      ASSERT_TRUE(std::isfinite(load(tau))) << nu << " " << tau;
    }
  }
}

TEST(SuddenLoadDisplacement, ExactBeforeTheRayleighArrival) {
  // Closed-form values (Pekeris' solution at nu = 1/4, and at nu = 1/2),
  // which the angle quadrature reaches to 1e-9 while the pole is outside
  // its range.
  const ValueCase cases[] = {{0.25, 0.7, -0.0030486605}, {0.25, 1.0, -0.0291273762}, {0.5, 0.5, -0.026961716}};
  for (const auto& c : cases) EXPECT_NEAR(SuddenLoadDisplacement(c.nu, c.tau), c.w, 1e-9) << c.nu << " " << c.tau;
  // Against a twenty times finer quadrature for other Poisson's ratios.
  for (const double nu : {0.0001, 0.1, 0.3, 0.45})
    for (const double tau : {0.75, 0.9, 1.0, 1.02})
      EXPECT_NEAR(SuddenLoadDisplacement(nu, tau), DirectSum(nu, tau, 20000.0), 1e-9) << nu << " " << tau;
}

TEST(SuddenLoadDisplacement, StaticValueFromTheRayleighArrivalOn) {
  // Once the Rayleigh wave has passed, the surface of the half space under
  // a suddenly applied point load stands at the static displacement
  // (1 - nu)/(2 pi) at once (the closed-form solution of the point load on
  // the half space): a table over the whole range of nu, from just after the
  // arrival to the end of the figure.
  const double nus[] = {0.0001, 0.001, 0.01, 0.025, 0.05, 0.1,  0.100001, 0.15, 0.2,
                        0.25,   0.263, 0.3,  0.35,  0.4,  0.45, 0.4999,   0.5};
  const double after[] = {1e-12, 1e-9, 1e-6, 1e-5, 1e-4, 4e-4, 1e-3, 2e-3, 5e-3, 0.01, 0.02, 0.05, 0.1, 0.3};
  for (const double nu : nus) {
    const ostrem::SuddenLoad load(nu);
    const double w0 = ostrem::StaticDisplacement(nu), h = load.RayleighArrival();
    for (const double d : after) EXPECT_NEAR(load(h + d), w0, 2e-8) << nu << " " << d;
    for (int i = 0; i <= 40; ++i) {
      const double tau = 1.2 + i * 0.8 / 40;
      EXPECT_NEAR(load(tau), w0, 2e-8) << nu << " " << tau;
    }
  }
}

TEST(SuddenLoadDisplacement, RotatedSinesAgreeWithDirectOnes) {
  for (const double nu : {0.0001, 0.1, 0.25, 0.4, 0.5}) {
    const ostrem::SuddenLoad load(nu);
    for (int i = 1; i <= 200; ++i) {
      const double tau = i * 2.0 / 200;
      if (tau > load.RayleighArrival()) break;
      EXPECT_NEAR(load(tau), DirectSum(nu, tau, 1000.0), 2e-10) << nu << " " << tau;
    }
    for (const double tau : {load.RayleighArrival() - kGap, load.RayleighArrival(), 1.0})
      EXPECT_NEAR(load(tau), DirectSum(nu, tau, 1000.0), 2e-10) << nu << " " << tau;
  }
}

TEST(ClippedCurve, ScreenFiguresResultFields) {
  // The window's fields at start (nu = 1/4): vS/vR, the last screen value
  // and (1 - nu)/(2 pi); past the Rayleigh arrival the curve stands at the
  // static value of the closed-form solution.
  const auto curve = ostrem::ClippedCurve(0.25, 1000, 0.002);
  ASSERT_EQ(curve.size(), 1000u);
  EXPECT_EQ(soil::CFormat("%12.6f", ostrem::SuddenLoad(0.25).RayleighArrival()), "    1.087664");
  EXPECT_EQ(soil::CFormat("%12.6f", curve.back().w), "    0.119366");
  EXPECT_EQ(soil::CFormat("%12.6f", ostrem::StaticDisplacement(0.25)), "    0.119366");
  // tau is summed step by step and every value stays within the box.
  double tau = 0.0;
  int clippedLow = 0;
  for (const auto& p : curve) {
    tau += 0.002;
    EXPECT_EQ(p.tau, tau);
    EXPECT_GE(p.w, -0.5);
    EXPECT_LE(p.w, 0.5);
    clippedLow += p.w == -0.5;
  }
  EXPECT_GT(clippedLow, 0);  // the spike at the Rayleigh arrival is cut
}

}  // namespace
