#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

// A timer whose tick throws, and an error box that stays "open" while the
// test looks at the timer: expiries that come in meanwhile are tried from
// inside the box.
class FailingTick : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    timer.OnTimer = [this] {
      ++ticks;
      if (fail) throw std::runtime_error("Floating point overflow");
    };
    timer.SetEnabled(true);
  }
  void TearDown() override {
    guitest::InstallScripts();
    TTimer::SetManual(true);
  }
  // Real expiries: the timer runs by itself instead of by the test.
  void RunFree() {
    TTimer::SetManual(false);
    timer.SetEnabled(true);
  }
  QTimer* Underlying() const { return owner.findChild<QTimer*>(); }
  QObject owner;
  TTimer timer{&owner, 10};
  int ticks = 0;
  bool fail = true;
};

TEST_F(FailingTick, ShowsOneBoxWhileItsExpiriesGoOn) {
  int boxes = 0;
  SetErrorHook([&](const std::string& text) {
    ++boxes;
    EXPECT_EQ(text, "Floating point overflow");
    EXPECT_TRUE(timer.Suspended());
    for (int i = 0; i < 5; ++i) timer.Tick();  // expiries while the box is open
  });
  timer.Tick();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Suspended());
  EXPECT_TRUE(timer.Enabled());
  // After the box the timer goes on: the next expiry runs the handler.
  fail = false;
  timer.Tick();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(boxes, 1);
}

TEST_F(FailingTick, TheRealTimerStandsStillUntilTheBoxCloses) {
  RunFree();
  ASSERT_NE(Underlying(), nullptr);
  ASSERT_TRUE(Underlying()->isActive());
  bool activeInBox = true;
  SetErrorHook([&](const std::string&) { activeInBox = Underlying()->isActive(); });
  timer.Tick();
  EXPECT_FALSE(activeInBox);
  EXPECT_TRUE(Underlying()->isActive());
}

TEST_F(FailingTick, ATimerStoppedFromTheBoxStaysStopped) {
  RunFree();
  SetErrorHook([&](const std::string&) { timer.SetEnabled(false); });
  timer.Tick();
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(Underlying()->isActive());
  timer.Tick();
  EXPECT_EQ(ticks, 1);
}

TEST_F(FailingTick, ANewIntervalFromTheBoxWaitsForTheBoxToClose) {
  RunFree();
  bool activeInBox = true;
  SetErrorHook([&](const std::string&) {
    timer.SetInterval(250000);
    activeInBox = Underlying()->isActive();
  });
  timer.Tick();
  EXPECT_FALSE(activeInBox);
  EXPECT_TRUE(Underlying()->isActive());
  EXPECT_EQ(Underlying()->interval(), 250000);
  EXPECT_EQ(timer.Interval(), 250000);
}

// A new interval restarts an enabled timer, so the next expiry is one whole
// new interval away; a disabled timer stays off and a manual one (tests)
// never runs by itself.
TEST(Timer, NewIntervalRestartsOnlyAnEnabledFreeTimer) {
  struct Case {
    bool manual, enabled;
    int ms, reported;
    bool active;
  };
  const Case cases[] = {
      {false, true, 300000, 300000, true}, {false, true, 120000, 120000, true}, {false, false, 300000, 300000, false},
      {true, true, 300000, 300000, false}, {false, true, -5, 0, true},
  };
  for (const Case& c : cases) {
    TTimer::SetManual(c.manual);
    QObject owner;
    TTimer t(&owner, 200000);
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    t.SetEnabled(c.enabled);
    t.SetInterval(c.ms);
    auto* q = owner.findChild<QTimer*>();
    const std::string what = std::to_string(c.ms) + (c.manual ? " manual" : "") + (c.enabled ? " enabled" : "");
    EXPECT_EQ(t.Interval(), c.reported) << what;
    EXPECT_EQ(q->interval(), c.reported) << what;
    EXPECT_EQ(q->isActive(), c.active) << what;
    // The whole new interval lies ahead (a restart, not the rest of the old one).
    if (c.active && c.reported > 200000) {
      EXPECT_GT(q->remainingTime(), 200000) << what;
    }
    EXPECT_EQ(t.Enabled(), c.enabled) << what;
    t.Tick();  // what an expiry does still holds for an enabled timer
    EXPECT_EQ(ticks, c.enabled ? 1 : 0) << what;
  }
  TTimer::SetManual(true);
}

TEST(Timer, NoExpiryReachesATimerThatIsGone) {
  QObject owner;
  {
    TTimer t(&owner, 10);
    t.SetEnabled(true);
  }
  // The owner outlives its timers: nothing of them is left on it.
  EXPECT_EQ(owner.findChild<QTimer*>(), nullptr);
}

}  // namespace
