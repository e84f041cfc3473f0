#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <functional>
#include <memory>
#include <stdexcept>

#include "c_format.h"
#include "forms.h"
#include "gui_support.h"
#include "param_field.h"

using namespace classlib;

namespace {

// A window with two edits, a check box, a speed button and a radio group,
// counting its events.
class ProbeForm : public TForm {
 public:
  explicit ProbeForm(const std::string& name) : TForm(name) {
    SetBounds(10, 10, 300, 200);
    A = std::make_unique<TEdit>(this, this, 10, 10);
    B = std::make_unique<TEdit>(this, this, 10, 40);
    Box = std::make_unique<TCheckBox>(this, this, 10, 70, 120, 17, "Box", FormFont());
    Speed = std::make_unique<TSpeedButton>(this, this, 150, 10, "Help", "?");
    Group = std::make_unique<TRadioGroup>(this, this, 150, 40, 120, 100, "Options",
                                          std::vector<std::string>{"one", "two", "three"}, clr::Lime, FormFont());
    OnShow = [this] { ++shows; };
    OnActivate = [this] { ++activations; };
    A->OnExit = [this] { ++exitsA; };
    B->OnExit = [this] { ++exitsB; };
    A->OnKeyDown = [this](int k) { keys.push_back(k); };
    Box->OnClick = [this] { clickStates.push_back(Box->Checked()); };
    Group->OnClick = [this] { groupClicks.push_back(Group->ItemIndex()); };
  }
  std::unique_ptr<TEdit> A, B;
  std::unique_ptr<TCheckBox> Box;
  std::unique_ptr<TSpeedButton> Speed;
  std::unique_ptr<TRadioGroup> Group;
  int shows = 0, activations = 0, exitsA = 0, exitsB = 0;
  std::vector<int> keys;
  std::vector<bool> clickStates;
  std::vector<int> groupClicks;
};

class Forms : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    main = Application().CreateForm<ProbeForm>("Main");
    other = Application().CreateForm<ProbeForm>("Other");
    main->Show();
  }
  void TearDown() override { Application().DestroyForms(); }
  ProbeForm* main = nullptr;
  ProbeForm* other = nullptr;
};

TEST_F(Forms, ShowRunsShowThenActivation) {
  EXPECT_EQ(main->shows, 1);
  EXPECT_EQ(main->activations, 1);
  other->Show();
  EXPECT_EQ(other->shows, 1);
  EXPECT_EQ(other->activations, 1);
  EXPECT_EQ(Application().ActiveForm(), other);
  // Coming back to a window of the program activates it again.
  main->Show();
  EXPECT_EQ(main->activations, 2);
  EXPECT_EQ(main->shows, 1);
}

TEST_F(Forms, ACentredWindowIsPlacedInTheMiddleOnlyAtItsFirstShow) {
  other->SetBounds(10, 25, 1024, 614);
  other->SetCentredAtFirstShow(true);
  other->Show();
  EXPECT_EQ(other->Left(), 0);  // the test screen is 1024 x 768
  EXPECT_EQ(other->Top(), 77);
  EXPECT_EQ(other->Width(), 1024);
  EXPECT_EQ(other->Height(), 614);
  other->hide();
  other->SetBounds(5, 6, 1024, 614);
  other->Show();
  EXPECT_EQ(other->Left(), 5);
  EXPECT_EQ(other->Top(), 6);
  // A window without the option stays where it was placed.
  EXPECT_EQ(main->Left(), 10);
  EXPECT_EQ(main->Top(), 10);
}

TEST_F(Forms, MessageBoxGivesTheActivationBackButFileDialogsDoNot) {
  other->Show();
  const int before = other->activations;
  ShowMessage("Help text");
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  EXPECT_EQ(guitest::Script().messages[0], "Help text");
  EXPECT_EQ(other->activations, before + 1);
  EXPECT_EQ(main->activations, 1);

  TSaveDialog d;
  guitest::Script().saveAnswers.push_back(std::string("/tmp/x.bmp"));
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(d.FileName, "/tmp/x.bmp");
  EXPECT_FALSE(d.Execute());  // cancelled
  EXPECT_EQ(other->activations, before + 1);
  // A Qt activation event for the window that is already active changes nothing.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(other, &activate);
  EXPECT_EQ(other->activations, before + 1);
}

