#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <cmath>

#include "c_format.h"
#include "case_names.h"
#include "tavrel_fixture.h"

using namespace classlib;

namespace {

class StressWindows : public TavrelProgram {
 protected:
  // Counts the restarts of a window: every activation resets tau to 0.  The
  // fields get their own handlers back when it returns.
  static int Restarts(TFormTavrelStress* w, const std::function<void()>& action) {
    int n = 0;
    const guitest::ChangeHandlers counting({w->FieldNU, w->FieldZ, w->FieldXMAX, w->FieldDTAU, w->FieldTMAX}, [w, &n] {
      ++n;
      w->FormActivate();
    });
    action();
    return n;
  }
};

TEST_F(StressWindows, CreationGeometryAndTexts) {
  for (auto* w : {FormTavrelS, FormTavrelSxx, FormTavrelSxz, FormTavrelSzz, FormTavrelT}) {
    EXPECT_EQ(w->windowTitle().toStdString(), "Tavrel");
    EXPECT_EQ(w->Width(), 819);
    EXPECT_EQ(w->Height(), 614);
    EXPECT_EQ(w->Left(), 132);
    EXPECT_EQ(w->Top(), 99);
    EXPECT_EQ(w->Image->Width(), 737);
    EXPECT_EQ(w->Image->Height(), 368);
    EXPECT_EQ(w->Image->Left(), 40);
    EXPECT_EQ(w->Image->Top(), 199);
    EXPECT_EQ(w->EditNU->Text(), "       0.000");
    EXPECT_EQ(w->EditXMAX->Text(), "      50.000");
    EXPECT_EQ(w->EditZ->Text(), "       1.000");
    EXPECT_EQ(w->EditDTAU->Text(), "       0.010");
    EXPECT_EQ(w->EditTMAX->Text(), "      40.000");
    EXPECT_EQ(w->EditTAU->Text(), "       0.000");
    EXPECT_FALSE(w->EditTAU->Enabled());
    EXPECT_FALSE(w->Image->Visible());
    EXPECT_EQ(w->SaveDialog1.FileName, w->SaveDialog3.FileName);
    // The title bar has the close box only.
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  }
  EXPECT_EQ(FormTavrelS->SaveDialog2.FileName, "TVS");
  EXPECT_EQ(FormTavrelSzz->SaveDialog1.FileName, "TVSzz");
  EXPECT_EQ(FormTavrelT->PanelMain->Caption(), "Strip Load on Elastic Half Space : Deviatoric Stress ");
  EXPECT_EQ(FormTavrelSxx->PanelMain->Caption(), "Strip Load on Elastic Half Space : Horizontal Normal Stress");
  EXPECT_EQ(FormTavrelS->LabelNu->Caption(), "nu =  ");
  EXPECT_EQ(FormTavrelSxz->LabelNu->Caption(), "nu = ");
}

// The help box of each window: the isotropic window's lines, and the lines
// in which the others differ.
TEST_F(StressWindows, HelpTexts) {
  const std::string tail =
      "Option :\n"
      "  Show approximate solution in the right half of the figure.\n\n"
      "The variable parameters of the problem are :\n"
      "  nu : Poisson's ratio,\n";
  const std::string params =
      "  z/a : Dimensionless z-coordinate,\n"
      "  xmax/a : Maximum value of dimensionless x-coordinate,\n"
      "  D(cs*t/a) : Increment of dimensionless time in each step,\n"
      "  cs*tmax/a) : Maximum value of dimensionless time.\n\n";
  const std::string devParams =
      "  z/a : DimeNTionless z-coordinate,\n"
      "  xmax/a : Maximum value of dimeNTionless x-coordinate,\n"
      "  D(cs*t/a) : Increment of dimeNTionless time in each step,\n"
      "  cs*tmax/a) : Maximum value of dimeNTionless time.\n\n";
  const std::string results =
      "The results after the last time step can be saved to a Bitmap file (*.bmp),\n"
      "to a PiCTeX file (*.tex), or to a Text file (*.txt).  A figure can also be\n"
      "sent directly to the printer.\n\n";
  const std::string later = "increasing values of t.\n\n";
  const struct {
    TFormTavrelStress* w;
    std::string text;
  } cases[] = {
      {FormTavrelS, "TavrelS\n\nThis window shows the isotropic stress as a function of x/a, for\n" + later + tail +
                        params + results},
      {FormTavrelSxx, "TavrelSxx\n\nThis window shows the horiontal normal stress as a function of x/a, for\n" + later +
                          tail + params + results},
      {FormTavrelSxz,
       "Tavrel : Sxz\n\nThis window shows the shear stress as a function of x/a, for increasing\nvalues of t.\n\n" +
           tail + params + results},
      {FormTavrelSzz, "TavrelSzz\n\nThis window shows the vertical normal stress as a function of x/a, for\n" + later +
                          tail + params + results},
      {FormTavrelT, "TavrelT\n\nThis window shows the deviatoric stress as a function of x/a, for\n" + later + tail +
                        devParams + results},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.w->HelpText(), c.text) << c.w->Name();
    c.w->Show();
    guitest::Script().messages.clear();
    c.w->SpeedButtonHelp->Click();
    ASSERT_EQ(guitest::Script().messages.size(), 1u);
    EXPECT_EQ(guitest::Script().messages[0], c.text);
    c.w->Close();
  }
}

