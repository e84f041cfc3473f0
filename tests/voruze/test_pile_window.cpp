// The pile-impact window: layout, rows and their clamps, the run's states
// driven by timer ticks, the bars and the files written after a run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UnitImpact.h"
#include "column_figures.h"
#include "column_test_support.h"
#include "filenames.h"
#include "voruze_figure.h"

using namespace classlib;
using coltest::Cell;
using coltest::Enter;

namespace {

// The pixels of a node's bar in a pile image of width W, from the rule of
// the figure: the bar starts in the middle column xm = W / 2 and reaches
// sigma times half the width toward the left edge for compression (blue),
// toward the right edge for tension (red, one pixel longer); its end is
// truncated toward zero and, as every line, it paints its first pixel and
// stops short of its last. |sigma| <= 0.001 shows nothing.
struct BarSpan {
  unsigned colour = 0xffffffu;
  int from = 1, to = 0;  // pixel columns, inclusive; empty when from > to
  bool Holds(int x) const { return x >= from && x <= to; }
};

BarSpan ExpectedBar(double sigma, int W) {
  const int xm = W / 2;
  const double half = 0.5 * W;
  if (sigma > 0.001) return {0x0000ffu, int(std::trunc(xm - sigma * half)) + 1, xm};
  if (sigma < -0.001) return {0xff0000u, xm, int(std::trunc(xm - sigma * half + 1.0)) - 1};
  return {};
}

// Compares a W x H pile image with the bars of the given stresses, n nodes
// spacing apart in rows y = trunc(i H / n) (n < H, so each node has a row of
// its own): the image is white inside its one-pixel black frame, a row of
// node 1 .. n - 1 holds the node's bar (drawn over the frame where it reaches
// it), node 0's bar lies over the frame's top line, and the rows between
// nodes hold nothing. Returns the number of
// wrong pixels and counts the bars of each kind.
int WrongPixels(const QImage& img, const std::vector<double>& stress, int n, int* compression, int* tension,
                std::string* first) {
  const int W = img.width(), H = img.height();
  std::vector<int> nodeOfRow(size_t(H), -1);
  for (int i = 0; i <= n; ++i) {
    const int y = int(std::trunc(i * (double(H) / n)));
    if (y < H) nodeOfRow[size_t(y)] = i;
  }
  int wrong = 0;
  *compression = *tension = 0;
  for (int y = 0; y < H; ++y) {
    const int node = nodeOfRow[size_t(y)];
    const BarSpan bar = node >= 0 ? ExpectedBar(stress[size_t(node)], W) : BarSpan{};
    if (bar.from <= bar.to) ++(bar.colour == 0x0000ffu ? *compression : *tension);
    for (int x = 0; x < W; ++x) {
      const bool frame = x == 0 || x == W - 1 || y == H - 1;
      unsigned want = frame ? 0u : 0xffffffu;
      if (bar.Holds(x))
        want = bar.colour;
      else if (y == 0)
        continue;  // the frame's top line, where node 0's white mark may lie
      const unsigned got = img.pixel(x, y) & 0xffffffu;
      if (got != want) {
        if (wrong++ == 0 && first)
          *first = "node " + std::to_string(node) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return wrong;
}

class Pile : public ::testing::Test {
 protected:
  void SetUp() override { coltest::Create(FormImpact); }
  void TearDown() override { coltest::Destroy(FormImpact); }
  static TFormImpact* W() { return FormImpact; }
  static double Value(int row) { return *W()->Rows()[size_t(row - 1)].value; }
  static int TicksToEnd(int limit = 100000) {
    int n = 0;
    while (!W()->SpeedButtonBMP->Visible() && n < limit) {
      W()->TimerS->Tick();
      ++n;
    }
    return n;
  }
  static bool Idle() {
    return !W()->Image->Visible() && !W()->TimerS->Enabled() && !W()->SpeedButtonBMP->Visible() &&
           !W()->SpeedButtonTeX->Visible();
  }
};

TEST_F(Pile, LayoutOnA1024By768Screen) {
  EXPECT_EQ(W()->windowTitle().toStdString(), "Voruze");
  struct Box {
    const char* what;
    const TControl* c;
    int left, top, width, height;
  };
  const Box boxes[] = {
      {"panel", W()->MainPanel.get(), 0, 0, 614, 25},
      {"help", W()->SpeedButtonHelp.get(), 0, 0, 25, 25},
      {"start", W()->SpeedButtonStart.get(), 25, 0, 25, 25},
      {"bitmap", W()->SpeedButtonBMP.get(), 50, 0, 25, 25},
      {"pictex", W()->SpeedButtonTeX.get(), 75, 0, 25, 25},
      {"grid", W()->DataGrid.get(), 12, 64, 313, 134},
      {"colour box", W()->CheckBoxColor.get(), 104, 232, 140, 17},
      {"image", W()->Image.get(), 460, 45, 61, 368},
  };
  for (const Box& b : boxes) {
    EXPECT_EQ(b.c->Left(), b.left) << b.what;
    EXPECT_EQ(b.c->Top(), b.top) << b.what;
    EXPECT_EQ(b.c->Width(), b.width) << b.what;
    EXPECT_EQ(b.c->Height(), b.height) << b.what;
  }
  EXPECT_EQ(W()->Width(), 614);
  EXPECT_EQ(W()->Height(), 460);
  EXPECT_EQ(W()->VelocitiesGrid, nullptr);
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(W()->DataGrid->Focused());
  EXPECT_EQ(W()->TimerS->Interval(), 1);
  EXPECT_EQ(W()->CheckBoxColor->Box()->text().toStdString(), "Use color in PiCTeX files");
  EXPECT_EQ(W()->CheckBoxColor->Side(), BoxSide::Right);
  EXPECT_EQ(W()->SpeedButtonStart->Hint(), "Start");
  EXPECT_EQ(W()->TitleLabel->Caption(), "Voruze");
  EXPECT_EQ(W()->TitleLabel->Left(), (614 - W()->TitleLabel->Width()) / 2);
  const char* texts[7][2] = {{"       Variable", "       Value"},         {"Length of pile (m)", "      20.000"},
                             {"Density (kg/m³)", "    2500.000"},         {"Elasticity (GN/m²)", "      20.000"},
                             {"Duration of impact (ms)", "    1.000000"}, {"Number of elements", "      500"},
                             {"Number of time steps", "     1000"}};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(W()->DataGrid->Cell(c, r), texts[r][c]);
}

TEST_F(Pile, WholeRowsAreTruncatedAndClamped) {
  struct Case {
    int row;
    const char* typed;
    double stored;
    const char* shown;
  };
  const Case cases[] = {
      {5, "5", 10, "       10"},        {5, "5000", 1000, "     1000"},
      {5, "12.7", 12, "       12"},     {5, "1e3", 1000, "     1000"},
      {6, "3", 10, "       10"},        {6, "1e999", 2147483646, "2147483646"},
      {6, "-0", 10, "       10"},       {6, "4000000000", 2147483646, "2147483646"},
      {6, "2000.9", 2000, "     2000"}, {4, "12abc", 12, "   12.000000"},
      {4, "abc", 0, "    0.000000"},
  };
  for (const Case& c : cases) {
    Enter(W(), c.row, c.typed);
    EXPECT_EQ(Value(c.row), c.stored) << c.typed;
    EXPECT_EQ(Cell(W(), c.row), c.shown) << c.typed;
  }
  EXPECT_TRUE(guitest::Script().messages.empty());
  EXPECT_EQ(W()->Run().Parameters().steps, 2000);
  EXPECT_EQ(W()->Run().Parameters().elements, 1000);
}

TEST_F(Pile, ZeroLengthDensityOrElasticityIsRefused) {
  for (int row : {1, 2, 3}) {
    guitest::Script().Clear();
    const std::string shown = Cell(W(), row);
    Enter(W(), row, "0");
    EXPECT_EQ(guitest::Script().messages, std::vector<std::string>{"Enter positive number"}) << row;
    EXPECT_EQ(Cell(W(), row), shown);
    EXPECT_EQ(W()->DataGrid->Row(), row);
  }
  guitest::Script().Clear();
  Enter(W(), 2, "-1");
  EXPECT_EQ(guitest::Script().messages, std::vector<std::string>{"Enter non-negative number"});
  EXPECT_EQ(Value(2), 2500.0);
}

TEST_F(Pile, EveryRowTakesAnyTextAndARunStaysFinite) {
  const std::vector<std::string> entries = {"abc", "1e999", "-0", std::string(10000, '9'), "1e-999", "0"};
  const std::vector<std::string> allowed = {"Enter non-negative number", "Enter positive number",
                                            "No solution for these parameters"};
  for (int row = 1; row <= 6; ++row)
    for (const std::string& e : entries) {
      guitest::Script().Clear();
      Enter(W(), row, e);
      for (const std::string& m : guitest::Script().messages)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), m), allowed.end()) << m;
      EXPECT_TRUE(coltest::ShowsNoNonNumber(W())) << row << " " << e.substr(0, 8);
      // A few steps of whatever was stored stay finite.
      W()->SpeedButtonStart->Click();
      for (int i = 0; i < 3; ++i) W()->TimerS->Tick();
      for (double s : W()->Run().Stress()) ASSERT_TRUE(std::isfinite(s)) << row << " " << e.substr(0, 8);
      // Back to the default of the row.
      const char* defaults[] = {"20", "2500", "20", "1", "500", "1000"};
      Enter(W(), row, defaults[row - 1]);
    }
}

TEST_F(Pile, RunStatesFromStartToTheEndAndBack) {
  Enter(W(), 6, "10");
  ASSERT_EQ(W()->Run().Parameters().steps, 10);
  W()->SpeedButtonStart->Click();
  EXPECT_TRUE(W()->Image->Visible());
  EXPECT_TRUE(W()->TimerS->Enabled());
  EXPECT_FALSE(W()->SpeedButtonBMP->Visible());
  EXPECT_EQ(W()->Run().Counter(), 0);
  // Eleven counted steps; the buttons come with the tick after the last one.
  for (int i = 0; i < 11; ++i) {
    W()->TimerS->Tick();
    EXPECT_FALSE(W()->SpeedButtonBMP->Visible()) << i;
  }
  EXPECT_EQ(W()->Run().Counter(), 11);
  W()->TimerS->Tick();
  EXPECT_TRUE(W()->SpeedButtonBMP->Visible());
  EXPECT_TRUE(W()->SpeedButtonTeX->Visible());
  W()->TimerS->Tick();
  EXPECT_TRUE(W()->TimerS->Enabled());
  EXPECT_EQ(W()->Run().Counter(), 11);
  // A second Start hides the buttons and runs from step zero.
  W()->SpeedButtonStart->Click();
  EXPECT_FALSE(W()->SpeedButtonBMP->Visible());
  EXPECT_FALSE(W()->SpeedButtonTeX->Visible());
  EXPECT_EQ(W()->Run().Counter(), 0);
  W()->TimerS->Tick();
  // A commit of an unchanged value stops the run.
  W()->DataGrid->PressKey(Qt::Key_Return);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(W()->Run().Counter(), 0);
  // Nothing of the run stays on the window.
  EXPECT_EQ(coltest::RenderAndCount(W(), "Voruze-after-commit", 0x0000ffu), 0);
  EXPECT_EQ(W()->Run().Parameters().steps, 10);
  // So does a refused one.
  W()->SpeedButtonStart->Click();
  Enter(W(), W()->DataGrid->Row(), "-3");
  EXPECT_TRUE(Idle());
}

TEST_F(Pile, ColourBoxChangesOnlyThePicture) {
  W()->SpeedButtonStart->Click();
  std::vector<std::string> log;
  W()->Image->Canvas().SetLog(&log);
  QTest::mouseClick(W()->CheckBoxColor->Box(), Qt::LeftButton);
  W()->Image->Canvas().SetLog(nullptr);
  EXPECT_TRUE(W()->colorTeX);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(W()->TimerS->Enabled());
}

TEST_F(Pile, BarsOfTheStartStep) {
  std::vector<std::string> log;
  W()->Image->Canvas().SetLog(&log);
  W()->SpeedButtonStart->Click();
  W()->Image->Canvas().SetLog(nullptr);
  const auto ops = guitest::ParseLog(log);
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(log[0].rfind("rect 0 0 61 368 ", 0), 0u) << log[0];
  // The first step loads the top node and passes the stress on to node 1
  // (c dt = dx): stress 1 reaches the left edge from the middle, x 30; both
  // bars lie in pixel row 0 (node spacing 368/500).
  const auto blue = guitest::Lines(ops, guitest::kBlue);
  ASSERT_EQ(blue.size(), 2u);
  for (const auto& b : blue) {
    EXPECT_EQ(b.a, 30);
    EXPECT_EQ(b.b, 0);
    EXPECT_EQ(b.c, 0);
    EXPECT_EQ(b.d, 0);
  }
  EXPECT_EQ(guitest::Lines(ops, "ffffff").size(), 499u);
}

TEST_F(Pile, DefaultRunEndsReflectedAndExportsItsState) {
  W()->SpeedButtonStart->Click();
  for (int i = 0; i < 500; ++i) W()->TimerS->Tick();
  // Half way the block of compression has reached the bottom.
  EXPECT_GT(coltest::RenderAndCount(W(), "Voruze-mid-run", 0x0000ffu), 0);
  const int ticks = 500 + TicksToEnd();
  EXPECT_EQ(ticks, 1002);
  EXPECT_GT(coltest::RenderAndCount(W(), "Voruze-ended", 0xff0000u), 0);
  // The reflected block is in tension: red bars, none blue.
  std::vector<std::string> log;
  W()->Image->Canvas().SetLog(&log);
  W()->DrawFigure();
  W()->Image->Canvas().SetLog(nullptr);
  const auto ops = guitest::ParseLog(log);
  EXPECT_EQ(guitest::Lines(ops, guitest::kRed).size(), 67u);
  EXPECT_TRUE(guitest::Lines(ops, guitest::kBlue).empty());

  const std::string dir = guitest::TempDir();
  guitest::Script().saveAnswers = {dir + "/a.tex", dir + "/b.tex", dir + "/p.bmp"};
  W()->SpeedButtonTeX->Click();
  W()->SpeedButtonTeX->Click();
  W()->SpeedButtonBMP->Click();
  ASSERT_EQ(guitest::Script().saveRequests.size(), 3u);
  EXPECT_EQ(guitest::Script().saveRequests[0].fileName, "Voruze.tex");
  EXPECT_EQ(guitest::Script().saveRequests[2].fileName, "Voruze.bmp");
  EXPECT_EQ(guitest::Script().saveRequests[0].initialDir, soil::CurrentDirectory());
  const std::string a = coltest::ReadFile(dir + "/a.tex");
  const auto lines = coltest::Lines(a);
  EXPECT_EQ(lines.size(), 79u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  \\plot   10.0  198.8   20.0  198.8 /"), lines.end());
  EXPECT_EQ(coltest::ReadFile(dir + "/b.tex"), std::string(a).replace(a.find("Fig:a"), 5, "Fig:b"));
  const QImage bmp(QString::fromStdString(dir + "/p.bmp"));
  EXPECT_EQ(bmp.size(), QSize(61, 368));
  QTest::mouseClick(W()->CheckBoxColor->Box(), Qt::LeftButton);
  guitest::Script().saveAnswers = {dir + "/c.tex"};
  W()->SpeedButtonTeX->Click();
  EXPECT_EQ(coltest::Lines(coltest::ReadFile(dir + "/c.tex")).size(), 81u);
  EXPECT_TRUE(guitest::Script().errors.empty());
}

// The bars of the run at 100 elements (a row of pixels for each node) at
// steps before, during and after the reflection at the free bottom: each
// bar at the length its node's stored stress gives. The top is loaded for
// 16 steps (the Start step and t = 0 .. 14 dt, Td'/dt = 14.1), so the
// block of compression is 16 nodes long; it comes back as tension.
TEST_F(Pile, BarsOfTheRunAtTheLengthsOfTheStoredStresses) {
  Enter(W(), 5, "100");
  ASSERT_EQ(W()->Run().Elements(), 100);
  struct Case {
    int ticks;                 // timer steps after Start
    int compression, tension;  // bars of each kind
  };
  const Case cases[] = {{0, 2, 0}, {5, 7, 0}, {40, 16, 0}, {102, 9, 0}, {110, 0, 7}, {180, 0, 16}};
  W()->SpeedButtonStart->Click();
  int done = 0;
  for (const Case& c : cases) {
    for (; done < c.ticks; ++done) W()->TimerS->Tick();
    const QImage& img = W()->Image->Bitmap();
    ASSERT_EQ(img.size(), QSize(61, 368));
    int compression = 0, tension = 0;
    std::string first;
    EXPECT_EQ(WrongPixels(img, W()->Run().Stress(), 100, &compression, &tension, &first), 0)
        << "after " << c.ticks << " ticks, first at " << first;
    EXPECT_EQ(compression, c.compression) << c.ticks;
    EXPECT_EQ(tension, c.tension) << c.ticks;
  }
  // The window shows the image as it was drawn.
  const QImage shown = W()->grab().toImage();
  const QImage& img = W()->Image->Bitmap();
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); ++x)
      ASSERT_EQ(shown.pixel(W()->imageLeft + x, W()->imageTop + y) & 0xffffffu, img.pixel(x, y) & 0xffffffu)
          << x << " " << y;
}

