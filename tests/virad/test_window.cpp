#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "UnitQuake.h"
#include "canvas_log.h"
#include "gui_support.h"
#include "paint_support.h"
#include "virad_figure.h"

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
  static void Type(TEdit* e, const std::string& text, int key = keys::Enter) { guitest::Type(e, text, key); }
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
  std::vector<TEdit*> Edits() const { return {W()->EditPERIOD, W()->EditH, W()->EditC, W()->EditZETA, W()->EditD}; }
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
      {W()->LabelPERIOD, 24}, {W()->LabelH, 184}, {W()->LabelC, 312}, {W()->LabelZETA, 465}, {W()->LabelD, 602}};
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
      {W()->EditPERIOD, "0", "       0.001", 0.001, &W()->Params().period},
      {W()->EditC, "2000000", " 1000000.000", 1e6, &W()->Params().velocity},
      {W()->EditD, "0", "       0.000", 0.0, &W()->Params().surfaceLoad},
      {W()->EditH, "abc", "       0.001", 0.001, &W()->Params().thickness},
      {W()->EditZETA, "5000", "    1000.000", 1000, &W()->Params().zeta},
  };
  for (const Case& c : cases) {
    Type(c.edit, c.typed);
    EXPECT_EQ(c.edit->Text(), c.shown);
    EXPECT_EQ(*c.held, c.value);
  }
  // Enter and Down move to the next field, Up to the previous one, in a ring.
  const auto e = Edits();
  for (size_t i = 0; i < e.size(); ++i) {
    Type(e[i], e[i]->Text(), keys::Enter);
    EXPECT_TRUE(e[(i + 1) % e.size()]->Focused()) << i;
    Type(e[i], e[i]->Text(), keys::Down);
    EXPECT_TRUE(e[(i + 1) % e.size()]->Focused()) << i;
    Type(e[i], e[i]->Text(), keys::Up);
    EXPECT_TRUE(e[(i + e.size() - 1) % e.size()]->Focused()) << i;
  }
}

TEST_F(Virad, EveryCommitRestartsTheLayerFromRestAndTimeRunsOn) {
  Ticks(100);
  const double t = W()->SimTime();
  EXPECT_GT(t, 0);
  EXPECT_NE(W()->Layer().nodeU[20], 0);
  // An unchanged value restarts all the same.
  Type(W()->EditH, W()->EditH->Text());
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
  Type(W()->EditC, "150", keys::Up);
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
    Type(W()->EditPERIOD, period);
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
    Type(W()->EditPERIOD, k.period);
    Type(W()->EditZETA, k.zeta);
    Type(W()->EditC, k.c);
    Ticks(2000);
    for (double u : W()->Layer().nodeU) ASSERT_TRUE(std::isfinite(u) && std::fabs(u) < 1e3) << k.period;
    const auto ops = Figure();
    for (const auto& o : guitest::Lines(ops, "0000ff")) {
      EXPECT_LT(std::abs(o.a), 100000);
      EXPECT_LT(std::abs(o.c), 100000);
    }
  }
  // A very thin, stiff layer: a tiny step, no NaN.
  Type(W()->EditH, "0.001");
  Type(W()->EditC, "1000000");
  Type(W()->EditPERIOD, "0.1");
  Ticks(10);
  EXPECT_NEAR(W()->Layer().timeStep, 7.85e-20, 1e-21);
  for (double u : W()->Layer().nodeU) EXPECT_TRUE(std::isfinite(u));
}

