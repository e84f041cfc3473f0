/*
 * Tests classlib's TButton with gtest and QTest. In the fixture the edit holds the focus and its
 * OnExit records "exit" and runs the case's onExit, so trace shows the order of the exit and click
 * events. The cases check that the edit's exit comes before the click, and that a button hidden or
 * disabled by that exit gets no click. They also check that a focused button clicks at once by
 * Click or by the space key, and that a hidden one does not click at all. A last test checks the
 * button's focus policy, hint, caption and geometry, and that an exception thrown in OnClick
 * reaches guitest's error script.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

// An edit that has the focus and a push button, with a trace of their
// events; the edit's exit may take the button away, as a commit that resets
// the window hides its output buttons.
class ButtonClick : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Application().CreateForm<TForm>("ButtonClick");
    form->SetBounds(0, 0, 300, 100);
    edit = std::make_unique<TEdit>(form, form, 10, 10);
    button = std::make_unique<TButton>(form, form, 120, 10, 29, 29, "TeX");
    edit->OnExit = [this] {
      trace.push_back("exit");
      if (onExit) onExit();
    };
    button->OnClick = [this] { trace.push_back("click"); };
    form->Show();
    edit->SetFocus();
    // The trace is emptied after SetFocus so each test starts with no events.
    trace.clear();
  }
  void TearDown() override {
    button.reset();
    edit.reset();
    Application().DestroyForms();
  }
  TForm* form = nullptr;
  std::unique_ptr<TEdit> edit;
  std::unique_ptr<TButton> button;
  std::vector<std::string> trace;
  // Empty unless a case sets it, and then run inside the edit's exit.
  std::function<void()> onExit;
};

TEST_F(ButtonClick, TheEditExitsFirstAndAButtonItTakesAwayDropsTheClick) {
  struct Case {
    const char* what;
    std::function<void(TButton&)> exitDoes;
    bool mouse;
    std::vector<std::string> trace;
  };
  const std::vector<Case> cases = {
      {"nothing, by Click", nullptr, false, {"exit", "click"}},
      {"nothing, by the mouse", nullptr, true, {"exit", "click"}},
      {"hides the button, by Click", [](TButton& b) { b.Hide(); }, false, {"exit"}},
      {"hides the button, by the mouse", [](TButton& b) { b.Hide(); }, true, {"exit"}},
      {"disables the button, by Click", [](TButton& b) { b.SetEnabled(false); }, false, {"exit"}},
      {"disables the button, by the mouse", [](TButton& b) { b.SetEnabled(false); }, true, {"exit"}},
  };
  // Each case first restores a visible, enabled button and the edit's focus, since earlier cases
  // hide or disable the button.
  for (const Case& c : cases) {
    button->Show();
    button->SetEnabled(true);
    edit->SetFocus();
    trace.clear();
    // The lambda keeps c by reference, which holds because cases outlives the loop.
    onExit = c.exitDoes ? std::function<void()>([&] { c.exitDoes(*button); }) : nullptr;
    if (c.mouse)
      QTest::mouseClick(button->Widget(), Qt::LeftButton);
    else
      button->Click();
    EXPECT_EQ(trace, c.trace) << c.what;
    // Only when the exit leaves the button alone does the click, by call or by mouse, move the
    // focus to it.
    if (!c.exitDoes) {
      EXPECT_TRUE(button->Focused()) << c.what;
    }
  }
}

TEST_F(ButtonClick, AButtonThatHasTheFocusClicksAtOnceAndAHiddenOneNever) {
  button->SetFocus();
  trace.clear();
  button->Click();
  // The space key on the focused button clicks it again, so the trace holds two clicks.
  QTest::keyClick(button->Widget(), Qt::Key_Space);
  EXPECT_EQ(trace, (std::vector<std::string>{"click", "click"}));
  edit->SetFocus();
  button->Hide();
  trace.clear();
  button->Click();
  EXPECT_TRUE(trace.empty());  // not even the edit's exit
  // The focus stays in the edit when the button is hidden.
  EXPECT_TRUE(edit->Focused());
}

TEST_F(ButtonClick, TakesTheFocusAndShowsItsHint) {
  EXPECT_EQ(button->Widget()->focusPolicy(), Qt::StrongFocus);
  button->SetHint("Make PiCTeX file");
  EXPECT_EQ(button->Hint(), "Make PiCTeX file");
  EXPECT_EQ(button->Widget()->toolTip().toStdString(), "Make PiCTeX file");
  EXPECT_EQ(button->Caption(), "TeX");
  EXPECT_EQ(button->Widget()->geometry(), QRect(120, 10, 29, 29));
  // An exception in the click goes to the error box.
  guitest::Script().Clear();
  button->OnClick = [] { throw std::runtime_error("Cannot create file"); };
  button->Click();
  EXPECT_EQ(guitest::Script().errors, (std::vector<std::string>{"Cannot create file"}));
}

}  // namespace