TEST_F(Forms, ExitRunsOnlyWhenTheFocusMovesInsideTheWindow) {
  main->A->SetFocus();
  EXPECT_EQ(main->exitsA, 0);
  main->B->SetFocus();  // synchronous exit
  EXPECT_EQ(main->exitsA, 1);
  main->B->SetFocus();
  EXPECT_EQ(main->exitsB, 0);
  // Focus events that come from window activation or pop-ups do not exit.
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(main->A->Widget(), &in);
  EXPECT_EQ(main->exitsB, 0);
  EXPECT_EQ(main->FocusedControl(), main->A.get());
  QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(main->B->Widget(), &tab);
  EXPECT_EQ(main->exitsA, 2);
  // A speed button takes no focus, so clicking it exits nothing.
  EXPECT_EQ(main->Speed->Widget()->focusPolicy(), Qt::NoFocus);
  int clicks = 0;
  main->Speed->OnClick = [&] { ++clicks; };
  QTest::mouseClick(main->Speed->Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(main->exitsB, 0);
  EXPECT_EQ(main->Speed->Hint(), "Help");
}

TEST_F(Forms, KeysReachTheHandlerBeforeTheControl) {
  struct Case {
    Qt::Key key;
    int code;
  };
  const Case cases[] = {{Qt::Key_Return, keys::Enter}, {Qt::Key_Enter, keys::Enter},   {Qt::Key_Down, keys::Down},
                        {Qt::Key_Up, keys::Up},        {Qt::Key_Escape, keys::Escape}, {Qt::Key_Tab, keys::Tab},
                        {Qt::Key_X, Qt::Key_X}};
  for (const Case& c : cases) {
    main->A->SetText("");
    main->A->SetFocus();
    std::string seen = "-";
    main->A->OnKeyDown = [&](int k) {
      EXPECT_EQ(k, c.code) << c.key;
      seen = main->A->Text();
    };
    QTest::keyClick(main->A->Widget(), c.key);
    EXPECT_EQ(seen, "") << "the handler did not run first for key " << c.key;
  }
  // The letter reached the control after the handler.
  EXPECT_EQ(main->A->Text(), "x");
}

TEST_F(Forms, CheckBoxClickSeesTheNewState) {
  QTest::mouseClick(main->Box->Widget(), Qt::LeftButton, {}, QPoint(110, 8));
  QTest::mouseClick(main->Box->Widget(), Qt::LeftButton, {}, QPoint(110, 8));
  EXPECT_EQ(main->clickStates, (std::vector<bool>{true, false}));
  EXPECT_EQ(main->Box->Box()->focusPolicy(), Qt::StrongFocus);
  main->Box->SetChecked(true);  // from code: no click
  EXPECT_EQ(main->clickStates.size(), 2u);
}

TEST_F(Forms, RadioGroupClicksOnlyWhenTheItemChanges) {
  EXPECT_EQ(main->Group->ItemIndex(), -1);
  QTest::mouseClick(main->Group->ItemWidget(1), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(main->Group->ItemWidget(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(main->groupClicks, (std::vector<int>{1}));
  main->Group->SetItemIndex(2);  // from code, a change: click
  main->Group->SetItemIndex(2);
  EXPECT_EQ(main->groupClicks, (std::vector<int>{1, 2}));
  main->Group->SetItemIndex(-1);
  EXPECT_EQ(main->Group->ItemIndex(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(static_cast<QAbstractButton*>(main->Group->ItemWidget(i))->isChecked());
  QTest::mouseClick(main->Group->ItemWidget(2), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(main->groupClicks, (std::vector<int>{1, 2, 2}));
}

// Choosing the selected item again, by the mouse or the space bar, raises its
// own event; a change of item raises only the click event.
TEST_F(Forms, RadioGroupTellsTheSelectedItemChosenAgain) {
  int again = 0;
  main->Group->OnChosenAgain = [&] { again += 10 + main->Group->ItemIndex(); };
  QTest::mouseClick(main->Group->ItemWidget(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(again, 0);
  QTest::mouseClick(main->Group->ItemWidget(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(again, 11);
  QTest::mouseClick(main->Group->ItemWidget(2), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(again, 11);
  QTest::keyClick(main->Group->ItemWidget(2), Qt::Key_Space);
  EXPECT_EQ(again, 23);
  main->Group->SetItemIndex(2);  // from code: nothing
  main->Group->SetItemIndex(-1);
  QTest::mouseClick(main->Group->ItemWidget(2), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(again, 23);
  EXPECT_EQ(main->groupClicks, (std::vector<int>{1, 2, 2}));
}

// Showing a minimised window brings it back, raised and active.
TEST_F(Forms, ShowRestoresAMinimisedWindow) {
  other->Show();
  other->SetBounds(40, 50, 200, 150);
  main->Show();
  other->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(other->isMinimized());
  const int before = other->activations;
  other->Show();
  EXPECT_FALSE(other->isMinimized());
  EXPECT_TRUE(other->Visible());
  EXPECT_EQ(Application().ActiveForm(), other);
  EXPECT_EQ(other->activations, before + 1);
  EXPECT_EQ(other->shows, 1);
  EXPECT_EQ(other->geometry(), QRect(40, 50, 200, 150));
}

// A maximised window that was minimised comes back maximised; one that was
// neither comes back neither. The state the window had before it was
// minimised is what it shows again, whichever of its other states it has.
TEST_F(Forms, ShowBringsAMinimisedWindowBackInTheStateItHadBefore) {
  other->SetSizeable(true);
  other->Show();
  other->SetBounds(40, 50, 200, 150);
  const struct {
    const char* what;
    Qt::WindowStates before;
  } cases[] = {
      {"maximised", Qt::WindowMaximized},
      {"full screen", Qt::WindowFullScreen},
      {"normal", Qt::WindowNoState},
  };
  for (const auto& c : cases) {
    other->setWindowState(c.before);
    main->Show();
    other->setWindowState(other->windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(other->isMinimized()) << c.what;
    other->Show();
    QApplication::processEvents();
    EXPECT_FALSE(other->isMinimized()) << c.what;
    EXPECT_EQ(other->windowState() & ~Qt::WindowActive, c.before) << c.what;
    EXPECT_EQ(other->isMaximized(), c.before == Qt::WindowMaximized) << c.what;
    EXPECT_EQ(Application().ActiveForm(), other) << c.what;
    // Shown once more, a window that is not minimised keeps its state.
    other->Show();
    EXPECT_EQ(other->windowState() & ~Qt::WindowActive, c.before) << c.what;
  }
}

TEST_F(Forms, TabReachesARadioGroupAtItsCheckedItem) {
  // The group follows the check box in the focus chain. Whichever item the
  // mouse or the program chose last, Tab and Shift+Tab stop at the checked
  // one (the first while none is), and only there.
  QApplication::setActiveWindow(main);
  SetTabOrder({main->A.get(), main->B.get(), main->Box.get(), main->Group.get()});
  QWidget* const item[] = {main->Group->ItemWidget(0), main->Group->ItemWidget(1), main->Group->ItemWidget(2)};
  const struct {
    const char* how;
    std::function<void()> choose;
    QWidget* stop;
  } cases[] = {
      {"none checked", [] {}, item[0]},
      {"item 1 by the mouse", [&] { QTest::mouseClick(item[1], Qt::LeftButton, {}, QPoint(5, 5)); }, item[1]},
      {"item 1 by the mouse, then item 2 by the program",
       [&] {
         QTest::mouseClick(item[1], Qt::LeftButton, {}, QPoint(5, 5));
         main->Group->SetItemIndex(2);
       },
       item[2]},
      {"item 2 by the mouse, then none",
       [&] {
         QTest::mouseClick(item[2], Qt::LeftButton, {}, QPoint(5, 5));
         main->Group->SetItemIndex(-1);
       },
       item[0]},
  };
  for (const auto& c : cases) {
    main->Group->SetItemIndex(-1);
    c.choose();
    main->Box->Widget()->setFocus();
    QTest::keyClick(main->Box->Widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.stop) << c.how;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // on to the first edit
    EXPECT_EQ(QApplication::focusWidget(), main->A->Widget()) << c.how;
    QTest::keyClick(main->A->Widget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.stop) << c.how;
  }
}

// A window whose Tab order differs from the order its controls were made
// in, with buttons that take the focus but stand outside the order.
class TabProbe : public TForm {
 public:
  explicit TabProbe(const std::string& name) : TForm(name) {
    SetBounds(20, 20, 400, 260);
    Go = std::make_unique<TButton>(this, this, 300, 10, 60, 25, "Go");
    Last = std::make_unique<TEdit>(this, this, 10, 130);
    First = std::make_unique<TEdit>(this, this, 10, 10);
    Group = std::make_unique<TRadioGroup>(this, this, 150, 40, 120, 100, "Options",
                                          std::vector<std::string>{"one", "two", "three"}, clr::Lime, FormFont());
    Done = std::make_unique<TButton>(this, this, 300, 40, 60, 25, "Done");
    Second = std::make_unique<TEdit>(this, this, 10, 40);
  }
  std::unique_ptr<TButton> Go, Done;
  std::unique_ptr<TEdit> First, Second, Last;
  std::unique_ptr<TRadioGroup> Group;
};

// Tab runs through the controls in their order, the last included, and
// Shift+Tab back from the last to the first; a radio group among them is
// one stop at its checked item (the first item while none is).
TEST(TabOrder, TabReachesEveryControlInItsOrderUpToTheLast) {
  for (int checked : {-1, 0, 2}) {
    SCOPED_TRACE(checked);
    auto* w = Application().CreateForm<TabProbe>("TabProbe");
    w->Show();
    QApplication::setActiveWindow(w);
    SetTabOrder({w->First.get(), w->Second.get(), w->Group.get(), w->Last.get()});
    w->Group->SetItemIndex(checked);
    QWidget* const stop = w->Group->ItemWidget(std::max(checked, 0));
    const std::vector<QWidget*> order = {w->First->Widget(), w->Second->Widget(), stop, w->Last->Widget()};
    w->First->Widget()->setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab to stop " << i;
    }
    EXPECT_EQ(w->FocusedControl(), w->Last.get());
    for (size_t i = order.size() - 1; i-- > 0;) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Shift+Tab to stop " << i;
    }
    // A hidden or disabled last control is passed over; shown again, Tab
    // reaches it again.
    for (bool hide : {true, false}) {
      if (hide)
        w->Last->Hide();
      else
        w->Last->SetEnabled(false);
      stop->setFocus();
      QTest::keyClick(stop, Qt::Key_Tab);
      EXPECT_NE(QApplication::focusWidget(), w->Last->Widget()) << (hide ? "hidden" : "disabled");
      w->Last->Show();
      w->Last->SetEnabled(true);
      stop->setFocus();
      QTest::keyClick(stop, Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), w->Last->Widget()) << (hide ? "shown again" : "enabled again");
    }
    Application().DestroyForms();
  }
}

// Whenever the focus leaves the group, or the group is cleared, Tab and
// Shift+Tab come back to it at its checked item only (the first while none
// is checked), also when an item that is no longer checked held the focus,
// and when the exit event of the control Tab leaves changes the choice.
TEST(TabOrder, LeavingOrClearingAGroupGivesItsStopBackToTheCheckedItem) {
  auto* w = Application().CreateForm<TabProbe>("TabProbe");
  w->Show();
  QApplication::setActiveWindow(w);
  SetTabOrder({w->First.get(), w->Second.get(), w->Group.get(), w->Last.get()});
  QWidget* const item[] = {w->Group->ItemWidget(0), w->Group->ItemWidget(1), w->Group->ItemWidget(2)};
  auto click = [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); };
  // How the focus leaves the group: by Tab or Shift+Tab (to the control
  // after or before the group, whichever item has the focus), a click on
  // another control, or the program moving the focus.
  const struct {
    const char* how;
    std::function<void()> leave;
    QWidget* to;
  } leaves[] = {
      {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, w->Last->Widget()},
      {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); },
       w->Second->Widget()},
      {"a click on a button", [&] { click(w->Go->Widget()); }, w->Go->Widget()},
      {"a click on an edit", [&] { click(w->First->Widget()); }, w->First->Widget()},
      {"the program", [&] { w->Last->SetFocus(); }, w->Last->Widget()},
  };
  const struct {
    const char* what;
    std::function<void()> inside;  // with the focus in the group
    int stop;
  } cases[] = {
      {"item 1 clicked, item 2 chosen by the program",
       [&] {
         click(item[1]);
         w->Group->SetItemIndex(2);
       },
       2},
      {"item 2 clicked, item 0 chosen by the program",
       [&] {
         click(item[2]);
         w->Group->SetItemIndex(0);
       },
       0},
      {"item 2 clicked, then cleared",
       [&] {
         click(item[2]);
         w->Group->SetItemIndex(-1);
       },
       0},
      {"item 0 clicked, item 1 chosen, then cleared",
       [&] {
         click(item[0]);
         w->Group->SetItemIndex(1);
         w->Group->SetItemIndex(-1);
       },
       0},
      {"none checked, the focus moved on to item 1 by the arrow key",
       [&] {
         w->Group->SetItemIndex(-1);
         item[0]->setFocus(Qt::TabFocusReason);
         QTest::keyClick(item[0], Qt::Key_Down);
         ASSERT_EQ(QApplication::focusWidget(), item[1]);
       },
       0},
      {"item 0 clicked, the arrow key on to item 1 (checks it)",
       [&] {
         click(item[0]);
         QTest::keyClick(item[0], Qt::Key_Down);
       },
       1},
  };
  for (const auto& l : leaves)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", left by " + l.how);
      w->Group->SetItemIndex(-1);
      c.inside();
      l.leave();
      ASSERT_EQ(QApplication::focusWidget(), l.to);
      w->Second->Widget()->setFocus();
      QTest::keyClick(w->Second->Widget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), item[c.stop]) << "Tab from before the group";
      w->Last->Widget()->setFocus();
      QTest::keyClick(w->Last->Widget(), Qt::Key_Tab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), item[c.stop]) << "Shift+Tab from after the group";
      // From the stop, Tab leaves the group for the next control at once.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), w->Last->Widget());
    }
  // The exit event of the control Tab leaves changes the choice: Tab and
  // Shift+Tab end at the item it chose.
  for (int chosen : {1, 2, 0}) {
    SCOPED_TRACE(chosen);
    w->Group->SetItemIndex(-1);
    w->Second->OnExit = [&] { w->Group->SetItemIndex(chosen); };
    w->Second->Widget()->setFocus();
    QTest::keyClick(w->Second->Widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), item[chosen]) << "Tab";
    w->Second->OnExit = nullptr;
    w->Group->SetItemIndex(-1);
    w->Last->OnExit = [&] { w->Group->SetItemIndex(chosen); };
    w->Last->Widget()->setFocus();
    QTest::keyClick(w->Last->Widget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), item[chosen]) << "Shift+Tab";
    w->Last->OnExit = nullptr;
  }
  Application().DestroyForms();
}

TEST_F(Forms, AReadOnlyEditKeepsItsTextAgainstTypingButStaysInTheTabOrder) {
  QApplication::setActiveWindow(main);
  SetTabOrder({main->A.get(), main->B.get(), main->Box.get()});
  main->B->SetReadOnly(true);
  main->B->SetText("    0.919402");
  main->A->Widget()->setFocus();
  QTest::keyClick(main->A->Widget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), main->B->Widget());
  QTest::keyClicks(main->B->Widget(), "7x");
  QTest::keyClick(main->B->Widget(), Qt::Key_Backspace);
  QTest::keyClick(main->B->Widget(), Qt::Key_Delete);
  EXPECT_EQ(main->B->Text(), "    0.919402");
  // The program still writes its results there.
  main->B->SetText("    1.000000");
  EXPECT_EQ(main->B->Text(), "    1.000000");
  QTest::keyClick(main->B->Widget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), main->Box->Widget());
  EXPECT_FALSE(main->A->ReadOnly());
}

