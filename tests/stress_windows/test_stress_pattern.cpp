// What the two stress programs share through the pattern: the option group
// of the main window, the outputs of a stress window and their failures, the
// printed page, the help box and the bitmap file. Each test runs over both
// programs' tables; what differs stays in each program's own tests.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTest>

#include "gui_support.h"
#include "print_page.h"
#include "printer.h"
#include "stress_programs.h"
#include "stress_window_support.h"

using namespace classlib;
using stress_windows::TStressForm;
using stresstest::StressProgram;

namespace {

using guitest::Count;

class StressPattern : public ::testing::TestWithParam<const StressProgram*> {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    P().create();
    Main()->Show();
    dir = guitest::TempDir();
  }
  void TearDown() override {
    SetPrintHook(nullptr);
    Printer().SetLog(nullptr);
    Application().DestroyForms();
    P().reset();
  }
  static const StressProgram& P() { return *GetParam(); }
  static stress_windows::TOptionsForm* Main() { return P().main(); }
  static TStressForm* Window(int option) { return P().window(option); }
  static TStressForm* Open(int option) {
    Main()->Options->SetItemIndex(option);
    return Window(option);
  }
  // A finished short run (tmax 1, dtau 0.1: 11 frames) of one window.
  static TStressForm* Finished(int option, bool approx = false) {
    auto* w = Open(option);
    guitest::Type(w, P().editTMAX(w), "1");
    guitest::Type(w, P().editDTAU(w), "0.1");
    if (approx) {
      w->CheckBoxApprox->SetChecked(true);
      w->CheckBoxApproxClick();
    }
    guitest::RunToEnd(w);
    return w;
  }
  std::string dir;
};

const auto kPrograms = ::testing::Values(&stresstest::kKestrun, &stresstest::kTavrel);
std::string ProgramName(const ::testing::TestParamInfo<const StressProgram*>& i) { return i.param->name; }