// Tab visits the fields in each window's own order; the arrow keys follow
// the ring instead.
TEST_F(StressWindows, TabOrderOfEachWindow) {
  const struct {
    TFormTavrelStress* w;
    std::vector<int> order;  // 0 NU, 1 Z, 2 XMAX, 3 DTAU, 4 TMAX, 5 the check box
  } cases[] = {{FormTavrelS, {0, 1, 2, 5, 3, 4}},
               {FormTavrelSxx, {0, 1, 3, 2, 4, 5}},
               {FormTavrelSxz, {0, 1, 3, 2, 4, 5}},
               {FormTavrelSzz, {0, 1, 3, 2, 4, 5}},
               {FormTavrelT, {0, 1, 2, 3, 4, 5}}};
  for (const auto& c : cases) {
    TFormTavrelStress* w = c.w;
    QWidget* byIndex[] = {w->EditNU->Widget(),   w->EditZ->Widget(),    w->EditXMAX->Widget(),
                          w->EditDTAU->Widget(), w->EditTMAX->Widget(), w->CheckBoxApprox->Widget()};
    std::vector<QWidget*> expected;
    for (int i : c.order) expected.push_back(byIndex[i]);
    EXPECT_EQ(guitest::TabOrder(expected), expected) << w->Name();
  }
}

TEST_F(StressWindows, OpeningRunsActivationTwiceAndResets) {
  int activations = 0;
  auto* w = FormTavrelSzz;
  w->OnShow = w->OnActivate = [&] {
    ++activations;
    w->FormActivate();
  };
  FormTavrel->Options->SetItemIndex(0);
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(w->Timer->Enabled());
  EXPECT_FALSE(w->SpeedButtonSave->Visible());
  EXPECT_FALSE(w->EditError->Visible());
}

struct FieldCase {
  int field;   // 0 NU, 1 Z, 2 XMAX, 3 DTAU, 4 TMAX
  int window;  // option index: 0 Szz, 1 Sxx, 2 Sxz, 3 S, 4 T
  const char* text;
  double value;
  const char* shown;
};