TEST_F(Forms, AnExceptionInAHandlerIsShownAndTheProgramCarriesOn) {
  main->Speed->OnClick = [] { throw std::runtime_error("Division by zero"); };
  QTest::mouseClick(main->Speed->Widget(), Qt::LeftButton);
  ASSERT_EQ(guitest::Script().errors.size(), 1u);
  EXPECT_EQ(guitest::Script().errors[0], "Division by zero");
  int clicks = 0;
  main->Speed->OnClick = [&] { ++clicks; };
  QTest::mouseClick(main->Speed->Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // An exception raised in an event outside the library's handlers is
  // caught by the application object itself.
  class Thrower : public QObject {
   public:
    bool event(QEvent*) override { throw std::runtime_error("in event"); }
  } thrower;
  QEvent e(QEvent::User);
  QApplication::sendEvent(&thrower, &e);
  ASSERT_EQ(guitest::Script().errors.size(), 2u);
  EXPECT_EQ(guitest::Script().errors[1], "in event");
}

TEST_F(Forms, ClosingTheMainWindowEndsTheProgramWithOthersOpen) {
  other->Show();
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
  bool quit = false;
  QObject listener;  // the connection ends with the test
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &listener, [&] { quit = true; });
  QTimer::singleShot(0, [&] { main->Close(); });
  QTimer::singleShot(2000, &listener, [] { QApplication::exit(3); });  // safety net
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(quit);
  EXPECT_FALSE(other->Visible());
}

