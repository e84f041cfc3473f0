#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <clocale>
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
  main->A->SetFocus();
  for (auto k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down, Qt::Key_Up})
    QTest::keyClick(main->A->Widget(), k);
  EXPECT_EQ(main->keys, (std::vector<int>{13, 13, 40, 38}));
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
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
  QTimer::singleShot(0, [&] { main->Close(); });
  QTimer::singleShot(2000, [] { QApplication::exit(3); });  // safety net
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(quit);
  EXPECT_FALSE(other->Visible());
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