TEST_P(StressPattern, OptionGroupOpensWindowsAndIsClearedWhenTheyClose) {
  auto* group = Main()->Options.get();
  EXPECT_EQ(group->ItemIndex(), -1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Window(i)->Visible());
  TStressForm* const s = Window(3);
  TStressForm* const szz = Window(0);
  QTest::mouseClick(group->ItemWidget(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(s->Visible());
  EXPECT_TRUE(Main()->Visible());  // the main window stays
  EXPECT_EQ(Application().ActiveForm(), s);
  // The selected item clicked again opens nothing: the run goes on.
  s->Timer->Tick();
  const double tau = s->tau;
  QTest::mouseClick(group->ItemWidget(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(s->tau, tau);
  // Another item opens its window beside the first.
  QTest::mouseClick(group->ItemWidget(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(szz->Visible());
  EXPECT_TRUE(s->Visible());
  szz->Close();
  EXPECT_FALSE(szz->Visible());
  EXPECT_FALSE(szz->Timer->Enabled());
  EXPECT_EQ(group->ItemIndex(), -1);
  QTest::mouseClick(group->ItemWidget(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(szz->Visible());
  EXPECT_EQ(szz->tau, 0.0);
}

// A window minimised by the user comes back when its item is chosen again,
// whether the item is still selected or another was chosen in between: shown,
// not minimised, and active.
TEST_P(StressPattern, ChoosingTheItemOfAMinimisedWindowBringsItBack) {
  auto* group = Main()->Options.get();
  auto choose = [&](int item) { QTest::mouseClick(group->ItemWidget(item), Qt::LeftButton, {}, QPoint(5, 5)); };
  auto back = [&](classlib::TForm* w) { return w->Visible() && !w->isMinimized() && Application().ActiveForm() == w; };
  for (int i = 0; i < 5; ++i) {
    classlib::TForm* w = Window(i);
    choose(i);
    ASSERT_TRUE(back(w)) << i;
    // Minimised, with the main window active: the same item again.
    w->setWindowState(Qt::WindowMinimized);
    Main()->Show();
    ASSERT_TRUE(w->isMinimized()) << i;
    choose(i);
    EXPECT_TRUE(back(w)) << i;
    EXPECT_EQ(group->ItemIndex(), i);
    // Minimised again, another window opened, then this item.
    w->setWindowState(Qt::WindowMinimized);
    choose((i + 1) % 5);
    choose(i);
    EXPECT_TRUE(back(w)) << i;
    EXPECT_EQ(group->ItemIndex(), i);
  }
}

TEST_P(StressPattern, CancelledDialogs) {
  auto* w = Finished(3);
  const double finished = w->tau;
  w->SpeedButtonTable->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  EXPECT_EQ(guitest::Script().messages[0], "Datafile not saved");
  // Closing the notice returns to the window; nothing changed, so the
  // finished run and its buttons stay.
  EXPECT_EQ(w->tau, finished);
  EXPECT_TRUE(w->SpeedButtonTable->Visible());
  auto* v = Finished(1);
  const double tau = v->tau;
  v->SpeedButtonTeX->Click();
  EXPECT_EQ(guitest::Script().messages.size(), 1u);  // a cancelled picture shows nothing
  EXPECT_EQ(v->tau, tau);
  std::vector<std::string> log;
  SetPrintHook([](QPrinter&) { return false; });
  Printer().SetLog(&log);
  v->SpeedButtonPrint->Click();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(guitest::Script().errors.empty());
  EXPECT_EQ(v->tau, tau);
}

TEST_P(StressPattern, UnwritableFolderGivesTheErrorAndNoFile) {
  auto* w = Finished(4);
  const std::string bad = dir + "/missing/out";
  guitest::Script().saveAnswers.push_back(bad + ".tex");
  guitest::Script().saveAnswers.push_back(bad + ".txt");
  w->SpeedButtonTeX->Click();
  w->SpeedButtonTable->Click();
  ASSERT_EQ(guitest::Script().errors.size(), 2u);
  EXPECT_NE(guitest::Script().errors[0].find("out.tex"), std::string::npos);
  EXPECT_NE(guitest::Script().errors[1].find("not been saved"), std::string::npos);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(bad + ".tex")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(bad + ".txt")));
  // A printer file that cannot be created is reported the same way.
  const auto log = guitest::PrintLog(w, bad + ".pdf");
  ASSERT_EQ(guitest::Script().errors.size(), 3u);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(bad + ".pdf")));
  EXPECT_FALSE(Printer().Printing());
}

// A printer file that cannot be created is reported, and nothing is left
// behind or left printing.
TEST_P(StressPattern, UnwritablePrinterFileIsReported) {
  auto* w = Finished(2);
  const std::string bad = dir + "/missing/page.pdf";
  guitest::PrintLog(w, bad);
  ASSERT_EQ(guitest::Script().errors.size(), 1u);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(bad)));
  EXPECT_FALSE(Printer().Printing());
}

TEST_P(StressPattern, PrintedPageGeometryAndOrder) {
  const auto box = stress_windows::PrintBoxFor(4961);
  EXPECT_EQ(box.m, 496);
  EXPECT_EQ(box.W, 3969);
  EXPECT_EQ(box.H, 1984);
  const struct {
    int option;
    int grid;  // dotted lines: 19 vertical, and 9 horizontal or 19 (isotropic)
  } cases[] = {{0, 28}, {3, 38}};
  for (const auto& k : cases) {
    auto* w = Finished(k.option);
    const auto exact = P().exactValues(w);
    int pw = 0;
    const auto log = guitest::PrintLog(w, dir + "/p.pdf", &pw);
    ASSERT_GT(pw, 4000);
    const auto b = stress_windows::PrintBoxFor(pw);
    ASSERT_FALSE(log.empty());
    // The frame first, white, from (m, m) to (m + W, m + H).
    EXPECT_EQ(log[0], "rect " + std::to_string(b.m) + " " + std::to_string(b.m) + " " + std::to_string(b.m + b.W) +
                          " " + std::to_string(b.m + b.H) + " 000000 ffffff");
    EXPECT_EQ(Count(log, " 0000ff 1 dot"), k.grid) << k.option;
    // 1000 red segments of width 2 per half.
    EXPECT_EQ(Count(log, " ff0000 2 solid"), 2000) << k.option;
    // The title ends with the time of the frame shown (tmax 1 for both).
    EXPECT_NE(log.back().find("|= 1.|"), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir + "/p.pdf")));
    // Printing computes nothing: the arrays stay, a second page is the same.
    EXPECT_EQ(P().exactValues(w), exact);
    EXPECT_EQ(guitest::PrintLog(w, dir + "/p2.pdf"), log);
    w->Close();
  }
}

