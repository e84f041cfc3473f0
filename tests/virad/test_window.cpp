#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "UnitQuake.h"
#include "canvas_log.h"
#include "gui_support.h"

using namespace classlib;

namespace {

class Virad : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    FormQuake = Application().CreateForm<TFormQuake>();
    FormQuake->Show();
  }
  void TearDown() override {
    guitest::InstallScripts();
    Application().DestroyForms();
    FormQuake = nullptr;
  }
  static TFormQuake* W() { return FormQuake; }
  static void Type(TEdit* e, const std::string& text, int key = 13) {
    e->SetFocus();
    e->SetText(text);
    if (key == 13) QTest::keyClick(e->Widget(), Qt::Key_Return);
    if (key == 40) QTest::keyClick(e->Widget(), Qt::Key_Down);
    if (key == 38) QTest::keyClick(e->Widget(), Qt::Key_Up);
  }
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) W()->Timer1->Tick();
  }
  // The drawing operations of one tick, with the whole figure drawn.
  static std::vector<guitest::Op> Figure() {
    std::vector<std::string> log;
    W()->fullRedraw = true;
    W()->Image->Canvas().SetLog(&log);
    W()->Timer1->Tick();
    W()->Image->Canvas().SetLog(nullptr);
    W()->fullRedraw = false;
    return guitest::ParseLog(log);
  }
  static const guitest::Op* Text(const std::vector<guitest::Op>& ops, const std::string& t, int nth = 0) {
    for (const auto& o : ops)
      if (o.kind == "text" && o.text == t && nth-- == 0) return &o;
    return nullptr;
  }
  std::vector<TEdit*> Edits() const {
    return {W()->EditPERIOD.get(), W()->EditH.get(), W()->EditC.get(), W()->EditZETA.get(), W()->EditD.get()};
  }
};

TEST_F(Virad, WindowLayoutAndTextsAtStartUp) {
  EXPECT_EQ(W()->windowTitle().toStdString(), "Virad");
  EXPECT_EQ(W()->Left(), 50);
  EXPECT_EQ(W()->Top(), 25);
  EXPECT_EQ(W()->Width(), 800);
  EXPECT_EQ(W()->Height(), 800);
  EXPECT_EQ(W()->Image->Left(), 120);
  EXPECT_EQ(W()->Image->Top(), 160);
  EXPECT_EQ(W()->Image->Width(), 560);
  EXPECT_EQ(W()->Image->Height(), 560);
  EXPECT_TRUE(W()->Image->Visible());
  EXPECT_EQ(W()->PanelMain->Height(), 24);
  EXPECT_FALSE(W()->SpeedButtonDraw->Visible());
  EXPECT_TRUE(W()->SpeedButtonHelp->Visible());
  const std::vector<std::pair<TLabel*, int>> labels = {
      {W()->LabelPERIOD.get(), 24}, {W()->LabelH.get(), 184}, {W()->LabelC.get(), 312},
      {W()->LabelZETA.get(), 465},  {W()->LabelD.get(), 602}};
  const char* captions[] = {"Period (s) =", "H (m) =", "C (m/s) = ", "Zeta = ", "D (m) ="};
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].first->Left(), labels[i].second);
    EXPECT_EQ(labels[i].first->Top(), 51);
    EXPECT_EQ(labels[i].first->Caption(), captions[i]);
  }
  const int lefts[] = {80, 220, 360, 500, 640};
  const char* texts[] = {"       0.100", "      20.000", "     150.000", "       0.100", "       1.000"};
  for (size_t i = 0; i < Edits().size(); ++i) {
    EXPECT_EQ(Edits()[i]->Left(), lefts[i]);
    EXPECT_EQ(Edits()[i]->Top(), 48);
    EXPECT_EQ(Edits()[i]->Width(), 80);
    EXPECT_EQ(Edits()[i]->Text(), texts[i]);
  }
  EXPECT_TRUE(W()->Timer1->Enabled());
  EXPECT_EQ(W()->Timer1->Interval(), 1);
  EXPECT_EQ(W()->SimTime(), 0);
}