class FieldCommits : public StressWindows, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldCommits, ClampSilentlyAndRewrite) {
  const FieldCase& c = GetParam();
  auto* w = Window(c.window);
  FormTavrel->Options->SetItemIndex(c.window);
  TEdit* edits[] = {w->EditNU, w->EditZ, w->EditXMAX, w->EditDTAU, w->EditTMAX};
  suite::ParamField* fields[] = {w->FieldNU, w->FieldZ, w->FieldXMAX, w->FieldDTAU, w->FieldTMAX};
  Type(w, edits[c.field], c.text, keys::Enter);
  EXPECT_EQ(fields[c.field]->Value(), c.value);
  EXPECT_EQ(edits[c.field]->Text(), c.shown);
  EXPECT_TRUE(guitest::Script().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, FieldCommits,
    ::testing::Values(FieldCase{0, 3, "0.5", 0.4999, "       0.500"}, FieldCase{0, 3, "-0.1", 0.0, "       0.000"},
                      FieldCase{0, 3, "abc", 0.0, "       0.000"}, FieldCase{0, 3, "0,3", 0.0, "       0.000"},
                      FieldCase{2, 3, "2.9", 2.0, "       2.000"}, FieldCase{2, 3, "1e3", 1.0, "       1.000"},
                      FieldCase{2, 3, "5000", 1000.0, "    1000.000"}, FieldCase{2, 3, "0", 1.0, "       1.000"},
                      FieldCase{1, 3, "0", 0.001, "       0.001"}, FieldCase{1, 3, "5000", 1000.0, "    1000.000"},
                      FieldCase{1, 3, "inf", 0.001, "       0.001"}, FieldCase{3, 3, "0.0005", 0.001, "       0.001"},
                      FieldCase{3, 3, "0.5", 0.1, "       0.100"}, FieldCase{4, 3, "0.5", 1.0, "       1.000"},
                      FieldCase{4, 4, "0.5", 1.0, "       1.000"}, FieldCase{4, 1, "0.5", 0.5, "       0.500"},
                      FieldCase{4, 2, "0.05", 0.1, "       0.100"}, FieldCase{4, 0, "250", 100.0, "     100.000"},
                      FieldCase{4, 3, "1e999", 100.0, "     100.000"}),
    ([](const auto& info) {
      static const char* const kFields[] = {"nu", "z", "xmax", "dtau", "tmax"};
      static const char* const kWindows[] = {"Szz", "Sxx", "Sxz", "S", "T"};
      const auto& c = info.param;
      return case_names::Name(kFields[c.field], c.text, "in", kWindows[c.window]);
    }));

// A value with more decimals than a field shows is committed once: leaving
// the field or Enter again, its text untouched, keeps it and restarts nothing.
TEST_F(StressWindows, FieldsKeepTheDecimalsTheyDoNotShow) {
  auto* w = FormTavrelS;
  FormTavrel->Options->SetItemIndex(3);
  auto& s = tavrel::Shared();
  const guitest::KeptDecimals cases[] = {
      {{"nu", w->EditNU, "0.2346", [&] { return s.params.nu; }}, 0.2346, "       0.235"},
      {{"z/a", w->EditZ, "0.0014", [&] { return s.params.za; }}, 0.0014, "       0.001"},
      {{"dtau", w->EditDTAU, "0.0056", [&] { return w->dtau; }}, 0.0056, "       0.006"},
      {{"tmax", w->EditTMAX, "2.0004", [&] { return s.params.tmax; }}, 2.0004, "       2.000"}};
  for (const auto& c : cases) {
    const int restarts = Restarts(w, [&] { guitest::ExpectKeepsTheDecimals(c); });
    EXPECT_EQ(restarts, 1) << c.f.name;
  }
}

TEST_F(StressWindows, RestartsHappenOnlyForChangedValues) {
  auto* w = FormTavrelS;
  FormTavrel->Options->SetItemIndex(3);
  // 0.2346 and Down: a restart with 0.2346, shown as 0.235; as the focus
  // moves on, the field still shows the text it wrote and keeps 0.2346.
  EXPECT_EQ(Restarts(w, [&] { Type(w, w->EditNU, "0.2346", keys::Down); }), 1);
  EXPECT_EQ(tavrel::Shared().params.nu, 0.2346);
  EXPECT_EQ(w->EditNU->Text(), "       0.235");
  EXPECT_EQ(w->FocusedControl(), w->EditZ);
  // The stored value typed again and Enter: nothing restarts; the focus stays.
  EXPECT_EQ(Restarts(w, [&] { Type(w, w->EditNU, "0.2346", keys::Enter); }), 0);
  EXPECT_EQ(w->FocusedControl(), w->EditNU);
  // 0.5 and Up: clamped to 0.4999 and shown as 0.500; leaving again clamps
  // again, with no second restart.
  EXPECT_EQ(Restarts(w, [&] { Type(w, w->EditNU, "0.5", keys::Up); }), 1);
  EXPECT_EQ(w->FocusedControl(), w->EditTMAX);
  // Up and Down follow the ring NU, Z, XMAX, DTAU, TMAX.
  w->EditXMAX->SetFocus();
  QTest::keyClick(w->EditXMAX->Widget(), Qt::Key_Down);
  EXPECT_EQ(w->FocusedControl(), w->EditDTAU);
  QTest::keyClick(w->EditDTAU->Widget(), Qt::Key_Up);
  EXPECT_EQ(w->FocusedControl(), w->EditXMAX);
  // Typing and pressing a speed button commits nothing: it takes no focus.
  w->EditXMAX->SetText("7");
  EXPECT_EQ(Restarts(w, [&] { QTest::mouseClick(w->SpeedButtonHelp->Widget(), Qt::LeftButton); }), 0);
  EXPECT_EQ(tavrel::Shared().params.xmax, 50.0);
}

TEST_F(StressWindows, SharedParametersAndOwnTimeSteps) {
  FormTavrel->Options->SetItemIndex(1);
  auto* a = FormTavrelSxx;
  Type(a, a->EditTMAX, "0.5", keys::Enter);
  Type(a, a->EditDTAU, "0.05", keys::Enter);
  Type(a, a->EditZ, "2", keys::Enter);
  FormTavrel->Options->SetItemIndex(3);
  auto* b = FormTavrelS;
  EXPECT_EQ(b->EditTMAX->Text(), "       0.500");  // below the S window's own bound, until committed there
  EXPECT_EQ(b->EditZ->Text(), "       2.000");
  EXPECT_EQ(b->dtau, 0.01);
  EXPECT_EQ(a->dtau, 0.05);
  Type(b, b->EditTMAX, b->EditTMAX->Text(), keys::Enter);
  EXPECT_EQ(tavrel::Shared().params.tmax, 1.0);
}

// Each step shows the time of the curve it computes, the end of the step;
// the last step ends at tmax, shortened when dtau does not divide it.
struct RunCase {
  const char* tmax;
  const char* dtau;
  std::vector<const char*> shown;  // EditTAU after each step
};

class RunLengths : public StressWindows, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunLengths, StepsThenTheButtons) {
  const RunCase& k = GetParam();
  FormTavrel->Options->SetItemIndex(1);
  auto* w = FormTavrelSxx;
  Type(w, w->EditTMAX, k.tmax);
  Type(w, w->EditDTAU, k.dtau);
  w->CheckBoxApprox->SetChecked(true);
  w->CheckBoxApproxClick();
  for (size_t step = 0; step < k.shown.size(); ++step) {
    w->Timer->Tick();
    EXPECT_EQ(w->EditTAU->Text(), k.shown[step]) << step;
    EXPECT_FALSE(w->SpeedButtonSave->Visible()) << step;
    // The maximum error belongs to the last curve, the one at tmax.
    EXPECT_EQ(w->EditError->Visible(), step + 1 == k.shown.size()) << step;
  }
  EXPECT_EQ(w->CurveTime(), w->RunParams().tmax);
  EXPECT_EQ(w->tau, w->RunParams().tmax);
  w->Timer->Tick();  // the tick after the last step shows the output buttons
  for (auto* b :
       {w->SpeedButtonSave.get(), w->SpeedButtonTeX.get(), w->SpeedButtonTable.get(), w->SpeedButtonPrint.get()})
    EXPECT_TRUE(b->Visible());
  EXPECT_TRUE(w->Timer->Enabled());
  EXPECT_TRUE(w->Image->Visible());
  w->Timer->Tick();
  EXPECT_EQ(w->EditTAU->Text(), k.shown.back());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunLengths,
    ::testing::Values(
        RunCase{"1",
                "0.1",
                {"       0.100", "       0.200", "       0.300", "       0.400", "       0.500", "       0.600",
                 "       0.700", "       0.800", "       0.900", "       1.000"}},
        RunCase{"0.1", "0.1", {"       0.100"}},
        RunCase{"0.25", "0.1", {"       0.100", "       0.200", "       0.250"}},
        RunCase{"0.3", "0.07", {"       0.070", "       0.140", "       0.210", "       0.280", "       0.300"}}),
    [](const auto& info) { return case_names::Name("tmax", info.param.tmax, "dtau", info.param.dtau); });

