#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms.h"
#include "gui_support.h"
#include "pump_script.h"

using namespace classlib;

namespace {

// A handler that pumps after each of its steps, as a long computation does,
// and stops when a flag set by a scripted event says so.
struct Loop {
  std::vector<std::string> trace;
  bool stop = false;
  void Run(const std::string& name, int steps, bool wait = false) {
    for (int i = 0; i < steps && !stop; ++i) {
      trace.push_back(name + std::to_string(i));
      ProcessMessages(wait);
    }
    trace.push_back(name + " end");
  }
};

TEST(Pump, ScriptedEventsRunAtTheirPumpAndMayPumpAgainNested) {
  struct Case {
    const char* what;
    int stopAt;  // the pump at which a scripted event sets the stop flag (0: never)
    std::vector<std::string> trace;
    int pumps, depth;
  };
  const Case cases[] = {
      {"no stop", 0, {"a0", "b0", "b1", "b end", "a1", "a2", "a end"}, 5, 2},
      {"stop inside the nested loop", 3, {"a0", "b0", "b1", "b end", "a end"}, 3, 2},
      {"stop in the outer loop", 4, {"a0", "b0", "b1", "b end", "a1", "a end"}, 4, 2},
  };
  for (const Case& c : cases) {
    Loop loop;
    const int before = ProcessMessagesCalls();
    guitest::PumpScript script;
    // The first pump delivers a click whose handler runs a loop of its own.
    script.At(1, [&] { loop.Run("b", 2, true); });
    if (c.stopAt > 0) script.At(c.stopAt, [&] { loop.stop = true; });
    loop.Run("a", 3);
    EXPECT_EQ(loop.trace, c.trace) << c.what;
    EXPECT_EQ(script.Pumps(), c.pumps) << c.what;
    EXPECT_EQ(ProcessMessagesCalls() - before, c.pumps) << c.what;
    EXPECT_EQ(script.Depth(), 0) << c.what;
    EXPECT_EQ(script.MaxDepth(), c.depth) << c.what;
  }
}

TEST(Pump, AFailingEventShowsTheErrorBoxAndTheLoopGoesOn) {
  guitest::Script().Clear();
  Loop loop;
  {
    guitest::PumpScript script;
    script.At(2, [] { throw std::runtime_error("Invalid floating point operation"); });
    loop.Run("a", 3);
    EXPECT_EQ(script.Depth(), 0);
  }
  EXPECT_EQ(loop.trace, (std::vector<std::string>{"a0", "a1", "a2", "a end"}));
  EXPECT_EQ(guitest::Script().errors, (std::vector<std::string>{"Invalid floating point operation"}));
}

TEST(Pump, WithTheHookOffThePumpRunsQtsLoopAgain) {
  int hookRuns = 0;
  SetProcessMessagesHook([&] {
    ++hookRuns;
    SetProcessMessagesHook({});  // a hook may switch itself off
  });
  bool delivered = false;
  QObject context;
  QTimer::singleShot(0, &context, [&] { delivered = true; });
  ProcessMessages();
  EXPECT_EQ(hookRuns, 1);
  EXPECT_FALSE(delivered);  // the hook stood in for the loop
  for (int i = 0; i < 100 && !delivered; ++i) ProcessMessages();
  EXPECT_EQ(hookRuns, 1);
  EXPECT_TRUE(delivered);
}

// Waiting for more messages sleeps until the timer's message arrives: a
// handful of pumps, where a spinning wait makes thousands in the same time.
// The timer guarantees that the wait ends.
TEST(Pump, WaitingForMoreReturnsWhenATimerFires) {
  SetProcessMessagesHook({});
  bool fired = false;
  QObject context;
  QTimer::singleShot(20, Qt::PreciseTimer, &context, [&] { fired = true; });
  int pumps = 0;
  while (!fired && pumps < 1000000) {
    ProcessMessages(true);
    ++pumps;
  }
  EXPECT_TRUE(fired);
  EXPECT_LT(pumps, 200);
}

}  // namespace
