#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pile_impact.h"

using voruze::Params;
using voruze::PileRun;

namespace {

// Runs from Start until the run has ended.
void RunToEnd(PileRun& run) {
  run.Start();
  while (!run.Ended()) run.Tick();
}

// The stress expected at node i: 1 on the nodes lo..hi, 0 elsewhere.
void ExpectBlock(const PileRun& run, int lo, int hi, double value) {
  const auto& s = run.Stress();
  for (int i = 0; i <= run.Elements(); ++i)
    ASSERT_NEAR(s[i], i >= lo && i <= hi ? value : 0.0, 1e-12)
        << "node " << i << " after " << run.Counter() << " steps";
}

}  // namespace

TEST(PileImpact, DefaultConstants) {
  const voruze::Derived d = voruze::Derive(Params());
  EXPECT_NEAR(d.c, 2828.427, 5e-4);
  EXPECT_NEAR(d.dx, 0.04, 1e-15);
  EXPECT_NEAR(d.dt, 1.4142136e-5, 1e-12);
  EXPECT_DOUBLE_EQ(d.TdPrime, 0.001);
  EXPECT_DOUBLE_EQ(d.Eprime, 2e10);
}

TEST(PileImpact, WholeRowsBroughtIntoRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double entry;
    int elements, steps;
  } cases[] = {
      {5, 10, 10},
      {3, 10, 10},
      {12.7, 12, 12},
      {1e3, 1000, 1000},
      {5000, 1000, 5000},
      {999.99, 999, 999},
      {0, 10, 10},
      {-0.0, 10, 10},
      {2147483646.9, 1000, 2147483646},
      {2147483647, 1000, 2147483646},
      {1e300, 1000, 2147483646},
      {inf, 1000, 2147483646},
      {nan, 10, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(voruze::ElementsFromEntry(c.entry), c.elements) << c.entry;
    EXPECT_EQ(voruze::StepsFromEntry(c.entry), c.steps) << c.entry;
  }
}

// With dt = dx / c the block travels exactly one node per step: 72 loaded
// steps (t <= 1 ms for the Start step and t = 0 .. 70 dt) make a block of 72
// nodes at stress 1 whose front is at node counter + 1 (the last loaded
// step is the one at counter 71).
TEST(PileImpact, BlockTravelsOneNodePerStep) {
  PileRun run;
  run.Start();
  ExpectBlock(run, 0, 1, 1.0);
  for (int counter : {1, 50, 71, 72, 100, 300, 428}) {
    while (run.Counter() < counter) run.Tick();
    ExpectBlock(run, counter <= 71 ? 0 : counter - 70, counter + 1, 1.0);
    if (counter >= 72) {
      EXPECT_EQ(run.Stress()[0], 0.0);
    }
  }
  EXPECT_EQ(run.LoadedSteps(), 72);
}

// After the run the block, reflected at the free bottom as tension, is back
// near the top: -1 at nodes 3..69 and 0 elsewhere. The momentum of the pile
// is the impulse of the load, -72 dt (per unit area and applied stress).
TEST(PileImpact, DefaultRunEndsWithReflectedBlock) {
  PileRun run;
  RunToEnd(run);
  EXPECT_EQ(run.Counter(), 1001);
  EXPECT_EQ(run.LoadedSteps(), 72);
  ExpectBlock(run, 3, 69, -1.0);
  const voruze::Derived& d = run.Constants();
  double momentum = 0.0;
  for (int i = 1; i <= run.Elements(); ++i) momentum += run.Parameters().rho * run.Velocity()[i] * d.dx;
  EXPECT_NEAR(momentum, -72 * d.dt, 1e-12 * 72 * d.dt);
  EXPECT_NEAR(run.Time(), 1001 * d.dt, 1e-15);
}

TEST(PileImpact, TicksAfterTheEndAndRestart) {
  Params p;
  p.steps = 10;
  PileRun run(p);
  run.Start();
  for (int i = 0; i < 10; ++i) run.Tick();
  EXPECT_FALSE(run.Ended());  // steps + 1 counted steps make a run
  run.Tick();
  EXPECT_TRUE(run.Ended());
  const auto stress = run.Stress();
  const double t = run.Time();
  run.Tick();
  EXPECT_EQ(run.Counter(), 11);
  EXPECT_EQ(run.Time(), t);
  EXPECT_EQ(run.Stress(), stress);
  run.Start();
  EXPECT_EQ(run.Counter(), 0);
  EXPECT_EQ(run.Time(), 0.0);
  ExpectBlock(run, 0, 1, 1.0);
}

// Element counts at both bounds keep the fields n + 1 long and the stress
// bounded by the load.
TEST(PileImpact, FewestAndMostElements) {
  for (int n : {voruze::kMinElements, voruze::kMaxElements}) {
    Params p;
    p.elements = n;
    p.steps = 3 * n;
    PileRun run(p);
    ASSERT_EQ(run.Stress().size(), static_cast<std::size_t>(n) + 1);
    RunToEnd(run);
    for (double s : run.Stress()) {
      EXPECT_LE(std::fabs(s), 1.0 + 1e-12) << "n " << n;
    }
    EXPECT_EQ(run.Stress()[n], 0.0);
  }
}

TEST(PileImpact, FiniteResultPredicate) {
  struct Case {
    const char* what;
    double Params::*field;
    double value;
    bool finite;
  };
  const Case cases[] = {
      {"defaults", &Params::L, 20.0, true},  {"L = 0", &Params::L, 0.0, false},
      {"rho = 0", &Params::rho, 0.0, false}, {"E = 0", &Params::E, 0.0, false},
      {"E huge", &Params::E, 1e300, false},  {"rho huge", &Params::rho, 1e300, true},
      {"L huge", &Params::L, 1e300, true},   {"Td huge", &Params::Td, 1e300, true},
      {"L tiny", &Params::L, 1e-300, false},
  };
  for (const Case& c : cases) {
    Params p;
    p.*c.field = c.value;
    EXPECT_EQ(voruze::HasFiniteResult(p), c.finite) << c.what;
    if (!voruze::HasFiniteResult(p)) continue;
    p.steps = 20;
    PileRun run(p);
    RunToEnd(run);
    for (double s : run.Stress()) {
      EXPECT_TRUE(std::isfinite(s)) << c.what;
    }
  }
}

// Counts out of range are held within the rows' ranges by the run itself.
TEST(PileImpact, RunHoldsCountsInRange) {
  const struct {
    int elements, steps, heldElements, heldSteps;
  } cases[] = {{5, 3, 10, 10}, {-7, -1, 10, 10}, {5000, 2147483647, 1000, 2147483646}, {37, 99, 37, 99}};
  for (const auto& c : cases) {
    Params p;
    p.elements = c.elements;
    p.steps = c.steps;
    const PileRun run(p);
    EXPECT_EQ(run.Elements(), c.heldElements);
    EXPECT_EQ(run.Parameters().steps, c.heldSteps);
    EXPECT_EQ(run.Stress().size(), static_cast<std::size_t>(c.heldElements) + 1);
  }
}