TEST_F(StressWindows, DefaultRunMakes4000Steps) {
  FormTavrel->Options->SetItemIndex(3);
  EXPECT_EQ(RunToEnd(FormTavrelS), 4001);  // 4000 steps and the tick that shows the buttons
  EXPECT_EQ(FormTavrelS->EditTAU->Text(), "      40.000");
  EXPECT_EQ(FormTavrelS->CurveTime(), 40.0);
}

TEST_F(StressWindows, TwoWindowsRunningAtOnceDoNotDisturbEachOther) {
  // Reference: the Sxx window alone.
  FormTavrel->Options->SetItemIndex(1);
  for (int i = 0; i < 120; ++i) FormTavrelSxx->Timer->Tick();
  const std::vector<double> alone = FormTavrelSxx->run.exactValues();
  FormTavrelSxx->Close();
  // Again, with the S window opened and running between its ticks.
  FormTavrel->Options->SetItemIndex(1);
  for (int i = 0; i < 60; ++i) FormTavrelSxx->Timer->Tick();
  FormTavrel->Options->SetItemIndex(3);
  for (int i = 0; i < 60; ++i) {
    FormTavrelS->Timer->Tick();
    FormTavrelSxx->Timer->Tick();
  }
  EXPECT_EQ(FormTavrelSxx->run.exactValues(), alone);
}