// The finite-difference profile on the screen: node i of the stored
// solution at the height 200 (1 - i/40) of the plot and at u/u0 = nodeU[i],
// with the plot's 200 units across 80 % of the image from (10 %, 90 %);
// the surface node carries a mark 5 pixels high. Nodes that the red steady
// state covers on their row are left out.
TEST_F(Virad, FiniteDifferenceProfileOnTheScreenAtTheNodesHeights) {
  const struct {
    const char *period, *zeta, *d;
    int ticks;
  } cases[] = {{"0.1", "0.1", "1", 150},
               {"0.2", "0.02", "0", 300},
               {"0.5", "0.05", "0", 300},
               {"0.2", "0.1", "3", 200},
               {"1", "0.02", "0", 500}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.period) + " " + std::to_string(k.ticks));
    Type(W()->EditPERIOD, k.period);
    Type(W()->EditZETA, k.zeta);
    Type(W()->EditD, k.d);
    Ticks(k.ticks - 1);
    const double t = W()->SimTime();  // the time of the last figure
    Ticks(1);
    const QImage img = W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32);
    const int Wi = img.width(), Hi = img.height();
    // Pixel coordinates of plot units; a height at a whole pixel may come
    // out on either side of it.
    const double x0 = int(0.1 * Wi), y0 = int(0.9 * Hi), width = 0.8 * Wi;
    auto X = [&](double u) { return x0 + width * (100 + 20 * u) / 200; };
    auto NodeY = [&](int i) { return y0 - width * (virad::kElements - i) / virad::kElements; };
    auto blue = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < Wi && y < Hi && (img.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    };
    double steady[virad::kProfilePoints];
    W()->Layer().Profile(t, steady);
    const auto& u = W()->Layer().nodeU;
    int checked = 0;
    for (int i = 0; i <= virad::kElements; ++i) {
      const double ny = NodeY(i);
      const int px = int(X(u[size_t(i)])), py = int(ny);
      // The red curve within 6 pixels of the node's row covers it.
      double redMin = 1e9, redMax = -1e9;
      for (int j = 0; j < virad::kProfilePoints; ++j)
        if (std::fabs(y0 - width * (1 - j / 100.0) - ny) <= 6) {
          redMin = std::min(redMin, X(steady[j]));
          redMax = std::max(redMax, X(steady[j]));
        }
      if (px >= redMin - 4 && px <= redMax + 4) continue;
      ++checked;
      const bool whole = ny == std::floor(ny);
      EXPECT_TRUE(blue(px, py) || (whole && blue(px, py - 1))) << "node " << i << " at " << px << " " << py;
      if (i == 0) {
        // The surface mark on the frame's top edge: rows y - 2 .. y + 2
        // across x - 2 .. x + 1, nothing blue above it.
        ASSERT_EQ(py, int(y0 - width));
        const int left = int(X(u[0]) - 2), right = int(X(u[0]) + 2);
        for (int y = py - 2; y <= py + 2; ++y)
          for (int x = left; x < right; ++x) EXPECT_TRUE(blue(x, y)) << x << " " << y;
        for (int x = left - 1; x <= right; ++x) EXPECT_FALSE(blue(x, py - 3)) << x;
      }
    }
    EXPECT_GE(checked, 25);
  }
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
  EXPECT_EQ(m.rfind("Virad\n\nThis is a program to determine the reponse of a linear elastic soil layer, with\n", 0),
            0u);
  EXPECT_NE(m.find("of the layer into 40 elements, and a time step that is determined automatically,\n"),
            std::string::npos);
  EXPECT_NE(m.find("  D : Surface load, expressed as an equivalent thickness of a layer of soil (m).\n"),
            std::string::npos);
  EXPECT_EQ(m, TFormQuake::HelpText());
  EXPECT_GT(during, 0);
}

// A value with more decimals than a field shows stays as typed when the field
// is left or committed again with its text untouched.
TEST_F(Virad, FieldsKeepTheDecimalsTheyDoNotShow) {
  const guitest::KeptDecimals cases[] = {
      {{"period", W()->EditPERIOD, "0.1004", [&] { return W()->Params().period; }}, 0.1004, "       0.100"},
      {{"H", W()->EditH, "20.0004", [&] { return W()->Params().thickness; }}, 20.0004, "      20.000"},
      {{"C", W()->EditC, "150.0004", [&] { return W()->Params().velocity; }}, 150.0004, "     150.000"},
      {{"zeta", W()->EditZETA, "0.1004", [&] { return W()->Params().zeta; }}, 0.1004, "       0.100"},
      {{"D", W()->EditD, "0.0005", [&] { return W()->Params().surfaceLoad; }}, 0.0005, "       0.001"}};
  for (const auto& c : cases) guitest::ExpectKeepsTheDecimals(c);
}