// Title-bar buttons as the window asks for them; a window of fixed size
// never offers maximise.
TEST(TitleBar, ButtonsFollowTheBorderIconsAndTheFixedSize) {
  struct Case {
    BorderIcons icons;
    bool fixed;
    bool menuAndClose, minimise, maximise;
  };
  const BorderIcons all = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize;
  const Case cases[] = {
      {all, false, true, true, true},
      {all, true, true, true, false},
      {BorderIcon::SystemMenu, true, true, false, false},
      {BorderIcon::SystemMenu, false, true, false, false},
      {BorderIcon::SystemMenu | BorderIcon::Maximize, false, true, false, true},
      {BorderIcon::Minimize | BorderIcon::Maximize, false, false, false, false},
  };
  for (const Case& c : cases) {
    for (bool iconsFirst : {true, false}) {
      TForm f("TitleBarProbe");
      if (iconsFirst) f.SetBorderIcons(c.icons);
      if (c.fixed)
        f.SetBounds(30, 40, 320, 200);
      else
        f.setGeometry(30, 40, 320, 200);
      if (!iconsFirst) f.SetBorderIcons(c.icons);
      const Qt::WindowFlags w = f.windowFlags();
      const std::string what = "icons " + std::to_string(unsigned(c.icons.toInt())) +
                               (c.fixed ? " fixed" : " sizeable") +
                               (iconsFirst ? ", icons set first" : ", icons set last");
      EXPECT_TRUE(w.testFlag(Qt::Window)) << what;
      EXPECT_EQ(f.FixedSize(), c.fixed) << what;
      EXPECT_EQ(w.testFlag(Qt::WindowSystemMenuHint), c.menuAndClose) << what;
      EXPECT_EQ(w.testFlag(Qt::WindowCloseButtonHint), c.menuAndClose) << what;
      EXPECT_EQ(w.testFlag(Qt::WindowMinimizeButtonHint), c.minimise) << what;
      EXPECT_EQ(w.testFlag(Qt::WindowMaximizeButtonHint), c.maximise) << what;
      // The window stays where the program put it.
      EXPECT_EQ(f.geometry(), QRect(30, 40, 320, 200)) << what;
    }
  }
}