// The time and the maximum error are results: they cannot be typed over,
// and they take no Tab stop.
TEST_P(StressPattern, ResultFieldsAreReadOnly) {
  auto* w = Finished(3, true);
  for (TEdit* e : {w->EditTAU.get(), w->EditError.get()}) {
    ASSERT_TRUE(e->Visible());
    EXPECT_TRUE(e->ReadOnly());
    const std::string before = e->Text();
    e->Widget()->setFocus();
    QTest::keyClicks(e->Widget(), "7");
    QTest::keyClick(e->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), before);
    EXPECT_FALSE(e->Widget()->focusPolicy() & Qt::TabFocus && e->Widget()->isEnabled());
  }
}

// An activation that finds nothing of the run changed leaves it alone: the
// help box, the notice of a cancelled table, the main window and back, during
// a run (it goes on) and after it (the figure, its maximum error and the
// buttons stay); file dialogs do not activate at all.
TEST_P(StressPattern, ActivationsThatChangeNothingKeepTheRun) {
  auto* w = Open(P().fiveTicksOption);
  for (int i = 0; i < 5; ++i) w->Timer->Tick();
  EXPECT_GT(w->tau, P().fiveTicksMinTau);
  const double tau = w->tau;
  QTest::mouseClick(w->SpeedButtonHelp->Widget(), Qt::LeftButton);
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  EXPECT_EQ(guitest::Script().messages[0], w->HelpText());
  EXPECT_EQ(w->tau, tau);
  Main()->Show();
  w->Show();
  EXPECT_EQ(Application().ActiveForm(), w);
  EXPECT_EQ(w->tau, tau);
  w->Timer->Tick();
  EXPECT_GT(w->tau, tau);  // the run goes on
  const double later = w->tau;
  guitest::Script().saveAnswers.push_back(dir + "/a.bmp");
  w->SpeedButtonSaveClick();  // a file name chosen
  w->SpeedButtonSaveClick();  // cancelled
  EXPECT_EQ(w->tau, later);

  auto* f = Finished(3, true);
  ASSERT_TRUE(f->EditError->Visible());
  const double end = f->tau;
  const std::string error = f->EditError->Text(), shown = f->EditTAU->Text();
  const auto curve = P().exactValues(f);
  auto kept = [&](const char* what) {
    EXPECT_EQ(f->tau, end) << what;
    EXPECT_EQ(f->EditTAU->Text(), shown) << what;
    EXPECT_TRUE(f->SpeedButtonSave->Visible()) << what;
    EXPECT_TRUE(f->SpeedButtonTable->Visible()) << what;
    EXPECT_TRUE(f->EditError->Visible()) << what;
    EXPECT_EQ(f->EditError->Text(), error) << what;
    EXPECT_EQ(P().exactValues(f), curve) << what;
  };
  f->SpeedButtonHelp->Click();
  kept("help box");
  f->SpeedButtonTable->Click();  // cancelled: "Datafile not saved"
  kept("notice");
  guitest::Script().saveAnswers.push_back(dir + "/missing/t.txt");
  f->SpeedButtonTable->Click();  // a failed save
  kept("failed save");
  Main()->Show();
  f->Show();
  kept("main window and back");
  f->FormActivate();
  f->Timer->Tick();
  kept("activation and a tick");
}