// Each tick copies back only the part of the figure the profiles cover, and
// the next frame repaints only what the ticks changed; what the image holds
// after every tick, and what the window shows after the frame that follows,
// is the whole figure drawn anew for the same state, whatever was drawn on
// the image between ticks and whichever parameters run.
TEST_F(Virad, EveryTickShowsTheWholeFigureDrawnAnew) {
  auto Whole = [] {
    const QImage& shown = W()->Image->Bitmap();
    QImage whole(shown.size(), shown.format());
    TCanvas c(&whole);
    virad_gui::DrawFigureBackground(c, whole.width(), whole.height(), W()->FontDialog1, W()->FontDialog3);
    virad_gui::DrawProfiles(c, whole.width(), whole.height(), W()->Layer().nodeU, W()->ShownProfile());
    return whole.convertToFormat(QImage::Format_RGB32);
  };
  auto OnScreen = [] {
    const QImage window = guitest::Shown(W());
    const QRect at(W()->Image->Widget()->mapTo(W(), QPoint(0, 0)), W()->Image->Widget()->size());
    return window.copy(at).convertToFormat(QImage::Format_RGB32);
  };
  struct Case {
    const char *period, *zeta, *c;
    int ticks;
  };
  const Case cases[] = {{"0.1", "0.1", "150", 400},    // the defaults: profiles swinging about the axis
                        {"2", "0.001", "150", 300},    // slow, hardly damped: the profiles drift across
                        {"0.1", "0.1", "0.17", 200},   // unstable: profiles far off the plot
                        {"0.01", "0.1", "150", 200}};  // fast: a new shape every tick
  for (const Case& k : cases) {
    SCOPED_TRACE(k.period);
    Type(W()->EditPERIOD, k.period);
    Type(W()->EditZETA, k.zeta);
    Type(W()->EditC, k.c);
    for (int t = 1; t <= k.ticks; ++t) {
      W()->Timer1->Tick();
      const QImage whole = Whole();
      ASSERT_TRUE(whole == W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32)) << "tick " << t;
      if (t % 25 == 0 || t <= 3) {
        ASSERT_TRUE(W()->Image->FrameTimer->Enabled()) << "tick " << t;
        W()->Image->FrameTimer->Tick();
        ASSERT_TRUE(whole == OnScreen()) << "tick " << t;
      }
      if (t % 50 == 0) {
        // A drawing over the figure, as a program might make: the next tick
        // shows the whole figure again.
        TCanvas& c = W()->Image->Canvas();
        c.Brush.Color = clr::Black;
        c.FillRect(30, 300, 400, 340);
        c.SetPixel(5, 5, clr::Lime);
      }
    }
  }
}

// The whole figure drawn anew for the state the window shows, and the part
// of the window's surface the image covers.
QImage WholeFigure() {
  const QImage& shown = FormQuake->Image->Bitmap();
  QImage whole(shown.size(), shown.format());
  TCanvas c(&whole);
  virad_gui::DrawFigureBackground(c, whole.width(), whole.height(), FormQuake->FontDialog1, FormQuake->FontDialog3);
  virad_gui::DrawProfiles(c, whole.width(), whole.height(), FormQuake->Layer().nodeU, FormQuake->ShownProfile());
  return whole.convertToFormat(QImage::Format_RGB32);
}
QImage ImageOnScreenNow() {
  const QImage window = guitest::ShownNow(FormQuake);
  const QRect at(FormQuake->Image->Widget()->mapTo(FormQuake, QPoint(0, 0)), FormQuake->Image->Widget()->size());
  return window.copy(at).convertToFormat(QImage::Format_RGB32);
}

// A drawing over the last rows and the last column of the image (and over
// its corner) is taken off again by the next tick, in the image and, after
// the next frame, on the screen, also for an image whose height is not a
// whole number of bands.
TEST_F(Virad, TheLastRowsAndTheLastColumnComeBackLikeTheRest) {
  const QSize sizes[] = {QSize(560, 560), QSize(557, 555), QSize(563, 549)};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    W()->Image->SetBounds(120, 160, size.width(), size.height());
    W()->Timer1->Tick();
    W()->Image->FrameTimer->Tick();
    const int w = size.width(), h = size.height();
    const QRect drawings[] = {QRect(0, h - 1, w, 1),  QRect(0, h - 3, w, 3),     QRect(w - 1, 0, 1, h),
                              QRect(w - 2, 0, 2, h),  QRect(w - 1, h - 1, 1, 1), QRect(w - 9, h - 9, 9, 9),
                              QRect(0, h - 10, 1, 10)};
    for (const QRect& d : drawings) {
      SCOPED_TRACE(std::to_string(d.x()) + " " + std::to_string(d.y()));
      TCanvas& c = W()->Image->Canvas();
      c.Brush.Color = clr::Lime;
      c.FillRect(d.left(), d.top(), d.left() + d.width(), d.top() + d.height());
      guitest::Settle();  // the drawing is on the screen
      ASSERT_EQ(ImageOnScreenNow().pixel(d.topLeft()), clr::Lime);
      W()->Timer1->Tick();
      const QImage whole = WholeFigure();
      ASSERT_TRUE(whole == W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32));
      ASSERT_TRUE(W()->Image->FrameTimer->Enabled());
      W()->Image->FrameTimer->Tick();
      ASSERT_TRUE(whole == ImageOnScreenNow());
    }
  }
}

