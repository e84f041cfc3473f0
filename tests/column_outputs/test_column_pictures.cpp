/*
 * Checks the PiCTeX figure text that VendriskPicture, QuillarnPicture and PilePicture return
 * against exact lines: the frame and labels, the time range label, the optional notice line, the
 * curve's items and line breaks, the colour lines, the label taken from the file path, and that no
 * non-finite number gets into the text. The helpers split the text into lines, cut out the curve's
 * lines and count its coordinate pairs. The default Vendrisk curve, the default Quillarn run and a
 * pile run to its end are each computed once in a function-local static and shared by all tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "analytic_column.h"
#include "column_pictures.h"
#include "numerical_column.h"
#include "pile_impact.h"
#include "pile_picture.h"
#include "text_files.h"

namespace {

using guitest::Lines;

// Counts the lines exactly equal to line; the colour test uses it to require each colour line
// once.
std::size_t Count(const std::vector<std::string>& lines, const std::string& line) {
  std::size_t n = 0;
  for (const auto& l : lines) n += l == line;
  return n;
}

// The curve's lines: from the one starting "  \plot" after "  \setsolid " to
// the one ending " /".
std::vector<std::string> CurveLines(const std::vector<std::string>& lines) {
  // The first "  \plot " line longer than 40 characters starts the curve: the frame's point plot
  // and the dotted grid lines are 7 + 4 × 7 + 2 = 37 characters, while the curve's first line is
  // 77.
  std::vector<std::string> curve;
  bool in = false;
  for (const auto& l : lines) {
    if (!in && l.rfind("  \\plot ", 0) == 0 && l.size() > 40) in = true;
    if (in) curve.push_back(l);
    // The curve's last line is the first one ending in " /"; it is kept, and the loop stops there.
    if (in && l.size() >= 2 && l.compare(l.size() - 2, 2, " /") == 0) break;
  }
  return curve;
}

// Every word other than "\plot" and "/" is one coordinate, and each item is an x y pair, so the
// count is halved: "  \plot a b c d /" gives 4 numbers and 2 items.
std::size_t Items(const std::vector<std::string>& curve) {
  std::size_t numbers = 0;
  for (const auto& l : curve) {
    std::istringstream in(l);
    for (std::string w; in >> w;) numbers += w != "\\plot" && w != "/";
  }
  return numbers / 2;
}

// Computed on the first call and reused by every later test, so the column is solved only once per
// test run.
const std::vector<double>& DefaultCurve() {
  static const std::vector<double> curve = vendrisk::PressureCurve(vendrisk::Params());
  return curve;
}

const quillarn::Run& DefaultRun() {
  static const quillarn::Run run = quillarn::RunColumn(quillarn::Params());
  return run;
}

// Ticks the pile from Start until Ended, once for all tests.
const voruze::PileRun& EndedPile() {
  static const voruze::PileRun pile = [] {
    voruze::PileRun p;
    p.Start();
    while (!p.Ended()) p.Tick();
    return p;
  }();
  return pile;
}

}  // namespace

// The frame and labels of the pressure pictures, line by line.
TEST(ColumnPictures, PressureFrameAndLabels) {
  const auto lines = Lines(columns::VendriskPicture(DefaultCurve(), 0.0005, false, "/a/b/Vendrisk.tex"));
  ASSERT_EQ(lines.size(), 62u);
  const struct {
    std::size_t at;
    const char* text;
  } golden[] = {
      {0, "\\begin{figure}[htb]"},
      {1, " \\beginpicture"},
      {2, "  \\setcoordinatesystem units <0.35pt,0.35pt> point at 0 0"},
      {3, "  \\setplotarea x from -400 to 400, y from -40 to 400"},
      {4, "  \\plot    0.0    0.0    0.0    0.0 /"},
      {5, "  \\putrule from    0.0    0.0 to  400.0    0.0 "},
      {6, "  \\putrule from    0.0    0.0 to    0.0  400.0 "},
      {7, "  \\putrule from    0.0  400.0 to  400.0  400.0 "},
      {8, "  \\putrule from  400.0    0.0 to  400.0  400.0 "},
      {9, "  \\setdots <1.5pt> "},
      {10, "  \\plot   40.0    0.0   40.0  400.0 /"},
      {18, "  \\plot  360.0    0.0  360.0  400.0 /"},
      {19, "  \\plot    0.0   40.0  400.0   40.0 /"},
      {27, "  \\plot    0.0  360.0  400.0  360.0 /"},
      {28, "  \\setsolid "},
      {50, "  \\begin{scriptsize}"},
      {51, "   \\put {$0$} [r] at  -12.0    0.0"},
      {52, "   \\put {$0$} [r] at   -3.0  -12.0"},
      {53, "   \\put {$1$} [r] at  -10.0  400.0"},
      {54, "   \\put {      0.0005} [c] at  400.0  -12.0"},
      {55, "   \\put {$t~$(s)} [c] at  197.5  -22.0"},
      {56, "   \\put {$p/p_{0}$} [r] at  -30.0  200"},
      {57, "  \\end{scriptsize}"},
      {58, " \\endpicture"},
      {59, " \\caption{Shock wave in a porous medium - Analytical solution.}"},
      {60, " \\label{Fig:Vendrisk}"},
      {61, "\\end{figure}"},
  };
  for (const auto& g : golden) {
    EXPECT_EQ(lines[g.at], g.text) << "line " << g.at;
  }
}

// The time range at the end of the time axis: printed in 12 columns with
// six significant digits, in exponent form below 1e-4 and from 1e6 on, in
// both pressure pictures, plain and coloured.
TEST(ColumnPictures, TimeRangeLabelInTwelveColumnsOfSixDigits) {
  // Each label is rounded to six significant digits and right-aligned in 12 columns: 0.00099999999
  // rounds to 0.00100000, drops its trailing zeros and prints as "0.001"; 1234567 needs the
  // exponent form 1.23457e+06.
  const struct {
    double T;
    const char* line;
  } cases[] = {
      {0.0005, "   \\put {      0.0005} [c] at  400.0  -12.0"},
      {0.0123456789, "   \\put {   0.0123457} [c] at  400.0  -12.0"},
      {0.00012345678, "   \\put { 0.000123457} [c] at  400.0  -12.0"},
      {0.00099999999, "   \\put {       0.001} [c] at  400.0  -12.0"},
      {2.5, "   \\put {         2.5} [c] at  400.0  -12.0"},
      {100000.0, "   \\put {      100000} [c] at  400.0  -12.0"},
      {1234567.0, "   \\put { 1.23457e+06} [c] at  400.0  -12.0"},
      {1e-5, "   \\put {       1e-05} [c] at  400.0  -12.0"},
      {1e-7, "   \\put {       1e-07} [c] at  400.0  -12.0"},
  };
  const quillarn::Run& run = DefaultRun();
  for (const auto& c : cases)
    for (const bool colour : {false, true}) {
      const std::vector<std::string> pictures[] = {
          Lines(columns::VendriskPicture(DefaultCurve(), c.T, colour, "V.tex")),
          Lines(columns::QuillarnPicture(run.record, run.timeStep, c.T, colour, "Q.tex")),
      };
      for (const auto& lines : pictures) {
        ASSERT_GE(lines.size(), 8u);
        // Between "$1$" at the top of the p axis and "$t~$(s)" under the axis.
        EXPECT_EQ(lines[lines.size() - 8], c.line) << c.T << " colour " << colour;
        EXPECT_EQ(lines[lines.size() - 9], "   \\put {$1$} [r] at  -10.0  400.0") << c.T;
        EXPECT_EQ(lines[lines.size() - 7], "   \\put {$t~$(s)} [c] at  197.5  -22.0") << c.T;
      }
    }
}

// A notice is one more label, centred above the frame after the p axis's
// label, plain or coloured; every other line stays as without it.
TEST(ColumnPictures, VendriskNoticeIsOneLineAboveTheFrame) {
  const std::string notice = "Block length below 0.00108 s spoils the curve";
  for (const bool colour : {false, true}) {
    const auto without = Lines(columns::VendriskPicture(DefaultCurve(), 0.0005, colour, "V.tex"));
    const auto with = Lines(columns::VendriskPicture(DefaultCurve(), 0.0005, colour, "V.tex", notice));
    ASSERT_EQ(with.size(), without.size() + 1) << colour;
    const std::size_t at = without.size() - 5;  // after "$p/p_{0}$", before "\end{scriptsize}"
    EXPECT_EQ(with[at - 1], "   \\put {$p/p_{0}$} [r] at  -30.0  200");
    EXPECT_EQ(with[at], "   \\put {Block length below 0.00108 s spoils the curve} [c] at  200.0  420.0") << colour;
    EXPECT_EQ(with[at + 1], "  \\end{scriptsize}");
    // Taking the notice line out must give back the picture without it, so the notice moves
    // nothing else.
    std::vector<std::string> rest = with;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(rest, without) << colour;
  }
  // An empty notice is treated as no notice.
  EXPECT_EQ(columns::VendriskPicture(DefaultCurve(), 0.0005, false, "V.tex", ""),
            columns::VendriskPicture(DefaultCurve(), 0.0005, false, "V.tex"));
}

TEST(ColumnPictures, VendriskCurveHas101ItemsOn21Lines) {
  const auto curve = CurveLines(Lines(columns::VendriskPicture(DefaultCurve(), 0.0005, false, "V.tex")));
  ASSERT_EQ(curve.size(), 21u);
  EXPECT_EQ(Items(curve), 101u);
  // The x step is 400 / 100 = 4.0 per item.
  EXPECT_EQ(curve[0].substr(0, 36), "  \\plot    0.0    0.0    4.0   -0.1 ");
  EXPECT_EQ(curve[0].size(), 7u + 5 * 14);
  EXPECT_EQ(curve[20], "   400.0  335.9 /");  // 400 x 0.839666
}

TEST(ColumnPictures, ColourLinesOfThePressurePictures) {
  const std::string plain = columns::VendriskPicture(DefaultCurve(), 0.0005, false, "V.tex");
  const auto lines = Lines(columns::VendriskPicture(DefaultCurve(), 0.0005, true, "V.tex"));
  // Colour adds four lines, 62 + 4 = 66: the font line and one plot symbol line for each of blue,
  // red and black.
  EXPECT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[4], "  \\font\\pictplotfontc=cmr5 at 4pt ");
  EXPECT_EQ(Count(lines, "  \\setplotsymbol({{\\color{blue}\\pictplotfontc .}}) "), 1u);
  EXPECT_EQ(Count(lines, "  \\setplotsymbol({{\\color{red}\\pictplotfontc .}}) "), 1u);
  EXPECT_EQ(Count(lines, "  \\setplotsymbol({{\\color{black}\\pictplotfontc .}}) "), 1u);
  // Without the colour lines the two pictures are the same.
  std::string stripped;
  // Every colour line names pictplotfontc, so removing those lines must give the plain text
  // exactly.
  for (const auto& l : lines)
    if (l.find("pictplotfontc") == std::string::npos) stripped += l + "\n";
  EXPECT_EQ(stripped, plain);
}

TEST(ColumnPictures, QuillarnCurveEndsAfterTheFirstItemBeyondTheFrame) {
  const quillarn::Run& run = DefaultRun();
  const auto plain = Lines(columns::QuillarnPicture(run.record, run.timeStep, 0.0005, false, "Q.tex"));
  EXPECT_EQ(plain.size(), 602u);
  EXPECT_EQ(Lines(columns::QuillarnPicture(run.record, run.timeStep, 0.0005, true, "Q.tex")).size(), 606u);
  const auto curve = CurveLines(plain);
  EXPECT_EQ(Items(curve), 2804u);  // items 0 .. 2803
  // The last line holds items 2800 .. 2803, the last at x = 400.1.
  EXPECT_EQ(curve.back().substr(0, 10), "   399.7  ");
  // A continuation line is one leading space followed by 14 characters per item, so item 2803's x
  // starts at 1 + 3 × 14 = 43; it is the first item past 400, and the curve stops after it.
  EXPECT_EQ(curve.back().substr(43, 7), "  400.1");
  EXPECT_EQ(plain[plain.size() - 3], " \\caption{Shock wave in a porous medium - Numerical solution.}");
  // A time range longer than the 4000 steps: items 0 .. 3999, inside the frame.
  const auto longer = CurveLines(Lines(columns::QuillarnPicture(run.record, run.timeStep, 0.001, false, "Q.tex")));
  EXPECT_EQ(Items(longer), 4000u);
  // 800 lines of five items hold items 0 to 3999.
  ASSERT_EQ(longer.size(), 801u);  // a break after item 4000, then " /"
  EXPECT_EQ(longer.back(), "  /");
}

// The label is the file name after the last "/" or "\", up to its first dot and cut to 24
// characters: "fig.a.tex" gives "fig", the dot in "my.dir" is ignored, and the alphabet keeps "a"
// to "x".
TEST(ColumnPictures, LabelFromTheChosenPath) {
  const struct {
    const char* path;
    const char* label;
  } cases[] = {
      {"fig.a.tex", " \\label{Fig:fig}"},
      {"/home/u/my.dir/Vendrisk.tex", " \\label{Fig:Vendrisk}"},
      {"C:\\work\\plot.tex", " \\label{Fig:plot}"},
      {"/t/abcdefghijklmnopqrstuvwxyz.tex", " \\label{Fig:abcdefghijklmnopqrstuvwx}"},
  };
  for (const auto& c : cases) {
    const auto v = Lines(columns::VendriskPicture(DefaultCurve(), 0.0005, false, c.path));
    EXPECT_EQ(v[v.size() - 2], c.label) << c.path;
    const auto w = Lines(voruze::PilePicture(EndedPile().Stress(), 500, false, c.path));
    EXPECT_EQ(w[w.size() - 2], c.label) << c.path;
  }
}

// Values that are no numbers never reach the file.
TEST(ColumnPictures, NoNonFiniteNumbersInTheFiles) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> curve(101, 0.5);
  curve[7] = nan;
  curve[8] = inf;
  std::vector<double> record(4001, 0.25);
  record[3] = nan;
  std::vector<double> stress(11, 0.5);
  stress[2] = -inf;
  stress[4] = nan;
  // Non-finite values in the curve, record and stress, and in the time range and time step; each
  // text must still end with the figure's closing line of 13 characters.
  const std::string texts[] = {
      columns::VendriskPicture(curve, 0.0005, true, "v.tex"),
      columns::VendriskPicture(curve, inf, false, "v.tex"),
      columns::QuillarnPicture(record, 1e-7, 0.0005, false, "q.tex"),
      columns::QuillarnPicture(record, 1e-7, 0.0, false, "q.tex"),
      columns::QuillarnPicture(record, nan, 0.0005, false, "q.tex"),
      voruze::PilePicture(stress, 10, true, "w.tex"),
  };
  for (const std::string& t : texts) {
    EXPECT_EQ(t.find("nan"), std::string::npos);
    EXPECT_EQ(t.find("inf"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 13), "\\end{figure}\n");
  }
  // The curve's two non-finite values, items 7 and 8, are left out, so 101 − 2 = 99 items remain.
  EXPECT_EQ(Items(CurveLines(Lines(texts[0]))), 99u);
}