// A run keeps the parameters it started with: another window that commits
// za while this one runs changes the shared value (its fields show it) but
// neither this run's values nor the texts of its figure and outputs.
TEST_F(StressWindows, ARunKeepsItsParametersWhileAnotherWindowCommits) {
  auto shortRun = [&](TFormTavrelStress* w) {
    Type(w, w->EditTMAX, "2");
    Type(w, w->EditDTAU, "0.1");
  };
  FormTavrel->Options->SetItemIndex(1);
  shortRun(FormTavrelSxx);
  RunToEnd(FormTavrelSxx);
  const std::vector<double> clean = FormTavrelSxx->run.exactValues();
  FormTavrelSxx->Close();

  FormTavrel->Options->SetItemIndex(1);
  auto* w = FormTavrelSxx;
  for (int i = 0; i < 8; ++i) w->Timer->Tick();
  FormTavrel->Options->SetItemIndex(3);
  Type(FormTavrelS, FormTavrelS->EditZ, "2");
  EXPECT_EQ(tavrel::Shared().params.za, 2.0);
  RunToEnd(w);
  EXPECT_EQ(w->run.exactValues(), clean);
  EXPECT_EQ(w->RunParams().za, 1.0);
  EXPECT_EQ(w->OutputData().za, 1.0);
  EXPECT_EQ(w->OutputData().tmax, 2.0);
  // Its next run takes the shared values.
  w->FormActivate();
  EXPECT_EQ(w->RunParams().za, 2.0);
  EXPECT_EQ(w->EditZ->Text(), "       2.000");
}

// The approximation flag is shared: a window's box shows it whenever the
// window is activated or redrawn, so box and figure never disagree.
TEST_F(StressWindows, TheCheckBoxShowsTheSharedApproximationFlag) {
  FormTavrel->Options->SetItemIndex(1);
  FormTavrel->Options->SetItemIndex(3);
  FormTavrelS->CheckBoxApprox->SetChecked(true);
  FormTavrelS->CheckBoxApproxClick();
  EXPECT_TRUE(tavrel::Shared().showApprox);
  EXPECT_FALSE(FormTavrelSxx->CheckBoxApprox->Checked());
  FormTavrelSxx->Timer->Tick();  // a step redraws
  EXPECT_TRUE(FormTavrelSxx->CheckBoxApprox->Checked());
  FormTavrelS->CheckBoxApprox->SetChecked(false);
  FormTavrelS->CheckBoxApproxClick();
  FormTavrelSxx->FormActivate();
  EXPECT_FALSE(FormTavrelSxx->CheckBoxApprox->Checked());
  EXPECT_FALSE(tavrel::Shared().showApprox);
}

TEST_F(StressWindows, ClosingAndReopeningRestartsFromZero) {
  FormTavrel->Options->SetItemIndex(0);
  auto* w = FormTavrelSzz;
  for (int i = 0; i < 30; ++i) w->Timer->Tick();
  w->Close();
  EXPECT_FALSE(w->Timer->Enabled());
  EXPECT_EQ(FormTavrel->Options->ItemIndex(), -1);
  FormTavrel->Options->SetItemIndex(0);
  EXPECT_EQ(w->tau, 0.0);
  w->Timer->Tick();
  // The first step after reopening equals the first step of a fresh run.
  const double first = w->run.exactValues()[0];
  w->Close();
  Application().DestroyForms();
  CreateTavrelForms();
  FormTavrel->Show();
  FormTavrel->Options->SetItemIndex(0);
  FormTavrelSzz->Timer->Tick();
  EXPECT_EQ(FormTavrelSzz->run.exactValues()[0], first);
}

