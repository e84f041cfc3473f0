/*
 * Tests a one-dimensional soil layer driven at its base: the choice of time step against a
 * stability bound, the finite-difference run, the steady-state solution and the 4x4 solver behind
 * it. Each test builds parameters with With, calls Restart, which brings the layer to rest and, as
 * the steady tests show, fills steadyCoef, and then calls Step with the current time, advancing t
 * by s.timeStep afterwards. The steady state is checked against a complex closed form, and the
 * finite-difference nodes are checked against it once the transient has decayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "soil_layer.h"

using virad::LayerParams;
using virad::SoilLayer;

namespace {

// Only the period must be given; the other defaults (zeta 0.1, load 1, thickness 20, velocity 150)
// form the "defaults" case used across the tests.
LayerParams With(double period, double zeta = 0.1, double D = 1.0, double H = 20.0, double C = 150.0) {
  LayerParams p;
  p.period = period;
  p.zeta = zeta;
  p.surfaceLoad = D;
  p.thickness = H;
  p.velocity = C;
  return p;
}

// The closed form of the steady state, U = P + iQ:
// lambda = K/sqrt(1 - 2 i zeta), B = -d K^2/((1 - 2 i zeta) lambda),
// U(f) = i (cos lambda f + B sin lambda f)/(cos lambda + B sin lambda).
std::complex<double> ClosedForm(const LayerParams& p, double f) {
  using C = std::complex<double>;
  // K is omega H / C; for With(0.1), omega = 62.83 and K = 62.83 * 20 / 150 = 8.37758, the k.K
  // checked below.
  const double K = p.Omega() * p.thickness / p.velocity, d = p.surfaceLoad / p.thickness;
  const C w = C(1, -2 * p.zeta);
  const C lambda = K / std::sqrt(w);
  const C B = -d * K * K / (w * lambda);
  // Dividing by the value at f = 1 makes U(1) = i, that is P(1) = 0 and Q(1) = 1; where cos lambda
  // overflows this form breaks down, so callers use it only for a < 300.
  return C(0, 1) * (std::cos(lambda * f) + B * std::sin(lambda * f)) / (std::cos(lambda) + B * std::sin(lambda));
}

// Runs n steps from rest; returns the largest displacement seen, or
// infinity once a value is not finite.
double MaxOverSteps(const LayerParams& p, long n) {
  SoilLayer s;
  s.Restart(p);
  double t = 0, worst = 0;
  for (long k = 0; k < n; ++k) {
    // Step is given the time at the start of the step, and t advances only after it.
    s.Step(p, t);
    t += s.timeStep;
    for (double u : s.nodeU) {
      // Return at once on a non-finite value, before it can enter the maximum.
      if (!std::isfinite(u)) return INFINITY;
      worst = std::max(worst, std::fabs(u));
    }
  }
  return worst;
}

}  // namespace

// Reference values: the three limits in closed form, and the root of the
// stability bound dt C^2 (dt + 4 zeta/omega)/dz^2 = 1.
TEST(SoilLayerTimeStep, TableOfCases) {
  struct Case {
    LayerParams p;
    double basic, used;
  };
  // Basic and used agree where the basic step already meets the bound; the two cases with little
  // damping (zeta 0.001 and 0.005) get a shorter step.
  const Case cases[] = {
      {With(0.1), 2.7778e-4, 2.7778e-4},
      {With(10), 1.3963e-5, 1.3963e-5},
      {With(0.5, 0.1, 0.0), 2.7925e-4, 2.7925e-4},
      {With(2, 0.001), 3.3333e-3, 2.75696e-3},
      {With(1, 0.005, 1.0), 2.7778e-3, 2.10225e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.period);
    EXPECT_NEAR(virad::BasicTimeStep(c.p), c.basic, 1e-4 * c.basic);
    EXPECT_NEAR(virad::TimeStep(c.p), c.used, 1e-4 * c.used);
  }
  const virad::StepLimits l = virad::TimeStepLimits(With(0.1));
  EXPECT_NEAR(l.phase, 2.7778e-4, 1e-8);
  // With dz = 20 / 40 = 0.5, the wave limit is 0.5 / 150 = 3.3333e-3.
  EXPECT_NEAR(l.wave, 3.3333e-3, 1e-7);
  EXPECT_NEAR(l.damping, 1.3963e-3, 1e-7);
  // The three limits alone break the bound here.
  EXPECT_NEAR(virad::StabilityMeasure(With(2, 0.001), virad::BasicTimeStep(With(2, 0.001))), 1.38, 0.01);
}

TEST(SoilLayerTimeStep, BoundHoldsOnALogGridOfTheParameterBox) {
  int changed = 0, total = 0;
  // The 0.001 slack on each upper end keeps the last grid point, which accumulated steps of 0.25
  // or 0.5 could push just past 3 or 6.
  for (double lp = -3; lp <= 3.001; lp += 0.25)
    for (double lh = -3; lh <= 3.001; lh += 0.5)
      for (double lc = -3; lc <= 6.001; lc += 0.5)
        for (double lz = -3; lz <= 3.001; lz += 0.5) {
          const LayerParams p = With(std::pow(10, lp), std::pow(10, lz), 1, std::pow(10, lh), std::pow(10, lc));
          const double dt = virad::TimeStep(p), basic = virad::BasicTimeStep(p);
          ASSERT_GT(dt, 0);
          // The 1e-12 allows for rounding in the step found from the root of the bound.
          ASSERT_LE(virad::StabilityMeasure(p, dt), 1 + 1e-12) << lp << " " << lh << " " << lc << " " << lz;
          // Where the basic step is stable it is kept.
          if (virad::StabilityMeasure(p, basic) <= 1) {
            EXPECT_EQ(dt, basic);
          }
          changed += dt != basic;
          ++total;
        }
  EXPECT_GT(changed, 0);
  // The reduced step must occur on the grid, but at fewer than one point in twenty.
  EXPECT_LT(changed, total / 20);
}

TEST(SoilLayerTimeStep, StaysBoundedOverManySteps) {
  std::vector<LayerParams> cases = {With(0.1),
                                    With(10),
                                    With(0.5, 0.1, 0),
                                    With(2, 0.001),
                                    With(1, 0.005),
                                    With(1.5, 0.002),
                                    With(20, 0.0016, 0, 100, 100)};
  // These loops add the 32 corners of the parameter box to the seven named cases.
  for (double T : {0.001, 1000.0})
    for (double H : {0.001, 1000.0})
      for (double C : {0.001, 1e6})
        for (double z : {0.001, 1000.0})
          for (double D : {0.0, 1000.0}) cases.push_back(With(T, z, D, H, C));
  for (const LayerParams& p : cases) {
    SCOPED_TRACE(testing::Message() << p.period << " " << p.thickness << " " << p.velocity << " " << p.zeta << " "
                                    << p.surfaceLoad);
    EXPECT_LT(MaxOverSteps(p, 100000), 1e3);
  }
}

// The transient decays and the finite-difference profile approaches the
// steady state at the nodes.
TEST(SoilLayerFiniteDifference, ApproachesTheSteadyState) {
  struct Case {
    LayerParams p;
    int periods;
    double tolerance;
  };
  for (const Case& c : {Case{With(1, 0.005, 1.0), 60, 0.003}, Case{With(0.1), 160, 0.015}}) {
    SoilLayer s;
    s.Restart(c.p);
    const double omega = c.p.Omega(), T = c.p.period;
    double t = 0, worst = 0;
    while (t < c.periods * T) {
      s.Step(c.p, t);
      // Only the last period is compared, when the transient has died out.
      if (t > (c.periods - 1) * T)
        for (int i = 0; i <= virad::kElements; ++i) {
          // Node i lies at depth fraction i / 40; node 40 is the base, where P(1) = 0 and Q(1) = 1
          // give u = sin(omega t).
          const double f = i / 40.0;
          // t is still the time passed to Step, which is the time the node state belongs to.
          const double u = s.P(f) * std::cos(omega * t) + s.Q(f) * std::sin(omega * t);
          worst = std::max(worst, std::fabs(s.nodeU[i] - u));
        }
      t += s.timeStep;
    }
    EXPECT_LT(worst, c.tolerance) << c.p.period;
    EXPECT_GT(worst, 0);
  }
}

TEST(SoilLayerFiniteDifference, FirstStepAfterARestartMovesOnlyTheBottomElement) {
  const LayerParams p = With(0.1);
  SoilLayer s;
  s.Restart(p);
  const double t = 0.0123, omega = p.Omega();
  s.Step(p, t);
  // The element length is 20 m over 40 elements.
  EXPECT_DOUBLE_EQ(s.elementLength, 0.5);
  EXPECT_DOUBLE_EQ(s.nodeU[40], std::sin(omega * t));
  EXPECT_DOUBLE_EQ(s.nodeV[40], omega * std::cos(omega * t));
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(s.nodeU[i], 0) << i;
    EXPECT_EQ(s.nodeV[i], 0) << i;
  }
  for (int i = 0; i < 39; ++i) EXPECT_EQ(s.elementS[i], 0) << i;
  const double c = 2 * p.zeta / omega;
  // The bottom element's value is displacement plus c times velocity, divided by the element
  // length, with c = 2 zeta / omega.
  EXPECT_NEAR(s.elementS[39], (std::sin(omega * t) + c * omega * std::cos(omega * t)) / 0.5, 1e-12);
  // A restart brings the layer back to rest.
  for (int k = 0; k < 50; ++k) s.Step(p, t + k * s.timeStep);
  s.Restart(p);
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(s.nodeU[i] + s.nodeV[i] + s.elementS[i], 0);
}

TEST(SoilLayerSteadyState, DefaultsConstantsAndCoefficients) {
  const LayerParams p = With(0.1);
  const virad::SteadyConstants k = virad::SteadyConstantsOf(p);
  EXPECT_NEAR(k.a, 0.817452, 1e-6);
  EXPECT_NEAR(k.b, 8.255465, 1e-6);
  EXPECT_NEAR(k.K, 8.377580, 1e-6);
  SoilLayer s;
  s.Restart(p);
  const double x[4] = {-0.362171, -0.237696, -0.082653, -0.395430};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.steadyCoef[i], x[i], 1e-6) << i;
  EXPECT_NEAR(s.P(0), -0.444824, 1e-6);
  EXPECT_NEAR(s.Q(0), -0.633126, 1e-6);
  // The surface amplitude of the defaults.
  EXPECT_NEAR(std::hypot(s.P(0), s.Q(0)), 0.774, 1e-3);
  EXPECT_DOUBLE_EQ(s.TabulatedP(0), s.P(0));
  // The table has 101 entries; entry 100 is the base, f = 1.
  EXPECT_DOUBLE_EQ(s.TabulatedQ(100), s.Q(1));
  double u[virad::kProfilePoints];
  s.Profile(0.01, u);
  // Profile writes one value per hundredth of depth, so u[37] is at f = 0.37.
  EXPECT_NEAR(u[37], s.P(0.37) * std::cos(p.Omega() * 0.01) + s.Q(0.37) * std::sin(p.Omega() * 0.01), 1e-14);
}

// Reference values: the closed form above; where cos(lambda) overflows
// (a > 709) the values are the closed form in extended precision.
TEST(SoilLayerSteadyState, AgreesWithTheClosedFormAndReachesTheBase) {
  const std::vector<LayerParams> cases = {
      With(0.1),
      With(1, 0.005),
      With(0.5, 0.001, 0),
      With(10),
      With(0.42094777176809034),       // the first pivot of the elimination vanishes
      With(0.1, 0.1, 1, 20, 0.17),     // a = 721
      With(0.001, 0.1, 1, 1000, 150),  // a = 4087
      With(0.001, 0.1, 1000, 1000, 0.001),
  };
  for (const LayerParams& p : cases) {
    SCOPED_TRACE(testing::Message() << p.period << " " << p.thickness << " " << p.velocity);
    SoilLayer s;
    s.Restart(p);
    // The base condition U(1) = i holds for every case, including those where cos lambda
    // overflows.
    EXPECT_NEAR(s.P(1), 0, 1e-12);
    EXPECT_NEAR(s.Q(1), 1, 1e-12);
    for (int k = 0; k <= 100; ++k) {
      ASSERT_TRUE(std::isfinite(s.TabulatedP(k)) && std::isfinite(s.TabulatedQ(k))) << k;
    }
    if (virad::SteadyConstantsOf(p).a < 300)
      for (double f : {0.0, 0.3, 0.77, 1.0}) {
        const std::complex<double> U = ClosedForm(p, f);
        EXPECT_NEAR(s.P(f), U.real(), 1e-9 * (1 + std::abs(U))) << f;
        EXPECT_NEAR(s.Q(f), U.imag(), 1e-9 * (1 + std::abs(U))) << f;
      }
  }
  SoilLayer s;
  s.Restart(With(0.1, 0.1, 1, 20, 0.17));
  EXPECT_NEAR(s.P(0.99), 4.0745015e-4, 1e-11);
  EXPECT_NEAR(s.Q(0.99), -6.1422522e-4, 1e-11);
  // At a = 721 the motion dies away before the surface, leaving an amplitude below 1e-300.
  EXPECT_LT(std::hypot(s.P(0), s.Q(0)), 1e-300);
  s.Restart(With(0.42094777176809034));
  EXPECT_NEAR(s.P(0), -0.690145776, 1e-8);
  EXPECT_NEAR(s.Q(0), -1.81764166, 1e-8);
}

TEST(SoilLayerSteadyState, UndampedLayerWithAFreeSurfaceNearItsClosedForm) {
  // Little damping and no load: the surface amplitude approaches 1/|cos K|.
  const LayerParams p = With(0.5, 0.001, 0.0);
  SoilLayer s;
  s.Restart(p);
  const double K = p.Omega() * p.thickness / p.velocity;
  // K = 12.566 * 20 / 150 = 1.6755 and cos K = -0.1045, so 1 / |cos K| = 9.567, just above the
  // damped value.
  EXPECT_NEAR(std::hypot(s.P(0), s.Q(0)), 9.5658, 1e-3);
  EXPECT_NEAR(1 / std::fabs(std::cos(K)), 9.5668, 1e-3);
}

TEST(SoilLayerSolve, PartialPivotingSolvesAZeroLeadingPivot) {
  std::array<double, 4> x{};
  // Rows 0 and 1 must be swapped: x0 = 5 and x1 = 3; then 2 x2 = 4 gives 2, and x2 + 4 x3 = 10
  // gives x3 = 2.
  ASSERT_TRUE(virad::Solve4({{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 1, 4}}}, {3, 5, 4, 10}, x));
  EXPECT_DOUBLE_EQ(x[0], 5);
  EXPECT_DOUBLE_EQ(x[1], 3);
  EXPECT_DOUBLE_EQ(x[2], 2);
  EXPECT_DOUBLE_EQ(x[3], 2);
  // Two equal rows make the matrix singular, and Solve4 reports it by returning false.
  EXPECT_FALSE(virad::Solve4({{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}, {1, 1, 1, 1}, x));
}