TEST(TitleBar, AShownWindowStaysShownWhenItsButtonsChange) {
  auto* f = Application().CreateForm<TForm>("TitleBarShown");
  f->SetBounds(50, 60, 300, 150);
  f->Show();
  f->SetBorderIcons(BorderIcon::SystemMenu);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(f->geometry(), QRect(50, 60, 300, 150));
  Application().DestroyForms();
}

// A control may go before its widget (the window owns the widgets): the
// widget then reaches nothing of the control.
TEST_F(Forms, AWidgetOutlivesItsControlSafely) {
  main->A->SetFocus();
  ASSERT_EQ(main->FocusedControl(), main->A.get());
  QWidget* edit = main->A->Widget();
  main->A.reset();
  EXPECT_EQ(main->FocusedControl(), nullptr);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(main->FocusedControl(), nullptr);
  QTest::keyClick(edit, Qt::Key_Return);
  main->B->SetFocus();
  EXPECT_EQ(main->FocusedControl(), main->B.get());

  QWidget* box = main->Box->Widget();
  main->Box.reset();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(110, 8));
  EXPECT_TRUE(main->clickStates.empty());

  QWidget* group = main->Group->ItemWidget(1);
  main->Group.reset();
  QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(main->groupClicks.empty());

  auto image = std::make_unique<TImage>(main, main);
  image->SetBounds(0, 0, 30, 20);
  image->Canvas().Rectangle(0, 0, 30, 20);
  QWidget* picture = image->Widget();
  image.reset();
  QImage shot(30, 20, QImage::Format_RGB32);
  shot.fill(Qt::white);
  picture->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);  // paints nothing, reads nothing freed
  EXPECT_EQ(shot.pixel(0, 0) | 0xFF000000u, 0xFFFFFFFFu);
}

TEST(Numbers, FieldsPrintFullStopsUnderACommaLocale) {
  // Qt puts the C library into the user's locale; the library puts numbers
  // back into the C conventions, and the field formatting does not depend
  // on the process locale at all.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", 0.5);
  EXPECT_STREQ(buf, "0,5");  // the locale is really in force
  EXPECT_EQ(soil::CFormat("%12.3f", 0.25), "       0.250");
  EXPECT_EQ(soil::CFormat("%12.6f", -1.5), "   -1.500000");
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