TEST_F(Virad, FieldsClampAndEnterMovesOn) {
  struct Case {
    TEdit* edit;
    const char* typed;
    const char* shown;
    double value;
    const double* held;
  };
  const Case cases[] = {
      {W()->EditPERIOD.get(), "0", "       0.001", 0.001, &W()->Params().period},
      {W()->EditC.get(), "2000000", " 1000000.000", 1e6, &W()->Params().velocity},
      {W()->EditD.get(), "0", "       0.000", 0.0, &W()->Params().surfaceLoad},
      {W()->EditH.get(), "abc", "       0.001", 0.001, &W()->Params().thickness},
      {W()->EditZETA.get(), "5000", "    1000.000", 1000, &W()->Params().zeta},
  };
  for (const Case& c : cases) {
    Type(c.edit, c.typed);
    EXPECT_EQ(c.edit->Text(), c.shown);
    EXPECT_EQ(*c.held, c.value);
  }
  // Enter and Down move to the next field, Up to the previous one, in a ring.
  const auto e = Edits();
  for (size_t i = 0; i < e.size(); ++i) {
    Type(e[i], e[i]->Text(), 13);
    EXPECT_TRUE(e[(i + 1) % e.size()]->Focused()) << i;
    Type(e[i], e[i]->Text(), 40);
    EXPECT_TRUE(e[(i + 1) % e.size()]->Focused()) << i;
    Type(e[i], e[i]->Text(), 38);
    EXPECT_TRUE(e[(i + e.size() - 1) % e.size()]->Focused()) << i;
  }
}

TEST_F(Virad, EveryCommitRestartsTheLayerFromRestAndTimeRunsOn) {
  Ticks(100);
  const double t = W()->SimTime();
  EXPECT_GT(t, 0);
  EXPECT_NE(W()->Layer().nodeU[20], 0);
  // An unchanged value restarts all the same.
  Type(W()->EditH.get(), W()->EditH->Text());
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(W()->Layer().nodeU[i], 0) << i;
  EXPECT_EQ(W()->SimTime(), t);
  // After the restart the blue profile is the vertical line u = 0 down to
  // the base, which jumps to sin(omega t).
  const auto ops = Figure();
  const auto blue = guitest::Lines(ops, "0000ff");
  ASSERT_EQ(blue.size(), 41u + 5u);
  const int x280 = 280, xb = int(56 + 2.24 * (100 + 20 * std::sin(W()->Omega() * t)));
  EXPECT_EQ(blue[0].a, xb);
  for (size_t i = 1; i < 41; ++i) {
    EXPECT_EQ(blue[i].c, x280) << i;
  }
  // Up commits too.
  Ticks(5);
  Type(W()->EditC.get(), "150", 38);
  EXPECT_EQ(W()->Layer().nodeU[39], 0);
}

TEST_F(Virad, FigureFrameAxesAndTexts) {
  const auto ops = Figure();
  const auto black = guitest::Lines(ops, "000000");
  ASSERT_GE(black.size(), 4u);
  EXPECT_EQ(black[0].a, 56);
  EXPECT_EQ(black[0].b, 504);
  EXPECT_EQ(black[0].c, 504);
  EXPECT_EQ(black[0].d, 504);
  EXPECT_EQ(black[1].c, 504);
  EXPECT_EQ(black[1].d, 56);
  // The middle vertical grid line is u = 0.
  EXPECT_EQ(black[4 + 4].a, 280);
  TCanvas& c = W()->Image->Canvas();
  c.Font = W()->FontDialog1;
  const guitest::Op* m5 = Text(ops, "-5");
  const guitest::Op* p5 = Text(ops, "5");
  ASSERT_TRUE(m5 && p5);
  EXPECT_NEAR(m5->a + c.TextWidth("-5") / 2.0, 56, 1);
  EXPECT_NEAR(p5->a + c.TextWidth("5") / 2.0, 504, 1);
  EXPECT_EQ(m5->b, int(504 + 2.24 * 2));
  ASSERT_TRUE(Text(ops, "-5", 1));
  EXPECT_EQ(Text(ops, "-5", 1)->b, int(504 - 2.24 * 210));
  EXPECT_TRUE(Text(ops, "z/h") && Text(ops, "u/u0"));
  const auto red = guitest::Lines(ops, "ff0000");
  EXPECT_EQ(red.size(), 101u + 5u);
}