// Bars of stresses between the blocks a run makes, drawn into a pile
// image of the window's size: the length follows the stress, the colour its
// sign, and stresses within 0.001 of zero show nothing.
TEST(PileBars, LengthFollowsTheStress) {
  const std::vector<double> table = {1.0,     0.75,   0.5,     0.25,  0.1,  0.0333, 0.0011, 0.001, 0.0005, 0.0,
                                     -0.0005, -0.001, -0.0011, -0.05, -0.2, -0.4,   -0.6,   -0.9,  -1.0};
  const int n = int(table.size());
  std::vector<double> stress = table;
  stress.push_back(0.0);  // node n, in the row below the image
  for (const QSize size : {QSize(61, 368), QSize(40, 120), QSize(101, 200)}) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(0xff00ff00u);  // every pixel is drawn over
    TCanvas c(&img);
    voruze_gui::DrawPileBars(c, size.width(), size.height(), stress, n);
    int compression = 0, tension = 0;
    std::string first;
    EXPECT_EQ(WrongPixels(img, stress, n, &compression, &tension, &first), 0)
        << size.width() << " x " << size.height() << ", first at " << first;
    EXPECT_EQ(compression, 7) << size.width();
    EXPECT_EQ(tension, 7) << size.width();
    // A stress of 1 (node 0, row 0) reaches the frame's left column, -1
    // (node n - 1) the right edge.
    const int lastRow = int(std::trunc((n - 1) * (double(size.height()) / n)));
    EXPECT_EQ(img.pixel(1, 0) & 0xffffffu, 0x0000ffu);
    EXPECT_EQ(img.pixel(size.width() - 1, lastRow) & 0xffffffu, 0xff0000u);
  }
}

TEST_F(Pile, HelpTextLines) {
  W()->SpeedButtonHelp->Click();
  const std::vector<std::string> want = {"Voruze",
                                         "",
                                         "This program shows the stresses in a pile, after being loaded",
                                         "for a certain time at the top by a constant axial force.",
                                         "",
                                         "After completion of the time steps the figure can be saved to a",
                                         "bitmap file (*.bmp) or to a PiCTeX file (*.tex).",
                                         "",
                                         "The two ends are free.",
                                         ""};
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  EXPECT_EQ(coltest::Lines(guitest::Script().messages[0]), want);
}

}  // namespace
