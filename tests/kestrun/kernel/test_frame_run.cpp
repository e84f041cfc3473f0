#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "case_names.h"
#include "frame_run.h"
#include "line_load.h"
#include "rayleigh.h"

namespace {

using kestrun::Component;
using kestrun::FrameRun;
using kestrun::Params;

constexpr Component kAll[] = {Component::Szz, Component::Sxx, Component::Sxz, Component::S, Component::T};

Params Of(double nu, double xmax = 50.0) {
  Params p;
  p.nu = nu;
  p.xmax = xmax;
  return p;
}

// What a window stores at one abscissa, from the free functions.
struct Expected {
  double exact, approx;
};

Expected Point(Component c, double x, double tau, const Params& p) {
  using namespace kestrun;
  const double nu = p.nu;
  const RayleighMedium medium{nu, soil::RayleighVelocityRatio(nu), soil::RayleighPoleFactor(nu)};
  switch (c) {
    case Component::Szz:
      return {SzzExact(x, tau, nu), SzzApproximation(x, tau, medium)};
    case Component::Sxx:
      return {SxxExact(x, tau, nu), SxxApproximation(x, tau, medium)};
    case Component::Sxz:
      return {SxzExact(x, tau, nu), SxzApproximation(x, tau, medium)};
    case Component::S:
      return {IsoExact(x, tau, nu), IsoApproximation(x, tau, medium)};
    case Component::T: {
      // Maximum shear stress in the scale tau pi z/(2F).
      const double d = (SxxExact(x, tau, nu) - SzzExact(x, tau, nu)) * 0.5, s = SxzExact(x, tau, nu);
      return {std::sqrt(d * d + s * s), MaxShearApproximation(x, tau, medium)};
    }
  }
  return {0.0, 0.0};
}

class KestrunFrameOfEachWindow : public ::testing::TestWithParam<Component> {};

TEST_P(KestrunFrameOfEachWindow, MatchesTheFreeFunctions) {
  const Params p = Of(0.25, 10.0);
  FrameRun run(GetParam());
  run.Reset(p);
  for (double tau : {0.0, 1.3, 4.4, 40.0, 700.0}) {
    run.Compute(tau);
    ASSERT_EQ(run.exactValues().size(), 1001u);
    for (int i = 0; i <= 1000; ++i) {
      const double x = run.xValues()[i];
      const Expected e = Point(GetParam(), x, tau, p);
      ASSERT_EQ(run.exactValues()[i], e.exact) << "tau " << tau << " x " << x;
      ASSERT_EQ(run.approxValues()[i], e.approx) << "tau " << tau << " x " << x;
      if (tau == 0.0) {
        ASSERT_EQ(run.exactValues()[i], 0.0);
      }
    }
  }
}

// Far from the Rayleigh pulse the deviatoric approximation is the static
// maximum shear stress, which the exact value approaches at large times.
TEST(KestrunDeviatoricWindow, StaticFarFromThePulse) {
  const Params p = Of(0.25, 5.0);
  FrameRun run(Component::T);
  run.Reset(p);
  run.Compute(400.0);
  for (int i = 0; i <= 1000; i += 50) {
    const double x = run.xValues()[i];
    EXPECT_NEAR(run.approxValues()[i], kestrun::DevStatic(x), 1e-4) << x;
    EXPECT_NEAR(run.exactValues()[i], kestrun::DevStatic(x), 1e-4) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, KestrunFrameOfEachWindow, ::testing::ValuesIn(kAll), ([](const auto& info) {
                           static const char* const kNames[] = {"Szz", "Sxx", "Sxz", "S", "T"};
                           return std::string(kNames[static_cast<int>(info.param)]);
                         }));

TEST(KestrunFrameRun, AbscissaeAndActivation) {
  Params p = Of(0.0, 12.5);
  FrameRun run(Component::Szz);
  EXPECT_EQ(run.npoints(), 1000);
  run.Reset(p);
  ASSERT_EQ(run.xValues().size(), 1001u);
  EXPECT_EQ(run.xValues()[0], 0.0);
  EXPECT_EQ(run.xValues()[1000], 12.5);  // the last index written is N itself
  EXPECT_DOUBLE_EQ(run.xValues()[400], 5.0);

  run.Compute(2.0);
  const double approxBefore = run.approxValues()[37];
  ASSERT_NE(run.exactValues()[37], 0.0);
  p.xmax = 20.0;
  run.Reset(p);  // activation: new abscissae, exact values to 0, previous approximation kept
  EXPECT_EQ(run.xValues()[1000], 20.0);
  EXPECT_EQ(run.exactValues()[37], 0.0);
  EXPECT_EQ(run.approxValues()[37], approxBefore);

  EXPECT_THROW(FrameRun(Component::T, 0), std::invalid_argument);
}

// The run keeps the parameters of its reset, with the Rayleigh constants of
// their nu: a frame after it follows them.
TEST(KestrunFrameRun, KeepsTheParametersOfItsReset) {
  const Params p = Of(0.25, 10.0);
  for (Component c : kAll) {
    FrameRun run(c, 100);
    run.Reset(p);
    EXPECT_EQ(run.params(), p);
    EXPECT_EQ(run.medium().cRcs, soil::RayleighVelocityRatio(0.25));
    EXPECT_EQ(run.medium().poleFactor, soil::RayleighPoleFactor(0.25));
    run.Compute(3.0);
    for (int i = 0; i <= 100; ++i) {
      ASSERT_EQ(run.approxValues()[i], Point(c, run.xValues()[i], 3.0, p).approx) << static_cast<int>(c) << " " << i;
    }
  }
}

// Through whole runs, where the fronts sweep over the grid and come within
// rounding of grid points, every stored value stays finite. The fronts are
// singular, so values far beyond the plotted range occur; the figures clip.
// The deviatoric window evaluates all three plane components and the three
// Rayleigh pulses, the isotropic window the remaining exact function.
TEST(KestrunFrameRun, ArraysStayFiniteThroughTheArrivals) {
  struct Sweep {
    double nu, xmax, tmax, dtau;
  };
  const Sweep sweeps[] = {
      {0.0, 50.0, 40.0, 0.1},   // the defaults
      {0.25, 4.0, 4.5, 0.025},  // dense in time near the load
      {0.5, 4.0, 4.5, 0.025},
      {0.4, 10.0, 11.0, 0.1},
  };
  double largest = 0.0;
  for (const Sweep& s : sweeps) {
    Params p = Of(s.nu, s.xmax);
    p.tmax = s.tmax;
    for (Component c : {Component::S, Component::T}) {
      FrameRun run(c);
      run.Reset(p);
      // The frames of a run: tau = 0, dtau, 2 dtau, ... while tau < tmax + dtau/2.
      for (double tau = 0.0; tau < s.tmax + 0.5 * s.dtau; tau += s.dtau) {
        run.Compute(tau);
        for (int i = 0; i <= 1000; ++i) {
          const double e = run.exactValues()[i], a = run.approxValues()[i];
          ASSERT_TRUE(std::isfinite(e) && std::isfinite(a))
              << "nu " << s.nu << " window " << static_cast<int>(c) << " tau " << tau << " x " << run.xValues()[i];
          largest = std::fmax(largest, std::fabs(e));
        }
      }
    }
  }
  EXPECT_GT(largest, 1e3);  // the runs do come close to the fronts
}

}  // namespace
