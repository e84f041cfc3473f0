/*
 * Drives the Ombrasel window through the classlib form layer: its size and layout for several
 * screens, the five parameter fields with their clamps, commit and focus rules, the figure drawn
 * on the image canvas, the DrawCurve helper, the help message, and saving TeX and bitmap files.
 * Drawing is checked through the canvas log, which records drawing operations while a log vector
 * is attached, or through the image pixels. guitest::Script supplies answers to save dialogs and
 * collects messages and errors. The fixture builds and shows a new form for each test, and the
 * tear-down restores a 1024 × 768 screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "UnitOmbrasel.h"
#include "canvas_log.h"
#include "cavity_picture.h"
#include "gui_support.h"
#include "ombrasel_figure.h"
#include "text_files.h"

using namespace classlib;

namespace {

class Ombrasel : public ::testing::Test {
 protected:
  // Clearing the script first drops answers, messages and errors left over from the previous test.
  void SetUp() override {
    guitest::Script().Clear();
    FormOmbrasel = Application().CreateForm<TFormOmbrasel>();
    FormOmbrasel->Show();
  }
  // Destroying the forms and resetting the screen keeps a test that changes the screen size from
  // affecting the next one.
  void TearDown() override {
    Application().DestroyForms();
    FormOmbrasel = nullptr;
    Screen::Set(1024, 768);
  }
  static TFormOmbrasel* W() { return FormOmbrasel; }
  // Enter is the default key, so Type commits the field as a user pressing Enter would.
  static void Type(TEdit* e, const std::string& text, int key = keys::Enter) { guitest::Type(e, text, key); }
  // The drawing operations of one figure.
  static std::vector<guitest::Op> Figure() {
    // The log is attached only around one click of the draw button, so the ops cover a single
    // redraw. Ellipse entries are read again from their raw log line into a, b, c, d and colour,
    // which relies on ParseLog giving one op per log line in the same order.
    std::vector<std::string> log;
    W()->Image->Canvas().SetLog(&log);
    W()->SpeedButtonDrawClick();
    W()->Image->Canvas().SetLog(nullptr);
    auto ops = guitest::ParseLog(log);
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == "ellipse") {
        std::istringstream in(log[i]);
        std::string kind;
        in >> kind >> ops[i].a >> ops[i].b >> ops[i].c >> ops[i].d >> ops[i].colour;
      }
    return ops;
  }
  static std::string Read(const std::string& path) { return guitest::ReadFile(path); }
};

// At 1024 × 768 the expected numbers fit width 1024, height int(0.6 × 1024) = 614 and top (768 −
// 614)/2 = 77. The image is int(0.8 × 1024) = 819 by int(0.8 × 614) = 491, with left edge (1024 −
// 819)/2 = 102.
TEST_F(Ombrasel, WindowAt1024By768IsAsWideAsItsToolStripAndCentred) {
  EXPECT_EQ(W()->windowTitle().toStdString(), "Ombrasel");
  EXPECT_EQ(W()->Width(), 1024);
  EXPECT_EQ(W()->Height(), 614);
  EXPECT_EQ(W()->Left(), 0);
  EXPECT_EQ(W()->Top(), 77);
  EXPECT_EQ(W()->Image->Left(), 102);
  EXPECT_EQ(W()->Image->Top(), 61);
  EXPECT_EQ(W()->Image->Width(), 819);
  EXPECT_EQ(W()->Image->Height(), 491);
  EXPECT_TRUE(W()->Image->Visible());
  EXPECT_EQ(W()->PanelMain->Height(), 24);
  EXPECT_EQ(W()->PanelMain->Width(), 1024);
  // The colour option lies inside the window.
  EXPECT_LE(W()->CheckBoxColor->Left() + W()->CheckBoxColor->Width(), W()->Width());
  EXPECT_TRUE(W()->CheckBoxColor->Checked());
  EXPECT_TRUE(W()->ColorTeX());
  EXPECT_EQ(W()->EditR->Left(), 602);
  EXPECT_EQ(W()->EditNU->Left(), 742);
  EXPECT_FALSE(W()->GetBorderIcons().testFlag(BorderIcon::Maximize));
  const struct {
    TEdit* e;
    const char* text;
  } fields[] = {{W()->EditN, "  1000"},
                {W()->EditT, "   500"},
                {W()->Edittmax, "    20"},
                {W()->EditR, "       2.000"},
                {W()->EditNU, "       0.000"}};
  // Integer fields show six right-aligned characters and real fields twelve, with three decimals.
  for (const auto& f : fields) EXPECT_EQ(f.e->Text(), f.text);
  EXPECT_EQ(W()->SaveDialog1.FileName, "Ombrasel");
  EXPECT_EQ(W()->SaveDialog2.Filter, "TeX file (*.tex)|*.tex");
}

TEST_F(Ombrasel, WidthFollowsTheScreen) {
  // The cases fit width max(min(sw, 1024), 0.8·sw) and height int(0.6 × width): 1280 gives 1024,
  // 1920 gives 1536 and 921, and 800 stays 800 with 480.
  const struct { int sw, sh, w, h; } cases[] = {{1280, 1024, 1024, 614}, {1920, 1080, 1536, 921}, {800, 600, 800, 480}};
  for (const auto& c : cases) {
    Application().DestroyForms();
    Screen::Set(c.sw, c.sh);
    FormOmbrasel = Application().CreateForm<TFormOmbrasel>();
    FormOmbrasel->Show();
    EXPECT_EQ(W()->Width(), c.w) << c.sw;
    EXPECT_EQ(W()->Height(), c.h) << c.sw;
    EXPECT_EQ(W()->Left(), (c.sw - c.w) / 2) << c.sw;
    EXPECT_EQ(W()->Image->Width(), int(0.8 * c.w)) << c.sw;
  }
}

// Dots are green 008000, with a box 3 or 4 pixels wide from truncating x ± 1.8. Comparing left
// edge + 2 with half the image width splits them into 36 small-time dots and 51 large-time dots, j
// 0 to 50. The 200 red segments join 201 samples; the last ends at x 737, the 90 % mark of 819,
// and at y 244 = int(441.9 − 0.503 × 392.8), with baseline 0.9 × 491 and top 0.1 × 491.
TEST_F(Ombrasel, DefaultFigure) {
  const auto ops = Figure();
  int small = 0, large = 0;
  const int half = W()->Image->Width() / 2;
  for (const auto& o : ops)
    if (o.kind == "ellipse") {
      EXPECT_EQ(o.colour, "008000");
      EXPECT_TRUE(o.c - o.a == 3 || o.c - o.a == 4);  // trunc(x + 1.8) - trunc(x - 1.8)
      EXPECT_TRUE(o.d - o.b == 3 || o.d - o.b == 4);
      (o.a + 2 < half ? small : large) += 1;
    }
  EXPECT_EQ(small, 36);
  EXPECT_EQ(large, 51);
  const auto red = guitest::Lines(ops, "ff0000");
  ASSERT_EQ(red.size(), 200u);
  EXPECT_EQ(red.back().c, 737);
  EXPECT_EQ(red.back().d, 244);
  EXPECT_EQ(guitest::Lines(ops, "0000ff").size(), 30u);  // the solid grid
  ASSERT_NE(guitest::Text(ops, "    20"), nullptr);
  ASSERT_NE(guitest::Text(ops, "    10"), nullptr);
  ASSERT_NE(guitest::Text(ops, "2Gu/pa"), nullptr);
}

// The time ticks give the time where they stand: the middle one, centred
// on the middle of the axis, reads ctmax/a / 2 (with its half for odd
// values), the last one ctmax/a.
TEST_F(Ombrasel, TimeTicksReadTheTimeWhereTheyStand) {
  // When SOIL_SNAPSHOT_DIR is set, the bitmap drawn by the commit of 15 is saved as a PNG; nothing
  // in the checks depends on it.
  const char* dir = std::getenv("SOIL_SNAPSHOT_DIR");
  const struct {
    const char* typed;
    const char* middle;
    const char* last;
  } cases[] = {{"10", "     5", "    10"}, {"15", "   7.5", "    15"},  {"20", "    10", "    20"},
               {"21", "  10.5", "    21"}, {"999", " 499.5", "   999"}, {"1000", "   500", "  1000"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    Type(W()->Edittmax, k.typed);
    const int tmax = W()->Params().tmax;
    ASSERT_EQ(tmax, std::atoi(k.typed));
    if (dir && tmax == 15)
      W()->Image->Bitmap().save(QString::fromStdString(std::string(dir) + "/Ombrasel-ctmax15.png"));
    const auto ops = Figure();
    // The plot spans x0 at 10 % to x1 at 90 % of the image width, so the middle of the axis is at
    // half the width.
    const double Wi = W()->Image->Width(), x0 = 0.1 * Wi, x1 = Wi - 0.1 * Wi;
    std::vector<const guitest::Op*> ticks;  // the time labels right of 0
    // Only the two time labels right of 0 are six characters of digits, spaces and a point; the
    // "0" label and the lettered axis texts fail the filter.
    for (const auto& o : ops)
      if (o.kind == "text" && o.text.size() == 6 && o.text.find_first_not_of(" 0123456789.") == std::string::npos)
        ticks.push_back(&o);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0]->text, k.middle);
    EXPECT_EQ(ticks[1]->text, k.last);
    EXPECT_EQ(std::stod(ticks[0]->text), tmax / 2.0);
    EXPECT_EQ(std::stod(ticks[1]->text), double(tmax));
    // Both stand 6 pixels left of their time (the right-aligned digits then
    // end under it), the middle one at the middle of the axis.
    TCanvas& c = W()->Image->Canvas();
    // Setting the font from FontDialog1 makes TextWidth measure in the font the labels were drawn
    // in, so the label's centre plus 6 pixels recovers its time position.
    c.Font = W()->FontDialog1;
    const double middle = ticks[0]->a + c.TextWidth(ticks[0]->text) / 2.0 + 6;
    const double end = ticks[1]->a + c.TextWidth(ticks[1]->text) / 2.0 + 6;
    EXPECT_NEAR(middle, (x0 + x1) / 2, 1.0);
    EXPECT_NEAR(end, x1, 1.0);
  }
}

// Every field takes what is typed into it key by key: all five are
// parameters (the window has no result fields).
TEST_F(Ombrasel, EveryFieldTakesTypedKeys) {
  // Activating the window lets the key clicks reach the focused edit; Ctrl+A selects the old text
  // so the typed keys replace it, and Return commits.
  QApplication::setActiveWindow(W());
  const struct {
    TEdit* e;
    const char* keys;
    const char* shown;
  } cases[] = {{W()->EditN, "500", "   500"},
               {W()->EditT, "40", "    40"},
               {W()->Edittmax, "15", "    15"},
               {W()->EditR, "3", "       3.000"},
               {W()->EditNU, "0.3", "       0.300"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.keys);
    k.e->SetFocus();
    EXPECT_FALSE(k.e->ReadOnly());
    QTest::keyClick(k.e->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(k.e->Widget(), k.keys);
    QTest::keyClick(k.e->Widget(), Qt::Key_Return);
    EXPECT_EQ(k.e->Text(), k.shown);
  }
  // The last commit, 15 for ctmax/a, also reaches the parameters.
  EXPECT_EQ(W()->Params().tmax, 15);
}

// Invalid text gives the lowest value for N (2), cT/a (1) and r/a (1, also for nan), but 10 for
// ctmax/a. Values that are too large clamp to the top, N 1000 and r/a 1000 for 1e999, and ν is
// held between 0 and 0.49.
TEST_F(Ombrasel, ClampsAndRing) {
  const struct {
    TEdit* e;
    const char* typed;
    const char* shown;
  } cases[] = {
      {W()->EditN, "x", "     2"},           {W()->EditN, "5000", "  1000"},       {W()->EditT, "x", "     1"},
      {W()->Edittmax, "x", "    10"},        {W()->EditR, "x", "       1.000"},    {W()->EditR, "nan", "       1.000"},
      {W()->EditR, "1e999", "    1000.000"}, {W()->EditNU, "0.5", "       0.490"}, {W()->EditNU, "-1", "       0.000"},
  };
  for (const auto& c : cases) {
    Type(c.e, c.typed);
    EXPECT_EQ(c.e->Text(), c.shown) << c.typed;
  }
  Type(W()->EditNU, "0.5");
  // ν 0.5 clamps to 0.49, whose modulus ratio is 25.5.
  EXPECT_NEAR(ombrasel::ModulusRatio(W()->Params().nu), 25.5, 1e-9);
  // ctmax/a is held at N only at its own commit.
  Type(W()->EditN, "5");
  Type(W()->Edittmax, "20");
  // With N 5, ctmax/a 20 shows 5; raising N to 1000 leaves it at 5; with N 8, the fallback 10 for
  // invalid text is cut to 8.
  EXPECT_EQ(W()->Edittmax->Text(), "     5");
  Type(W()->EditN, "1000");
  EXPECT_EQ(W()->Params().tmax, 5);
  Type(W()->EditN, "8");
  Type(W()->Edittmax, "x");
  EXPECT_EQ(W()->Edittmax->Text(), "     8");
  // Enter keeps the focus; Down and Up go round the ring.
  Type(W()->EditR, "3");
  EXPECT_EQ(W()->FocusedControl(), W()->EditR);
  // Down from ν wraps to N, Up from N wraps back to ν, and Down from ctmax/a moves to r/a.
  Type(W()->EditNU, "0.1", keys::Down);
  EXPECT_EQ(W()->FocusedControl(), W()->EditN);
  Type(W()->EditN, "1000", keys::Up);
  EXPECT_EQ(W()->FocusedControl(), W()->EditNU);
  Type(W()->Edittmax, "20", keys::Down);
  EXPECT_EQ(W()->FocusedControl(), W()->EditR);
}

TEST_F(Ombrasel, EveryCommitRedrawsButTheColourBoxDoesNot) {
  std::vector<std::string> log;
  W()->Image->Canvas().SetLog(&log);
  Type(W()->EditR, "2");  // unchanged, still redrawn
  // More than 200 log entries means at least the whole curve was drawn again. The click at (110,
  // 8) inside the colour box turns ColorTeX off with no further entry.
  const size_t once = log.size();
  EXPECT_GT(once, 200u);
  QTest::mouseClick(W()->CheckBoxColor->Widget(), Qt::LeftButton, {}, QPoint(110, 8));
  EXPECT_EQ(log.size(), once);
  EXPECT_FALSE(W()->ColorTeX());
  W()->Image->Canvas().SetLog(nullptr);
}

TEST_F(Ombrasel, FarPointStaysFiniteOnTheScreen) {
  // 1e999 clamps r/a to 1000. With ctmax/a 1000 and cT/a 1 the values stay tiny, so every segment
  // ends within 10 pixels of the baseline int(0.9 × height).
  Type(W()->EditR, "1e999");
  Type(W()->Edittmax, "1000");
  Type(W()->EditT, "1");
  const auto ops = Figure();
  const auto red = guitest::Lines(ops, "ff0000");
  ASSERT_EQ(red.size(), 200u);
  const int yb = int(0.9 * W()->Image->Height());
  for (const auto& l : red) EXPECT_NEAR(l.d, yb, 10);
}

TEST_F(Ombrasel, ColourOptionIsYellowOnTheLimeToolStrip) {
  // The whole window is grabbed so the box's pixels are read as painted over the strip: more than
  // half yellow and no lime means the option paints its own yellow background.
  const QImage shot = W()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QWidget* box = W()->CheckBoxColor->Widget();
  const QPoint at = box->mapTo(W(), QPoint(0, 0));
  ASSERT_GE(at.x(), 0);
  ASSERT_LE(at.x() + box->width(), shot.width());
  int yellow = 0, lime = 0;
  for (int y = at.y(); y < at.y() + box->height(); ++y)
    for (int x = at.x(); x < at.x() + box->width(); ++x) {
      yellow += (shot.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
      lime += (shot.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
    }
  // The text and the box take the rest.
  EXPECT_GT(yellow, box->width() * box->height() / 2);
  EXPECT_EQ(lime, 0);
  // The strip round it stays lime.
  EXPECT_EQ(shot.pixel(at.x() - 2, 12) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(shot.pixel(120, 12) & 0xFFFFFF, 0x00FF00u);
}

// The large-time dots: 51 small circles over the right half of the plot at
// the height of the static value a/r, each in its box of 1.8 pixels round
// the point. Cases where the curve keeps away from the dots, so that every
// pixel of a dot shows.
TEST_F(Ombrasel, LargeTimeDotsOnTheScreenAtTheStaticValue) {
  const struct {
    const char* ra;
    const char* nu;
  } cases[] = {{"20", "0"}, {"5", "0"}, {"1.25", "0.49"}, {"3", "0.3"}};
  Type(W()->Edittmax, "10");
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.ra);
    Type(W()->EditR, cs.ra);
    Type(W()->EditNU, cs.nu);
    const ombrasel::CavityParams p = W()->Params();
    // LargeTime(ra) is the static value a/r at which the dots stand; for example r/a 5 gives 0.2.
    const double L = ombrasel::LargeTime(p.ra);
    // Over the right half the curve is at least 0.03 away from a/r.
    const std::vector<double> u = ombrasel::CavitySeries(p).Curve(p.tmax, 200);
    // Starting at sample 95 rather than 100 also covers the curve just left of the first dot.
    for (int i = 95; i <= 200; ++i) ASSERT_GT(std::fabs(u[size_t(i)] - L), 0.03) << i;
    const QImage img = W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32);
    const int Wi = img.width(), Hi = img.height();
    const double x0 = 0.1 * Wi, x1 = Wi - 0.1 * Wi, yb = 0.9 * Hi, yt = Hi - 0.9 * Hi;
    auto green = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < Wi && y < Hi && (img.pixel(x, y) & 0xFFFFFF) == 0x008000;
    };
    for (int j = 0; j <= 50; ++j) {
      SCOPED_TRACE(j);
      // Dot j stands at x0 plus half the axis plus j/100 of it, so j 0 to 50 covers the right
      // half; y maps L between yb for 0 and yt for 1.
      const double x = x0 + 0.5 * (x1 - x0) + j * (x1 - x0) / 100, y = yb - L * (yb - yt);
      const int left = int(x - 1.8), right = int(x + 1.8), top = int(y - 1.8), bottom = int(y + 1.8);
      // The rows and columns the dot's outline reaches, searched a few
      // pixels beyond its box.
      int rowMin = Hi, rowMax = -1, colMin = Wi, colMax = -1;
      for (int py = top - 6; py < bottom + 6; ++py)
        for (int px = left - 1; px <= right; ++px)
          if (green(px, py)) {
            rowMin = std::min(rowMin, py);
            rowMax = std::max(rowMax, py);
            colMin = std::min(colMin, px);
            colMax = std::max(colMax, px);
          }
      // The outline spans left to right − 1 and top to bottom − 1, so the ellipse's box excludes
      // its right and bottom edges. The search reaches a column and six rows beyond the box to
      // catch stray pixels.
      EXPECT_EQ(rowMin, top);
      EXPECT_EQ(rowMax, bottom - 1);
      EXPECT_EQ(colMin, left);
      EXPECT_EQ(colMax, right - 1);
    }
  }
}

TEST(OmbraselCurve, AValueWithoutAFinitePixelIsNotDrawn) {
  QImage img(300, 200, QImage::Format_RGB32);
  img.fill(Qt::white);
  TCanvas c(&img);
  std::vector<std::string> log;
  c.SetLog(&log);
  c.Pen.Color = clr::Red;
  const double nan = std::nan(""), inf = HUGE_VAL;
  // Points at x = 10 + 20 i; the value 0 at y 190, 1 at y 10.
  const std::vector<double> u = {0.2, 0.4, nan, 0.5, inf, -inf, 0.6, 0.7, 1e308, 0.3, nan};
  // Only neighbours that both map to finite pixels are joined, giving 0.2–0.4 and 0.6–0.7. nan,
  // ±inf and 1e308 break the curve, so 0.5 and 0.3 stand alone; for example Y(0.6) = 190 − 108 =
  // 82.
  ombrasel_gui::DrawCurve(c, u, 10, 210, 190, 10);
  c.SetLog(nullptr);
  const auto lines = guitest::Lines(guitest::ParseLog(log), "ff0000");
  ASSERT_EQ(lines.size(), 2u);
  auto Y = [](double v) { return int(190 - v * 180); };
  const int expected[2][4] = {{10, Y(0.2), 30, Y(0.4)}, {130, Y(0.6), 150, Y(0.7)}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(lines[size_t(k)].a, expected[k][0]) << k;
    EXPECT_EQ(lines[size_t(k)].b, expected[k][1]) << k;
    EXPECT_EQ(lines[size_t(k)].c, expected[k][2]) << k;
    EXPECT_EQ(lines[size_t(k)].d, expected[k][3]) << k;
  }
  // No stroke leaves the finite points: nothing red right of x 150, nor in
  // the top row the image would clip a stroke to.
  for (int y = 0; y < 200; ++y)
    for (int x = 151; x < 300; ++x) EXPECT_NE(img.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << " " << y;
  for (int x = 0; x < 300; ++x) EXPECT_NE(img.pixel(x, 0) & 0xFFFFFF, 0xFF0000u) << x;
}

TEST_F(Ombrasel, HelpText) {
  W()->SpeedButtonHelp->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string& t = guitest::Script().messages[0];
  EXPECT_EQ(t.rfind("Ombrasel\n\nThis is a program", 0), 0u);
  EXPECT_NE(t.find("  NU : Poisson's ratio (maximum 0.49).\n\n"), std::string::npos);
  // 29 is the length of "  use Latex color commands." plus two newlines.
  EXPECT_EQ(t.substr(t.size() - 29), "  use Latex color commands.\n\n");
}

TEST_F(Ombrasel, PictureAndBitmapFiles) {
  const std::string dir = guitest::TempDir();
  const std::string tex = dir + "/cavity run.tex", bmp = dir + "/fig.bmp";
  // Each queued answer feeds the next save dialog. The TeX file must equal CavityPicture for the
  // current parameters with colour on, since the colour box starts checked, and take its label
  // from the chosen name, space included.
  guitest::Script().saveAnswers.push_back(tex);
  W()->SpeedButtonTeX->Click();
  const std::string text = Read(tex);
  EXPECT_EQ(text, ombrasel::CavityPicture(W()->Params(), true, tex));
  EXPECT_NE(text.find(" \\label{Fig:cavity run}"), std::string::npos);
  guitest::Script().saveAnswers.push_back(bmp);
  // The saved bitmap must be the image itself, 819 pixels wide on the 1024 × 768 screen, compared
  // pixel by pixel after converting both to RGB32.
  W()->SpeedButtonSave->Click();
  QImage saved(QString::fromStdString(bmp));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.width(), 819);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), W()->Image->Bitmap().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(guitest::Script().errors.empty());
  // Cancel writes nothing and says nothing.
  guitest::Script().saveAnswers.push_back(std::nullopt);
  W()->SpeedButtonTeX->Click();
  EXPECT_TRUE(guitest::Script().errors.empty());
  EXPECT_TRUE(guitest::Script().messages.empty());
}

TEST_F(Ombrasel, UnwritableFolderGivesTheErrorBoxAndNoFile) {
  // A folder that does not exist: unwritable even for root.
  const std::string dir = guitest::TempDir() + "/no such folder";
  for (const char* name : {"/fig.tex", "/fig.bmp"}) {
    guitest::Script().Clear();
    // Index 5 of the name is 't' for "/fig.tex" and 'b' for "/fig.bmp", which picks the TeX or the
    // bitmap button.
    guitest::Script().saveAnswers.push_back(dir + name);
    (name[5] == 't' ? W()->SpeedButtonTeX : W()->SpeedButtonSave)->Click();
    ASSERT_EQ(guitest::Script().errors.size(), 1u) << name;
    // The single error must name the full path; no file may appear and no other message may be
    // shown.
    EXPECT_NE(guitest::Script().errors[0].find(dir + name), std::string::npos) << guitest::Script().errors[0];
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + name)));
    EXPECT_TRUE(guitest::Script().messages.empty());
  }
}

// A value with more decimals than a field shows stays as typed when the field
// is left or committed again with its text untouched.
TEST_F(Ombrasel, FieldsKeepTheDecimalsTheyDoNotShow) {
  const guitest::KeptDecimals cases[] = {
      {{"r/a", W()->EditR, "2.0004", [&] { return W()->Params().ra; }}, 2.0004, "       2.000"},
      {{"nu", W()->EditNU, "0.2346", [&] { return W()->Params().nu; }}, 0.2346, "       0.235"}};
  // Each field shows three decimals while Params() must still return the typed 2.0004 and 0.2346.
  for (const auto& c : cases) guitest::ExpectKeepsTheDecimals(c);
}

}  // namespace