// A resonant, hardly damped layer: the profiles swing out past the plot and
// the image's right edge, crossing its last column in another row at every
// tick; each tick leaves the image as the whole figure drawn anew.
TEST_F(Virad, ProfilesCrossingTheLastColumnAreTakenOffByTheNextTick) {
  Type(W()->EditPERIOD, "0.5333");
  Type(W()->EditZETA, "0.001");
  auto OnLastColumn = [] {
    const QImage& image = W()->Image->Bitmap();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      const QRgb p = image.pixel(image.width() - 1, y) | 0xFF000000u;
      n += p == clr::Blue || p == clr::Red;
    }
    return n;
  };
  int crossings = 0, withoutCrossing = 0;
  for (int t = 0; t < 20000 && crossings < 60; ++t) {
    W()->Timer1->Tick();
    if (OnLastColumn() == 0) {
      if (crossings == 0 || ++withoutCrossing % 50 != 0) continue;
    } else {
      ++crossings;
    }
    ASSERT_TRUE(WholeFigure() == W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32)) << "tick " << t;
  }
  EXPECT_GE(crossings, 60);
}

// With the timers running for real, the 1 ms ticks go on changing the figure
// and the window goes on painting it: the frame comes one refresh after the
// first tick that changed the image, however many ticks come meanwhile.
// (Real time bounds the run here; what is asserted is that paints happen.)
TEST_F(Virad, WithRealTimersTheFigureKeepsBeingPainted) {
  guitest::Settle();
  W()->Image->FrameTimer->Tick();
  W()->Image->FrameTimer->SetEnabled(false);
  struct RealTimers {
    RealTimers() {
      TTimer::SetManual(false);
      FormQuake->Timer1->SetEnabled(false);
      FormQuake->Timer1->SetEnabled(true);
    }
    ~RealTimers() {
      FormQuake->Timer1->SetEnabled(false);
      FormQuake->Image->FrameTimer->SetEnabled(false);
      TTimer::SetManual(true);
      FormQuake->Timer1->SetEnabled(true);
    }
  } real;
  guitest::PaintRecorder paints(W()->Image->Widget());
  int paintsBefore = 0;
  double timeBefore = W()->SimTime();
  for (int second = 0; second < 2; ++second) {
    QTest::qWait(1000);
    SCOPED_TRACE(second);
    EXPECT_GT(W()->SimTime(), timeBefore);       // the ticks ran
    EXPECT_GE(paints.paints - paintsBefore, 3);  // and the window painted what they changed
    paintsBefore = paints.paints;
    timeBefore = W()->SimTime();
  }
}

}  // namespace

namespace {

// The 1 ms ticks change the image; the window paints what they changed once
// a screen refresh (the offscreen screen's 60 Hz: every 16 ms), in one paint
// of the part that changed, and its frame timer stops while nothing changes.
TEST_F(Virad, TheWindowPaintsWhatTheTicksChangedOnceAFrame) {
  guitest::Settle();
  ASSERT_FALSE(W()->Image->FrameTimer->Enabled());
  // The first tick lays the whole figure over what the image held.
  W()->Timer1->Tick();
  W()->Image->FrameTimer->Tick();
  guitest::PaintRecorder paints(W()->Image->Widget());
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    paints.Clear();
    const QImage before = W()->Image->Bitmap().copy();
    for (int t = 0; t < 16; ++t) {
      W()->Timer1->Tick();
      guitest::Settle();
      ASSERT_TRUE(W()->Image->FrameTimer->Enabled());
      EXPECT_EQ(W()->Image->FrameTimer->Interval(), 16);
    }
    EXPECT_EQ(paints.paints, 0);
    W()->Image->FrameTimer->Tick();
    EXPECT_FALSE(W()->Image->FrameTimer->Enabled());
    ASSERT_EQ(paints.paints, 1);
    // The paint covers every pixel the ticks changed, and is far smaller
    // than the image.
    const QImage& now = W()->Image->Bitmap();
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (now.pixel(x, y) != before.pixel(x, y)) {
          ASSERT_TRUE(paints.painted.contains(QPoint(x, y))) << x << " " << y;
        }
      }
    }
    EXPECT_LT(paints.painted.boundingRect().width(), now.width() / 2);
    // A frame with nothing new paints nothing.
    W()->Image->PaintFrame();
    EXPECT_EQ(paints.paints, 1);
  }
  // Where the profiles jump between two frames (a stiff layer restarted from
  // rest: two nearly straight profiles), the frame also clears the old ones.
  for (const char* c : {"1000", "150", "20"}) {
    SCOPED_TRACE(c);
    Ticks(40);
    W()->Image->FrameTimer->Tick();
    Type(W()->EditC, c);
    W()->Timer1->Tick();
    W()->Image->FrameTimer->Tick();
    const QImage window = guitest::ShownNow(W());
    const QRect at(W()->Image->Widget()->mapTo(W(), QPoint(0, 0)), W()->Image->Widget()->size());
    ASSERT_TRUE(window.copy(at).convertToFormat(QImage::Format_RGB32) ==
                W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