TEST_F(StressWindows, FigureGeometryLegendAndMaximumError) {
  FormTavrel->Options->SetItemIndex(3);
  auto* w = FormTavrelS;
  Type(w, w->EditTMAX, "1", keys::Enter);
  Type(w, w->EditDTAU, "0.1", keys::Enter);
  RunToEnd(w);
  EXPECT_FALSE(w->EditError->Visible());
  TCanvas& c = w->Image->Canvas();
  // Frame: plot area columns 73 .. 662, rows 36 .. 331.
  EXPECT_EQ(c.Pixel(73, 200), clr::Black);
  EXPECT_EQ(c.Pixel(662, 100), clr::Black);
  EXPECT_EQ(c.Pixel(400, 331), clr::Black);
  EXPECT_EQ(c.Pixel(400, 36), clr::Black);
  EXPECT_EQ(c.Pixel(400, 20), clr::White);
  // Without the approximation the right half mirrors the left half.
  int mirrored = 0, red = 0;
  for (int x = 74; x < 367; ++x)
    for (int y = 37; y < 331; ++y) {
      const bool l = c.Pixel(x, y) == clr::Red;
      red += l;
      mirrored += l && c.Pixel(735 - x, y) == clr::Red;
    }
  EXPECT_GT(red, 100);
  EXPECT_GT(mirrored, red * 9 / 10);
  // With the approximation: the legend, a green right half and the error.
  QTest::mouseClick(w->CheckBoxApprox->Widget(), Qt::LeftButton, {}, QPoint(140, 8));
  EXPECT_TRUE(tavrel::Shared().showApprox);
  EXPECT_TRUE(w->EditError->Visible());
  EXPECT_TRUE(w->LabelError->Visible());
  EXPECT_EQ(w->EditError->Text().size(), 12u);
  double e = 0;
  for (int i = 0; i <= 1000; ++i) e = std::max(e, std::fabs(w->run.exactValues()[i] - w->run.approxValues()[i]));
  EXPECT_EQ(w->EditError->Text(), soil::CFormat("%12.6f", e));
  bool legendRed = false, legendGreen = false;
  for (int x = 120; x < 200; ++x)
    for (int y = 44; y < 60; ++y) legendRed |= c.Pixel(x, y) == clr::Red;
  for (int x = 504; x < 600; ++x)
    for (int y = 44; y < 60; ++y) legendGreen |= c.Pixel(x, y) == clr::Green;
  EXPECT_TRUE(legendRed);
  EXPECT_TRUE(legendGreen);
  EXPECT_EQ(c.Pixel(119, 48), clr::White);
  // Unticking hides the error and mirrors again.
  QTest::mouseClick(w->CheckBoxApprox->Widget(), Qt::LeftButton, {}, QPoint(140, 8));
  EXPECT_FALSE(w->EditError->Visible());
}

TEST_F(StressWindows, MaximumErrorOnlyAtTheEndOfARunWithTheApproximationTicked) {
  // Every window, the approximation ticked before the run: the error stays
  // hidden while the run goes on and shows, with the largest difference of
  // the last step, when it ends (tmax 1, dtau 0.1: the 10th step).
  const struct {
    int option;
    TFormTavrelStress** window;
  } windows[] = {{0, &FormTavrelSzz}, {1, &FormTavrelSxx}, {2, &FormTavrelSxz}, {3, &FormTavrelS}, {4, &FormTavrelT}};
  for (const auto& k : windows) {
    FormTavrel->Options->SetItemIndex(k.option);
    auto* w = *k.window;
    Type(w, w->EditTMAX, "1", keys::Enter);
    Type(w, w->EditDTAU, "0.1", keys::Enter);
    w->CheckBoxApprox->SetChecked(true);
    w->CheckBoxApproxClick();
    ASSERT_TRUE(tavrel::Shared().showApprox);
    ASSERT_EQ(w->tau, 0.0) << k.option;
    for (int step = 1; step <= 9; ++step) {
      w->Timer->Tick();
      EXPECT_FALSE(w->EditError->Visible()) << k.option << " step " << step;
      EXPECT_FALSE(w->LabelError->Visible()) << k.option << " step " << step;
    }
    w->Timer->Tick();  // from 0.9 to 1.0, the last step
    ASSERT_TRUE(w->EditError->Visible()) << k.option;
    EXPECT_TRUE(w->LabelError->Visible()) << k.option;
    double e = 0;
    for (int i = 0; i <= 1000; ++i) e = std::max(e, std::fabs(w->run.exactValues()[i] - w->run.approxValues()[i]));
    EXPECT_GT(e, 0.0) << k.option;
    EXPECT_EQ(w->EditError->Text(), soil::CFormat("%12.6f", e)) << k.option;
    // Ticks after the end change nothing.
    w->Timer->Tick();
    EXPECT_TRUE(w->EditError->Visible()) << k.option;
    EXPECT_EQ(w->EditError->Text(), soil::CFormat("%12.6f", e)) << k.option;
    w->Close();
  }
}

}  // namespace