TEST_F(Virad, CopiedBackgroundIsPixelIdenticalToAFullRedraw) {
  for (const char* period : {"0.1", "2"}) {
    Type(W()->EditPERIOD.get(), period);
    Ticks(200);
    W()->fullRedraw = true;
    W()->DrawFigure();
    const QImage full = W()->Image->Bitmap().copy();
    W()->fullRedraw = false;
    W()->DrawFigure();
    EXPECT_TRUE(full == W()->Image->Bitmap()) << period;
    // The figure is not blank: both profiles are on it.
    int blue = 0, red = 0;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x) {
        blue += full.pixel(x, y) == clr::Blue;
        red += full.pixel(x, y) == clr::Red;
      }
    EXPECT_GT(blue, 100) << period;
    EXPECT_GT(red, 100) << period;
  }
}

TEST_F(Virad, UnstableCasesStayBoundedAndNothingBadReachesAPixel) {
  struct Case {
    const char *period, *zeta, *c;
  };
  for (const Case& k : {Case{"2", "0.001", "150"}, Case{"0.1", "0.1", "0.17"}, Case{"0.001", "0.1", "1000000"}}) {
    Type(W()->EditPERIOD.get(), k.period);
    Type(W()->EditZETA.get(), k.zeta);
    Type(W()->EditC.get(), k.c);
    Ticks(2000);
    for (double u : W()->Layer().nodeU) ASSERT_TRUE(std::isfinite(u) && std::fabs(u) < 1e3) << k.period;
    const auto ops = Figure();
    for (const auto& o : guitest::Lines(ops, "0000ff")) {
      EXPECT_LT(std::abs(o.a), 100000);
      EXPECT_LT(std::abs(o.c), 100000);
    }
  }
  // A very thin, stiff layer: a tiny step, no NaN.
  Type(W()->EditH.get(), "0.001");
  Type(W()->EditC.get(), "1000000");
  Type(W()->EditPERIOD.get(), "0.1");
  Ticks(10);
  EXPECT_NEAR(W()->Layer().timeStep, 7.85e-20, 1e-21);
  for (double u : W()->Layer().nodeU) EXPECT_TRUE(std::isfinite(u));
}

TEST_F(Virad, HelpTextAndTicksGoOnBehindTheHelpBox) {
  double during = -1;
  SetMessageHook([&](const std::string& text) {
    guitest::Script().messages.push_back(text);
    const double before = W()->SimTime();
    W()->Timer1->Tick();
    during = W()->SimTime() - before;
  });
  W()->SpeedButtonHelp->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string& m = guitest::Script().messages[0];
  EXPECT_EQ(m.rfind("Virad\n\nThis is a program to determine the reponse of a linear elastic soil layer, with\n", 0), 0u);
  EXPECT_NE(m.find("of the layer into 40 elements, and a time step that is determined automatically,\n"), std::string::npos);
  EXPECT_NE(m.find("  D : Surface load, expressed as an equivalent thickness of a layer of soil (m).\n"),
            std::string::npos);
  EXPECT_EQ(m, TFormQuake::HelpText());
  EXPECT_GT(during, 0);
}

// A value with more decimals than a field shows stays as typed when the field
// is left or committed again with its text untouched.
TEST_F(Virad, FieldsKeepTheDecimalsTheyDoNotShow) {
  const struct {
    guitest::FieldProbe f;
    double want;
    const char* shown;
  } cases[] = {
      {{"period", W()->EditPERIOD.get(), "0.1004", [&] { return W()->Params().period; }}, 0.1004, "       0.100"},
      {{"H", W()->EditH.get(), "20.0004", [&] { return W()->Params().thickness; }}, 20.0004, "      20.000"},
      {{"C", W()->EditC.get(), "150.0004", [&] { return W()->Params().velocity; }}, 150.0004, "     150.000"},
      {{"zeta", W()->EditZETA.get(), "0.1004", [&] { return W()->Params().zeta; }}, 0.1004, "       0.100"},
      {{"D", W()->EditD.get(), "0.0005", [&] { return W()->Params().surfaceLoad; }}, 0.0005, "       0.001"}};
  for (const auto& c : cases) {
    const guitest::FieldSteps st = guitest::TypeLeaveAndEnterAgain(c.f);
    EXPECT_EQ(st.typed, c.want) << c.f.name;
    EXPECT_EQ(st.left, c.want) << c.f.name;
    EXPECT_EQ(st.entered, c.want) << c.f.name;
    EXPECT_EQ(st.shown, c.shown) << c.f.name;
  }
}

}  // namespace