// An activation starts the run afresh when a value the run uses differs
// from the run's copy: a field of the window, a shared parameter changed in
// another window, the window being opened again after closing.
TEST_P(StressPattern, ActivationsAfterAChangeRestart) {
  auto* w = Finished(1);
  auto* other = Open(3);
  // Another window's time step is its own: no restart of the first.
  guitest::Type(other, P().editDTAU(other), "0.05");
  w->Show();
  EXPECT_TRUE(w->SpeedButtonSave->Visible());
  // A shared parameter committed in the other window: a restart.
  Main()->Show();
  other->Show();
  guitest::Type(other, P().editTMAX(other), "2");
  w->Show();
  EXPECT_EQ(w->tau, 0.0);
  EXPECT_FALSE(w->SpeedButtonSave->Visible());
  EXPECT_EQ(w->TMax(), 2.0);
  // Its own time step: a restart.
  guitest::RunToEnd(w);
  guitest::Type(w, P().editDTAU(w), "0.05");
  EXPECT_EQ(w->tau, 0.0);
  guitest::RunToEnd(w);
  // Closed and opened again: a new run.
  w->Close();
  Open(1);
  EXPECT_EQ(w->tau, 0.0);
  EXPECT_FALSE(w->SpeedButtonSave->Visible());
}

// The bitmap file of the shear window, at the end of a short run and while
// the default run goes on (150 steps of 0.01 in the strip-load program).
class BitmapFile : public StressPattern {};

void ExpectBitmapFileEqualsTheImageAndFailureIsReported(TStressForm* w, const StressProgram& p,
                                                        const std::string& dir) {
  // Cancelled: neither drawn nor written.
  std::vector<std::string> log;
  w->Image->Canvas().SetLog(&log);
  w->SpeedButtonSave->Click();
  w->Image->Canvas().SetLog(nullptr);
  EXPECT_TRUE(log.empty());
  guitest::Script().saveAnswers.push_back(dir + "/shear.bmp");
  w->SpeedButtonSave->Click();
  ASSERT_EQ(guitest::Script().saveRequests.size(), 2u);
  EXPECT_EQ(guitest::Script().saveRequests[1].fileName, p.shearFileName);
  EXPECT_EQ(guitest::Script().saveRequests[1].filter, "Bitmap (*.bmp)|*.bmp");
  EXPECT_EQ(guitest::Script().saveRequests[1].defaultExt, "*.bmp");
  QImage back(QString::fromStdString(dir + "/shear.bmp"), "BMP");
  ASSERT_EQ(back.size(), QSize(p.imageWidth, 368));
  const QImage& img = w->Image->Bitmap();
  int differ = 0;
  for (int y = 0; y < 368; ++y)
    for (int x = 0; x < p.imageWidth; ++x)
      differ += (back.pixel(x, y) | 0xFF000000u) != (img.pixel(x, y) | 0xFF000000u);
  EXPECT_EQ(differ, 0);
  const double tau = w->tau;
  guitest::Script().saveAnswers.push_back(dir + "/no/such/folder/shear.bmp");
  w->SpeedButtonSave->Click();
  ASSERT_EQ(guitest::Script().errors.size(), 1u);
  EXPECT_NE(guitest::Script().errors[0].find("shear.bmp"), std::string::npos);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + "/no/such/folder/shear.bmp")));
  EXPECT_EQ(w->tau, tau);  // the error box does not restart the run
}

TEST_P(BitmapFile, OfAFinishedRunEqualsTheImageAndFailureIsReported) {
  ExpectBitmapFileEqualsTheImageAndFailureIsReported(Finished(2), P(), dir);
}

TEST_P(BitmapFile, OfARunningWindowEqualsTheImageAndFailureIsReported) {
  auto* w = Open(2);
  for (int i = 0; i < 150; ++i) w->Timer->Tick();
  ExpectBitmapFileEqualsTheImageAndFailureIsReported(w, P(), dir);
  EXPECT_GT(w->tau, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Programs, StressPattern, kPrograms, ProgramName);
INSTANTIATE_TEST_SUITE_P(Programs, BitmapFile, kPrograms, ProgramName);

}  // namespace
