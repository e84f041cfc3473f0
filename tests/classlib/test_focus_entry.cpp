/*
 * Tests when edit controls receive entry and exit events as the focus moves. The fixture builds
 * three edits, named A, B and C, on a shown form. Each edit's OnEnter and OnExit handlers append
 * "enter X" or "exit X" to a shared trace. The tests compare that trace after each focus move,
 * including moves started from inside a handler.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <memory>
#include <string>
#include <vector>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

// Three edits with a trace of their entry and exit events.
class FocusEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Application().CreateForm<TForm>("FocusEntry");
    form->SetBounds(0, 0, 300, 120);
    for (int i = 0; i < 3; ++i) {
      edits.push_back(std::make_unique<TEdit>(form, form, 10, 10 + 30 * i));
      const std::string name(1, char('A' + i));
      // The name is captured by value, because the loop's local string is gone by the time a
      // handler runs.
      edits[i]->OnEnter = [this, name] { trace.push_back("enter " + name); };
      edits[i]->OnExit = [this, name] { trace.push_back("exit " + name); };
    }
    form->Show();
  }
  void TearDown() override {
    // The edits are destroyed before the form that holds them.
    edits.clear();
    Application().DestroyForms();
  }

 public:
  // E is public because the case lambdas reach it through a FocusEntry reference, and the derived
  // test body may not use protected members through a base reference.
  TEdit& E(int i) { return *edits[i]; }

 protected:
  TForm* form = nullptr;
  std::vector<std::unique_ptr<TEdit>> edits;
  std::vector<std::string> trace;
};

TEST_F(FocusEntry, TheFocusMovingInsideTheWindowExitsOneControlThenEntersTheOther) {
  struct Case {
    const char* what;
    std::function<void(FocusEntry&)> move;
    std::vector<std::string> trace;
  };
  auto focusIn = [](Qt::FocusReason r) {
    return [r](FocusEntry& t) {
      QFocusEvent in(QEvent::FocusIn, r);
      QApplication::sendEvent(t.E(1).Widget(), &in);
    };
  };
  const std::vector<Case> cases = {
      {"SetFocus", [](FocusEntry& t) { t.E(1).SetFocus(); }, {"exit A", "enter B"}},
      {"Tab", focusIn(Qt::TabFocusReason), {"exit A", "enter B"}},
      {"Shift+Tab", focusIn(Qt::BacktabFocusReason), {"exit A", "enter B"}},
      {"a click", focusIn(Qt::MouseFocusReason), {"exit A", "enter B"}},
      {"the window's activation", focusIn(Qt::ActiveWindowFocusReason), {}},
      {"a pop-up box", focusIn(Qt::PopupFocusReason), {}},
      {"the control that has it", [](FocusEntry& t) { t.E(0).SetFocus(); }, {}},
  };
  for (const Case& c : cases) {
    // Each case starts with A focused and an empty trace, so its result does not depend on the
    // previous case.
    form->FocusMovedTo(&E(0), true);
    trace.clear();
    c.move(*this);
    EXPECT_EQ(trace, c.trace) << c.what;
  }
}

// An exit event that moves the focus elsewhere enters that control; the
// one the focus was going to is passed over.
TEST_F(FocusEntry, AnExitThatMovesTheFocusOnEntersWhereItMovedIt) {
  E(0).SetFocus();
  trace.clear();
  E(0).OnExit = [this] {
    trace.push_back("exit A");
    E(2).SetFocus();
  };
  E(1).SetFocus();
  EXPECT_EQ(trace, (std::vector<std::string>{"exit A", "enter C"}));
  EXPECT_EQ(form->FocusedControl(), &E(2));
  // An entry event may move the focus on in its turn.
  E(0).OnExit = [this] { trace.push_back("exit A"); };
  E(0).OnEnter = [this] {
    trace.push_back("enter A");
    E(1).SetFocus();
  };
  trace.clear();
  E(0).SetFocus();
  // Focusing A exits C and enters A; A's entry handler then moves the focus to B, which exits A in
  // its turn.
  EXPECT_EQ(trace, (std::vector<std::string>{"exit C", "enter A", "exit A", "enter B"}));
  EXPECT_EQ(form->FocusedControl(), &E(1));
}

}  // namespace
