#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analytic_column.h"
#include "numerical_column.h"

using quillarn::Params;

namespace {

Params Defaults() { return Params(); }

// The recorded pressure at the time range T.
double AtT(const quillarn::Run& run, double T) {
  return run.record[static_cast<std::size_t>(std::trunc(T / run.timeStep))];
}

double LargestSize(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::isfinite(x) ? std::max(m, std::fabs(x)) : std::numeric_limits<double>::infinity();
  return m;
}

}  // namespace

TEST(NumericalColumn, DefaultRun) {
  const Params p = Defaults();
  EXPECT_NEAR(quillarn::MaxWaveSpeed(p), 2241.6886, 1e-4);
  EXPECT_NEAR(quillarn::TimeStep(p), 1.7843692e-7, 1e-14);
  const quillarn::Run run = quillarn::RunColumn(p);
  EXPECT_EQ(run.sensorIndex, 200.0);
  EXPECT_EQ(run.timeStep, quillarn::TimeStep(p));
  ASSERT_EQ(run.record.size(), 4001u);
  EXPECT_NEAR(run.record[2803], 0.861362, 1e-6);
  EXPECT_NEAR(run.record[4000], 0.878385, 1e-6);
  // Step i changes the pressure only above node i: nothing reaches the
  // sensor before step 201.
  for (int i = 0; i <= 200; ++i) {
    ASSERT_EQ(run.record[i], 0.0) << "step " << i;
  }
  EXPECT_NE(run.record[201], 0.0);
}

// Leaving out the nodes that cannot reach the sensor changes no record.
TEST(NumericalColumn, NodesOutOfReachLeaveTheRecordUnchanged) {
  for (double x : {0.0, 0.2, 1.5, 3.9995, 4.0}) {
    Params p = Defaults();
    p.x = x;
    p.k = x > 1 ? 1e-9 : 1e-3;
    EXPECT_EQ(quillarn::RunColumn(p).record, quillarn::RunColumn(p, true).record) << "x " << x;
  }
}

TEST(NumericalColumn, SensorIndex) {
  const struct {
    double x, index;
  } cases[] = {{0.2, 200}, {0.0, 0}, {0.0009, 0}, {0.0015, 1}, {4.0, 4000}, {4.5, 4500}, {1e300, 1e303}};
  for (const auto& c : cases) {
    Params p = Defaults();
    p.x = c.x;
    EXPECT_EQ(quillarn::SensorIndex(p), c.index) << "x " << c.x;
  }
}

// A sensor at the top records the load ramp; one beyond the last node
// records the undisturbed state, 0.
TEST(NumericalColumn, SensorAtTopAndBeyondTheGrid) {
  Params p = Defaults();
  p.x = 0.0005;
  const quillarn::Run top = quillarn::RunColumn(p);
  for (int i = 1; i <= 4000; ++i) ASSERT_DOUBLE_EQ(top.record[i], i < 50 ? 0.02 * i : 1.0) << "step " << i;
  for (double x : {4.0015, 10.0, 1e300}) {
    p.x = x;
    const quillarn::Run beyond = quillarn::RunColumn(p);
    EXPECT_EQ(LargestSize(beyond.record), 0.0) << "x " << x;
  }
}

