#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "c_format.h"
#include "case_names.h"
#include "kestrun_figure.h"
#include "kestrun_fixture.h"
#include "rayleigh.h"

using namespace classlib;
using kestrun::Component;

namespace {

class StressWindows : public KestrunProgram {
 protected:
  // Counts the restarts that the fields of a window cause.  The fields get
  // their own handlers back when it returns.
  static int Restarts(TFormKestrunStress* w, const std::function<void()>& action) {
    int n = 0;
    const guitest::ChangeHandlers counting({w->FieldNU, w->FieldDTAU, w->FieldTMAX, w->FieldXMAX}, [w, &n] {
      ++n;
      w->FormActivate();
    });
    action();
    return n;
  }
};

using guitest::kGreen;
using guitest::kRed;
using guitest::Lines;
using guitest::Op;
using guitest::ParseLog;
using guitest::Redraw;
using guitest::Text;

TEST_F(StressWindows, CreationGeometryAndTexts) {
  const char* captions[] = {"Line Load on Elastic Half Space : Vertical Normal Stress",
                            "Line Load on Elastic Half Space : Horizontal Normal Stress ",
                            "Line Load on Elastic Half Space : Shear Stress",
                            "Line Load on Elastic Half Space : Isotropic Stress ",
                            "Line Load on Elastic Half Space : Deviatoric Stress "};
  const char* names[] = {"KNSzz", "KNSxx", "KNSxz", "KNS", "KNT"};
  for (int i = 0; i < 5; ++i) {
    auto* w = Window(i);
    SCOPED_TRACE(w->Name());
    EXPECT_EQ(w->windowTitle().toStdString(), "Kestrun");
    EXPECT_EQ(w->Width(), 819);
    EXPECT_EQ(w->Height(), 614);
    EXPECT_EQ(w->Left(), 153);
    EXPECT_EQ(w->Top(), 114);
    EXPECT_EQ(w->Image->Width(), 737);
    EXPECT_EQ(w->Image->Height(), 368);
    EXPECT_EQ(w->Image->Left(), 40);
    EXPECT_EQ(w->Image->Top(), 184);
    EXPECT_FALSE(w->Image->Visible());
    EXPECT_EQ(w->PanelMain->Caption(), captions[i]);
    EXPECT_EQ(w->EditNU->Text(), "       0.000");
    EXPECT_EQ(w->EditDTAU->Text(), "       0.100");
    EXPECT_EQ(w->EditTMAX->Text(), "      40.000");
    EXPECT_EQ(w->EditXMAX->Text(), "      50.000");
    EXPECT_EQ(w->EditTAU->Text(), "       0.000");
    EXPECT_FALSE(w->EditTAU->Enabled());
    EXPECT_EQ(w->EditNU->Hint(), "Poisson's ratio");
    EXPECT_EQ(w->EditDTAU->Hint(), "Dimensionless time step");
    EXPECT_EQ(w->EditTMAX->Hint(), "Dimensionless time");
    EXPECT_EQ(w->EditXMAX->Hint(), "");
    const bool tauHint = i == 1 || i == 3 || i == 4;
    EXPECT_EQ(w->EditTAU->Hint(), tauHint ? "Dimensionless time" : "");
    EXPECT_EQ(w->LabelNu->Caption(), i >= 3 ? "nu =  " : "nu = ");
    EXPECT_EQ(w->LabelDTAU->Left(), i == 2 ? 18 : 19);
    EXPECT_EQ(w->CheckBoxApprox->Top(), 61);
    EXPECT_FALSE(w->CheckBoxApprox->Checked());
    EXPECT_FALSE(w->Timer->Enabled());
    EXPECT_EQ(w->Timer->Interval(), 10);
    for (auto* b :
         {w->SpeedButtonSave.get(), w->SpeedButtonTeX.get(), w->SpeedButtonTable.get(), w->SpeedButtonPrint.get()})
      EXPECT_FALSE(b->Visible());
    EXPECT_EQ(w->SpeedButtonPrint->Hint(), "Print Figure");
    for (auto* d : {&w->SaveDialog1, &w->SaveDialog2, &w->SaveDialog3}) EXPECT_EQ(d->FileName, names[i]);
    EXPECT_EQ(w->SaveDialog3.Filter, "Text file (*.txt)|*.txt");
    // The title bar has the close box only.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  }
  // From the first draw on, the image is placed by the figure.
  auto* w = Open(4);
  w->Timer->Tick();
  EXPECT_EQ(w->Image->Width(), 655);
  EXPECT_EQ(w->Image->Height(), 368);
  EXPECT_EQ(w->Image->Left(), 81);
  EXPECT_EQ(w->Image->Top(), 184);
  EXPECT_TRUE(w->Image->Visible());
}

TEST_F(StressWindows, HelpTexts) {
  const char* second[] = {"vertical normal", "horizontal normal", "shear", "isotropic", "deviatoric"};
  const char* first[] = {"KestrunSzz", "KestrunSxx", "KestrunSxz", "KestrunS", "KestrunT"};
  for (int i = 0; i < 5; ++i) {
    const std::string expected = std::string(first[i]) + "\n\n" + "This window shows the " + second[i] +
                                 " stress as a function of x/z, for\n" + "increasing values of t.\n\n" + "Option :\n" +
                                 (i == 4 ? "  Include approximate solution by dots.\n\n"
                                         : "  Show approximate solution in right half.\n\n") +
                                 "Variable parameters :\n" + "  nu : Poisson's ratio,\n" +
                                 "  D(cs*t/z) : Increment of dimensionless time in each step,\n" +
                                 "  cs*tmax/z : Maximum value of dimensionless time,\n" +
                                 "  xmax/z : Maximum value of dimensionless lateral distance.\n\n" +
                                 "The results can be saved to a Bitmap file (*.bmp), to a PiCTeX file (*.tex),\n" +
                                 "or to a Text file (*.txt).  A figure can also be sent to the printer.\n\n";
    EXPECT_EQ(Window(i)->HelpText(), expected) << first[i];
  }
}

// Tab visits nu, the time step, the maximum time, the range and the check
// box in every window; the arrow keys follow the ring instead.
TEST_F(StressWindows, TabOrderOfEveryWindow) {
  for (int option = 0; option < 5; ++option) {
    TFormKestrunStress* w = Window(option);
    const std::vector<QWidget*> expected = {w->EditNU->Widget(), w->EditDTAU->Widget(), w->EditTMAX->Widget(),
                                            w->EditXMAX->Widget(), w->CheckBoxApprox->Widget()};
    EXPECT_EQ(guitest::TabOrder(expected), expected) << w->Name();
  }
}

TEST_F(StressWindows, OpeningRunsActivationTwiceAndStartsTheRun) {
  int activations = 0;
  auto* w = FormKestrunSzz;
  w->OnShow = w->OnActivate = [&] {
    ++activations;
    w->FormActivate();
  };
  Open(0);
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(w->Timer->Enabled());
  EXPECT_EQ(w->tau, 0.0);
  EXPECT_FALSE(w->HasFrame());
}

struct FieldCase {
  int field;  // 0 NU, 1 DTAU, 2 TMAX, 3 XMAX
  const char* text;
  double value;
  const char* shown;
};

class FieldCommits : public StressWindows, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldCommits, ClampSilentlyAndRewrite) {
  const FieldCase& c = GetParam();
  for (int option : {0, 4}) {
    auto* w = Open(option);
    TEdit* edits[] = {w->EditNU, w->EditDTAU, w->EditTMAX, w->EditXMAX};
    suite::ParamField* fields[] = {w->FieldNU, w->FieldDTAU, w->FieldTMAX, w->FieldXMAX};
    Type(w, edits[c.field], c.text);
    EXPECT_EQ(fields[c.field]->Value(), c.value) << c.text;
    EXPECT_EQ(edits[c.field]->Text(), c.shown) << c.text;
    w->Close();
  }
  EXPECT_TRUE(guitest::Script().messages.empty());
  EXPECT_TRUE(guitest::Script().errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, FieldCommits,
    ::testing::Values(FieldCase{0, "0.7", 0.5, "       0.500"}, FieldCase{0, "-0.2", 0.0, "       0.000"},
                      FieldCase{0, "abc", 0.0, "       0.000"}, FieldCase{0, "0,3", 0.0, "       0.000"},
                      FieldCase{0, "0.25", 0.25, "       0.250"}, FieldCase{1, "5", 1.0, "       1.000"},
                      FieldCase{1, "0", 0.001, "       0.001"}, FieldCase{1, "nan", 0.001, "       0.001"},
                      FieldCase{2, "0", 0.001, "       0.001"}, FieldCase{2, "5000", 1000.0, "    1000.000"},
                      FieldCase{2, "abc", 0.001, "       0.001"}, FieldCase{3, "0.5", 1.0, "       1.000"},
                      FieldCase{3, "2500", 1000.0, "    1000.000"}, FieldCase{3, "12.5", 12.5, "      12.500"},
                      FieldCase{3, "1e999", 1000.0, "    1000.000"}),
    ([](const auto& info) {
      static const char* const kFields[] = {"nu", "dtau", "tmax", "xmax"};
      return case_names::Name(kFields[info.param.field], info.param.text);
    }));

// A value with more decimals than a field shows is committed once: leaving
// the field or Enter again, its text untouched, keeps it and restarts nothing.
TEST_F(StressWindows, FieldsKeepTheDecimalsTheyDoNotShow) {
  auto* w = Open(1);
  auto& p = kestrun::Shared().params;
  const guitest::KeptDecimals cases[] = {
      {{"nu", w->EditNU, "0.2346", [&] { return p.nu; }}, 0.2346, "       0.235"},
      {{"dtau", w->EditDTAU, "0.0016", [&] { return w->dtau; }}, 0.0016, "       0.002"},
      {{"tmax", w->EditTMAX, "12.3456", [&] { return p.tmax; }}, 12.3456, "      12.346"},
      {{"xmax", w->EditXMAX, "7.0005", [&] { return p.xmax; }}, 7.0005, "       7.000"}};
  for (const auto& c : cases) {
    const int restarts = Restarts(w, [&] { guitest::ExpectKeepsTheDecimals(c); });
    EXPECT_EQ(restarts, 1) << c.f.name;
  }
}

TEST_F(StressWindows, RestartsOnlyForChangedValuesAndTheArrowRing) {
  auto* w = Open(1);
  for (int i = 0; i < 3; ++i) w->Timer->Tick();
  // The stored value typed again and Enter: nothing restarts; the focus stays.
  EXPECT_EQ(Restarts(w, [&] { Type(w, w->EditNU, "0.000"); }), 0);
  EXPECT_GT(w->tau, 0.2);
  EXPECT_EQ(w->FocusedControl(), w->EditNU);
  // 0.0016 and Enter: a restart with 0.0016, shown as 0.002; leaving the
  // field later, its text untouched, keeps 0.0016 and restarts nothing.
  EXPECT_EQ(Restarts(w, [&] { Type(w, w->EditDTAU, "0.0016"); }), 1);
  EXPECT_EQ(w->dtau, 0.0016);
  EXPECT_EQ(w->EditDTAU->Text(), "       0.002");
  EXPECT_EQ(w->tau, 0.0);
  EXPECT_EQ(Restarts(w, [&] { w->EditXMAX->SetFocus(); }), 0);
  EXPECT_EQ(w->dtau, 0.0016);
  // Down and Up follow the ring NU, DTAU, TMAX, XMAX.
  const struct {
    TEdit* from;
    Qt::Key key;
    TEdit* to;
  } moves[] = {{w->EditNU, Qt::Key_Down, w->EditDTAU},   {w->EditDTAU, Qt::Key_Down, w->EditTMAX},
               {w->EditTMAX, Qt::Key_Down, w->EditXMAX}, {w->EditXMAX, Qt::Key_Down, w->EditNU},
               {w->EditNU, Qt::Key_Up, w->EditXMAX},     {w->EditDTAU, Qt::Key_Up, w->EditNU}};
  for (const auto& m : moves) {
    m.from->SetFocus();
    QTest::keyClick(m.from->Widget(), m.key);
    EXPECT_EQ(w->FocusedControl(), m.to);
  }
  // Typing and pressing a speed button commits nothing: it takes no focus.
  w->EditXMAX->SetText("7");
  EXPECT_EQ(Restarts(w, [&] { w->SpeedButtonHelp->Click(); }), 0);
  EXPECT_EQ(kestrun::Shared().params.xmax, 50.0);
}

// A run takes the Rayleigh constants of the nu it starts with.
TEST_F(StressWindows, TheRunTakesTheRayleighConstantsOfItsNu) {
  auto* w = Open(3);
  Type(w, w->EditNU, "0.25");
  EXPECT_EQ(w->run.medium().cRcs, soil::RayleighVelocityRatio(0.25));
  EXPECT_EQ(w->run.medium().poleFactor, soil::RayleighPoleFactor(0.25));
  Type(w, w->EditNU, "0.1");
  EXPECT_EQ(w->run.medium().cRcs, soil::RayleighVelocityRatio(0.1));
  EXPECT_EQ(w->run.medium().poleFactor, soil::RayleighPoleFactor(0.1));
}

struct RunCase {
  const char* tmax;
  const char* dtau;
  int frames;
};

class RunLengths : public StressWindows, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunLengths, FramesThenTheButtons) {
  const RunCase& c = GetParam();
  auto* w = Open(3);
  Type(w, w->EditTMAX, c.tmax);
  Type(w, w->EditDTAU, c.dtau);
  std::vector<std::string> shown;
  for (int k = 0; k < c.frames; ++k) {
    w->Timer->Tick();
    shown.push_back(w->EditTAU->Text());
    EXPECT_FALSE(w->SpeedButtonSave->Visible());
  }
  w->Timer->Tick();  // the tick after the last frame shows the output buttons
  for (auto* b :
       {w->SpeedButtonSave.get(), w->SpeedButtonTeX.get(), w->SpeedButtonTable.get(), w->SpeedButtonPrint.get()})
    EXPECT_TRUE(b->Visible());
  EXPECT_TRUE(w->Timer->Enabled());
  const double dtau = std::atof(c.dtau);
  EXPECT_EQ(shown.front(), "       0.000");
  EXPECT_EQ(shown.back(), soil::CFormat("%12.3f", (c.frames - 1) * dtau));
  EXPECT_EQ(w->EditTAU->Text(), shown.back());
  w->Timer->Tick();
  EXPECT_EQ(w->EditTAU->Text(), shown.back());
}

INSTANTIATE_TEST_SUITE_P(Table, RunLengths,
                         ::testing::Values(RunCase{"1", "0.1", 11}, RunCase{"0.001", "0.1", 1}, RunCase{"2", "0.3", 8},
                                           RunCase{"40", "0.1", 401}),
                         [](const auto& info) {
                           return case_names::Name("tmax", info.param.tmax, "dtau", info.param.dtau);
                         });

TEST_F(StressWindows, TheSingleFrameAtTimeZeroIsZero) {
  auto* w = Open(0);
  Type(w, w->EditTMAX, "0.001");
  EXPECT_EQ(RunToEnd(w), 2);
  EXPECT_EQ(w->FrameTau(), 0.0);
  const auto& e = w->run.exactValues();
  EXPECT_EQ(e.size(), 1001u);
  EXPECT_TRUE(std::all_of(e.begin(), e.end(), [](double v) { return v == 0.0; }));
}

// A run of the Sxx window with nu = 0.25, ticked through, with or without
// other windows running, restarting and closing between its ticks.
TEST_F(StressWindows, WindowsRunningAtOnceDoNotDisturbEachOther) {
  auto run = [&](bool others) {
    auto* w = Open(1);
    Type(w, w->EditNU, "0.25");
    for (int i = 0; i < 8; ++i) w->Timer->Tick();
    if (others) {
      auto* s = Open(3);
      auto* t = Open(4);
      Type(t, t->EditXMAX, "10");
      for (int i = 0; i < 8; ++i) {
        s->Timer->Tick();
        t->Timer->Tick();
        w->Timer->Tick();
      }
      t->Close();  // resets the shared nu, xmax and tmax
      for (int i = 0; i < 8; ++i) {
        s->Timer->Tick();
        w->Timer->Tick();
      }
    } else {
      for (int i = 0; i < 16; ++i) w->Timer->Tick();
    }
    auto result = std::make_pair(w->run.exactValues(), w->run.approxValues());
    EXPECT_EQ(w->FrameTau(), w->tau - w->dtau);
    EXPECT_EQ(w->RunParams().nu, 0.25);
    w->Close();
    return result;
  };
  const auto alone = run(false);
  const auto together = run(true);
  EXPECT_EQ(alone.first, together.first);
  EXPECT_EQ(alone.second, together.second);
  EXPECT_NE(alone.first, FormKestrunS->run.exactValues());
}

TEST_F(StressWindows, ApproximationBoxRedrawsOrRecomputesTheFrameShown) {
  for (int option = 0; option < 5; ++option) {
    auto* w = Open(option);
    for (int i = 0; i < 15; ++i) w->Timer->Tick();
    const auto exact = w->run.exactValues();
    const auto approx = w->run.approxValues();
    const double shown = w->FrameTau();
    EXPECT_DOUBLE_EQ(shown, 1.4);
    QTest::mouseClick(w->CheckBoxApprox->Widget(), Qt::LeftButton, {}, QPoint(w->CheckBoxApprox->Width() - 6, 8));
    ASSERT_TRUE(w->CheckBoxApprox->Checked());
    EXPECT_TRUE(kestrun::Shared().showApprox);
    // The frame shown, not the one the timer computes next.
    EXPECT_EQ(w->FrameTau(), shown);
    EXPECT_EQ(w->run.exactValues(), exact);
    EXPECT_EQ(w->run.approxValues(), approx);
    kestrun::FrameRun ahead(w->component());
    ahead.Reset(w->RunParams());
    ahead.Compute(w->tau);
    EXPECT_NE(ahead.exactValues(), exact);
    EXPECT_EQ(w->EditTAU->Text(), "       1.400");
    // The run goes on where it was.
    w->Timer->Tick();
    EXPECT_EQ(w->EditTAU->Text(), "       1.500");
    // The figure now has the legend and the green right half.
    const auto ops = Redraw(w);
    EXPECT_NE(Text(ops, "Exact solution"), nullptr);
    EXPECT_EQ(Lines(ops, kGreen).size(), 1000u);
    w->Close();
  }
}

// Closing a window resets the shared flag, but the other open windows keep
// their own boxes: each takes the flag from its own box at its next
// activation, and a running one goes on drawing the approximation.
TEST_F(StressWindows, ClosingOneWindowLeavesTheOthersApproximationBoxes) {
  auto* finished = Finished(0, true);
  auto* running = Open(1);
  ASSERT_TRUE(running->CheckBoxApprox->Checked());  // opened with the flag set
  Type(running, running->EditTMAX, "40");           // the default, as closing sets it
  for (int i = 0; i < 3; ++i) running->Timer->Tick();
  auto* closing = Open(3);
  ASSERT_TRUE(closing->CheckBoxApprox->Checked());
  closing->Close();
  EXPECT_FALSE(kestrun::Shared().showApprox);  // the reset of closing a window
  running->Timer->Tick();
  EXPECT_TRUE(running->CheckBoxApprox->Checked());
  EXPECT_EQ(Lines(Redraw(running), kGreen).size(), 1000u);
  for (auto* w : {finished, running}) {
    w->Show();
    EXPECT_TRUE(w->CheckBoxApprox->Checked()) << w->Name();
    EXPECT_TRUE(kestrun::Shared().showApprox) << w->Name();
  }
  // Closing reset the shared tmax from the finished run's 1 to 40: that run
  // started afresh, the running one (with the defaults) went on.
  EXPECT_EQ(finished->tau, 0.0);
  EXPECT_EQ(finished->TMax(), 40.0);
  EXPECT_GT(running->tau, 0.3);
  // A choice made in one window is followed by the others.
  QTest::mouseClick(running->CheckBoxApprox->Widget(), Qt::LeftButton, {},
                    QPoint(running->CheckBoxApprox->Width() - 6, 8));
  ASSERT_FALSE(running->CheckBoxApprox->Checked());
  finished->Show();
  EXPECT_FALSE(finished->CheckBoxApprox->Checked());
  EXPECT_FALSE(kestrun::Shared().showApprox);
  EXPECT_TRUE(Lines(Redraw(finished), kGreen).empty());
}

TEST_F(StressWindows, FigureFrameGridTextsAndLegendPositions) {
  auto* w = Finished(0, true);
  const auto ops = Redraw(w);
  TCanvas& c = w->Image->Canvas();
  // The box: columns 65 .. 589, rows 36 .. 331.
  for (auto [x, y] : {std::pair{65, 200}, {589, 100}, {310, 331}, {310, 36}}) EXPECT_EQ(c.Pixel(x, y), clr::Black);
  EXPECT_EQ(c.Pixel(300, 30), clr::White);
  EXPECT_EQ(Lines(ops, "0000ff").size(), 28u);  // 19 + 9 dotted grid lines
  const struct {
    const char* text;
    int x, y;  // -1: not checked
  } texts[] = {{"-50", -1, 334},
               {"50", -1, 334},
               {"x/z", -1, 346},
               {"Exact solution", 106, 70},
               {"Approximate solution", 448, 70}};
  for (const auto& t : texts) {
    const Op* o = Text(ops, t.text);
    ASSERT_NE(o, nullptr) << t.text;
    if (t.x >= 0) {
      EXPECT_EQ(o->a, t.x) << t.text;
    }
    EXPECT_EQ(o->b, t.y) << t.text;
  }
  // "0" is centred on the middle column 327.
  int zeros = 0;
  for (const auto& o : ops)
    if (o.kind == "text" && o.text == "0" && o.b == 334) {
      ++zeros;
      EXPECT_NEAR(o.a + 0.5 * c.TextWidth("0"), 327, 3);
    }
  EXPECT_EQ(zeros, 1);
  // Title pieces sigma, zz, pi, z/2F left of the box.
  const std::vector<std::string> title = {"s", "zz", "p", "z/2F"};
  int last = -1;
  for (const auto& t : title) {
    const Op* o = Text(ops, t);
    ASSERT_NE(o, nullptr) << t;
    EXPECT_GT(o->a, last);
    EXPECT_LT(o->a, 65);
    last = o->a;
  }
  EXPECT_EQ(Text(ops, title[0])->a, int(65 - 60 * 1.048));
}

TEST_F(StressWindows, PositionTicksUseTheGeneralFormat) {
  auto* w = Open(3);
  Type(w, w->EditXMAX, "12.5");
  w->Timer->Tick();
  const auto ops = Redraw(w);
  EXPECT_NE(Text(ops, "-12.5"), nullptr);
  EXPECT_NE(Text(ops, "12.5"), nullptr);
}

// The rows of the two halves at equal distance from the centre column.
TEST_F(StressWindows, HalvesAreMirrorImagesWithoutTheApproximation) {
  for (int option = 0; option < 5; ++option) {
    auto* w = Open(option);
    Type(w, w->EditXMAX, "10");
    for (int i = 0; i < 25; ++i) w->Timer->Tick();
    const auto red = Lines(Redraw(w), kRed);
    ASSERT_EQ(red.size(), 2000u);
    int checked = 0;
    for (size_t j = 0; j < 1000; ++j) {
      const Op& l = red[j];
      const Op& r = red[1000 + j];
      if (option == 2) {
        // The shear stress is odd: point symmetry about the centre row 184.
        EXPECT_NEAR(l.b + r.b, 368, 1) << j;
        EXPECT_NEAR(l.d + r.d, 368, 1) << j;
      } else {
        EXPECT_EQ(l.b, r.b) << j;
        EXPECT_EQ(l.d, r.d) << j;
      }
      EXPECT_NEAR(l.a + r.a, 654, 1) << j;
      checked += l.b != 184;
    }
    EXPECT_GT(checked, 100) << option;  // a curve, not only the centre line
    w->Close();
  }
}

// Singular and stray values reach no pixel outside the clip range.
struct ClipCase {
  kestrun::Component window;
  double leftSign;  // the shear window shows the left half negated
  double scale;     // plot units per stored unit, upwards
};

class Clipping : public StressWindows, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(Clipping, ValuesAreHeldWithinOneAndAQuarter) {
  const ClipCase& k = GetParam();
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> exact = {1e6, -1e6, nan, inf, -inf, 1.3, -1.3, 1.25, 2e9};
  const int N = int(exact.size()) - 1;
  std::vector<double> x(N + 1);
  for (int i = 0; i <= N; ++i) x[i] = i * 50.0 / N;
  kestrun::LineOutputData d;
  d.component = k.window;
  d.npoints = N;
  d.xValues = x;
  d.exactValues = exact;
  d.approxValues = exact;
  d.showApprox = true;
  d.tau = d.tmax = 1.0;
  QImage img(655, 368, QImage::Format_RGB32);
  TCanvas c(&img);
  std::vector<std::string> log;
  c.SetLog(&log);
  const auto error = kestrun_gui::DrawScreenFigure(c, 655, 368, d);
  ASSERT_TRUE(error.has_value());
  d.npoints = N + 1;  // one value short
  EXPECT_THROW(kestrun_gui::DrawScreenFigure(c, 655, 368, d), std::invalid_argument);
  EXPECT_EQ(*error, 0.0);  // equal arrays; a NaN difference is never the largest
  const auto ops = ParseLog(log);
  for (const auto& o : ops)
    if (o.kind == "line") {
      for (int v : {o.a, o.c}) EXPECT_TRUE(v >= 0 && v <= 655) << v;
      for (int v : {o.b, o.d}) EXPECT_TRUE(v >= -184 && v <= 552) << v;
    }
  // Every point, the first included, is held; a value that is not a number
  // counts as not at least -1.25.
  auto held = [](double v) { return v > 1.25 ? 1.25 : (v >= -1.25 ? v : -1.25); };
  const double sy = 0.8 * 368 / 250;
  auto row = [&](double sign, int i) { return 184 - sy * k.scale * held(sign * exact[i]); };
  const auto left = Lines(ops, kRed), right = Lines(ops, kGreen);
  ASSERT_EQ(left.size(), size_t(N));
  ASSERT_EQ(right.size(), size_t(N));
  for (int j = 0; j < N; ++j) {
    EXPECT_NEAR(left[j].b, row(k.leftSign, j), 1) << j;
    EXPECT_NEAR(left[j].d, row(k.leftSign, j + 1), 1) << j;
    EXPECT_NEAR(right[j].b, row(1.0, j), 1) << j;
    EXPECT_NEAR(right[j].d, row(1.0, j + 1), 1) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Clipping,
                         ::testing::Values(ClipCase{kestrun::Component::Szz, 1.0, -125.0},
                                           ClipCase{kestrun::Component::Sxz, -1.0, -125.0},
                                           ClipCase{kestrun::Component::S, 1.0, -125.0},
                                           ClipCase{kestrun::Component::T, 1.0, 250.0}),
                         ([](const auto& info) {
                           static const char* const kNames[] = {"Szz", "Sxx", "Sxz", "S", "T"};
                           return std::string(kNames[static_cast<int>(info.param.window)]);
                         }));

TEST_F(StressWindows, MaximumErrorOnlyAtTheEndAndWithTheApproximation) {
  auto* w = Open(3);
  Type(w, w->EditTMAX, "1");
  w->CheckBoxApprox->SetChecked(true);
  w->CheckBoxApproxClick();
  for (int k = 0; k < 10; ++k) {
    w->Timer->Tick();
    EXPECT_FALSE(w->EditError->Visible()) << k;
  }
  w->Timer->Tick();  // the last frame, at 1
  ASSERT_TRUE(w->EditError->Visible());
  EXPECT_TRUE(w->LabelError->Visible());
  double m = 0;
  for (int i = 0; i <= 1000; ++i) m = std::max(m, std::fabs(w->run.exactValues()[i] - w->run.approxValues()[i]));
  EXPECT_EQ(w->EditError->Text(), soil::CFormat("%12.6f", m));
  EXPECT_GT(m, 0.0);
  // Unticking redraws at once without the legend, the green half and the error.
  QTest::mouseClick(w->CheckBoxApprox->Widget(), Qt::LeftButton, {}, QPoint(w->CheckBoxApprox->Width() - 6, 8));
  EXPECT_FALSE(w->EditError->Visible());
  EXPECT_FALSE(w->LabelError->Visible());
  const auto ops = Redraw(w);
  EXPECT_EQ(Text(ops, "Exact solution"), nullptr);
  EXPECT_TRUE(Lines(ops, kGreen).empty());
  // Ticked again after the run: the error shows again.
  w->CheckBoxApprox->SetChecked(true);
  w->CheckBoxApproxClick();
  EXPECT_TRUE(w->EditError->Visible());
}

}  // namespace