// Low permeability, where an explicit drag term diverges: every run stays
// finite and at T reaches the undrained plateau B = alpha mv/(S + alpha^2 mv)
// within the front's own error; a smaller step and r = 1 as well.
TEST(NumericalColumn, StiffDragStaysStable) {
  struct Case {
    double k, alpha, r, plateau;
  };
  const Case cases[] = {
      {4e-7, 1.0, 0.4, 0.5}, {1e-9, 1.0, 0.4, 0.5},  {1e-12, 1.0, 0.4, 0.5}, {1e-9, 0.5, 0.4, 0.4},
      {1e-9, 1.0, 1.0, 0.5}, {1e-12, 1.0, 1.0, 0.5}, {1e-3, 1.0, 1.0, -1.0}, {1e-6, 0.7, 1.0, -1.0},
  };
  for (const Case& c : cases) {
    Params p = Defaults();
    p.k = c.k;
    p.alpha = c.alpha;
    p.r = c.r;
    const quillarn::Run run = quillarn::RunColumn(p);
    EXPECT_LT(LargestSize(run.record), 1.5) << "k " << c.k << " r " << c.r;
    if (c.plateau > 0) {
      EXPECT_NEAR(AtT(run, p.T), c.plateau, 1e-3) << "k " << c.k;
    }
    EXPECT_TRUE(quillarn::HasFiniteResult(p));
  }
}

// The two methods for the same column: the series with a long block (32 T,
// so that earlier blocks do not reach the sensor) against the run at T.
TEST(NumericalColumn, AgreesWithTheSeriesAtTimeRange) {
  struct Case {
    double n, alpha, a, k;
  };
  const Case cases[] = {
      {0.4, 1.0, 0.0, 1e-3}, {0.4, 0.8, 0.0, 1e-3}, {0.3, 1.0, 0.5, 1e-3}, {0.4, 1.0, 0.0, 1e-9}, {0.4, 0.5, 0.0, 1e-9},
  };
  for (const Case& c : cases) {
    Params q = Defaults();
    q.n = c.n;
    q.alpha = c.alpha;
    q.a = c.a;
    q.k = c.k;
    vendrisk::Params v;
    v.n = c.n;
    v.alpha = c.alpha;
    v.a = c.a;
    v.k = c.k;
    v.Tb = 32 * v.T;
    EXPECT_NEAR(AtT(quillarn::RunColumn(q), q.T), vendrisk::PressureCurve(v)[100], 1e-3)
        << "n " << c.n << " alpha " << c.alpha << " a " << c.a << " k " << c.k;
  }
}

// A high porosity needs the zero-drag fast wave for its step: with
// max(c_und, c_2) = 2489.8 the step would be too long from r = 0.6 on.
TEST(NumericalColumn, HighPorosityUsesTheFastestWave) {
  Params p = Defaults();
  p.n = 0.9;
  EXPECT_NEAR(quillarn::MaxWaveSpeed(p), 4354.5, 0.05);
  for (double r : {0.6, 1.0}) {
    p.r = r;
    EXPECT_LT(LargestSize(quillarn::RunColumn(p).record), 1.5) << "r " << r;
  }
}

TEST(NumericalColumn, FiniteResultPredicate) {
  struct Case {
    const char* what;
    double Params::*field;
    double value;
    bool finite;
  };
  const Case cases[] = {
      {"defaults", &Params::x, 0.2, true},         {"n = 1", &Params::n, 1.0, false},
      {"Cf = 0 (S = 0)", &Params::cf, 0.0, false}, {"k = 0", &Params::k, 0.0, false},
      {"mv' = 0", &Params::mvPrime, 0.0, false},   {"rhoS = 0", &Params::rhoS, 0.0, false},
      {"rhoF = 0", &Params::rhoF, 0.0, false},     {"r = 0", &Params::r, 0.0, false},
      {"n = 0", &Params::n, 0.0, false},           {"x far", &Params::x, 1e300, true},
  };
  for (const Case& c : cases) {
    Params p = Defaults();
    p.*c.field = c.value;
    const auto run = quillarn::FiniteRun(p);
    EXPECT_EQ(run.has_value(), c.finite) << c.what;
    if (run) {
      EXPECT_TRUE(std::isfinite(LargestSize(run->record))) << c.what;
    }
  }
  // Negative storage from alpha < n is impossible here (Cs = 0); S < 0 needs
  // a negative Cf, which the grid refuses, but the predicate still holds.
  Params p = Defaults();
  p.cf = -0.0001;
  EXPECT_FALSE(quillarn::HasFiniteResult(p));
}
