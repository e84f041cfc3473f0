// The strip-load stress windows' PiCTeX picture and text table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_names.h"
#include "output_support.h"
#include "strip_outputs.h"

namespace {

using outputs_test::CollapseCurves;
using outputs_test::Count;
using outputs_test::Curve;
using outputs_test::ExpectCurve;
using outputs_test::ExpectedPicture;
using outputs_test::kN;
using outputs_test::Lines;
using outputs_test::PictureLines;
using outputs_test::Printf;
using outputs_test::RunArrays;
using tavrel::Component;
using tavrel::StripOutputData;
using tavrel::StripPictex;
using tavrel::StripTable;

// Fills a StripOutputData with ν = 0.25, z/a = 1 and tmax = 40, the values every caption and table
// parameter line in kWindows expects, and takes all four arrays from the same RunArrays. xmax
// defaults to 50, which matches LinesOf's default tick labels "-50" and "50".
StripOutputData Data(const RunArrays& run, Component c, bool color, bool approxOn, double xmax = 50.0) {
  StripOutputData d;
  d.component = c;
  d.nu = 0.25;
  d.za = 1.0;
  d.xmax = xmax;
  d.tmax = 40.0;
  d.colorTeX = color;
  d.showApprox = approxOn;
  d.npoints = kN;
  d.xValues = run.x;
  d.exactValues = run.exact;
  d.approxValues = run.approx;
  d.finalApprox = run.final;
  return d;
}

// The literal lines of each window, as the program's picture and table have them.
struct Window {
  Component c;
  const char* name;
  const char* plotArea;
  const char* ticks[3];
  // Each entry keeps one "%s" for the tick text. LinesOf fills the three entries, in order, with
  // the left bound, "$0$" and the right bound.
  const char* positionTicks[3];  // the put lines with "%s" left for the text
  const char* valueAxis;
  const char* caption;
  // The sign that LinesOfTheWindow applies to the left curve's expected offset. Only the shear
  // window Sxz uses -1, because its left half is drawn negated.
  double leftSign;
  const char* title;
  const char* headerApprox;
  const char* header;
  // For example, "Sxx/q" ends at index 24, so "Approximation" starts 6 blanks later, at index 30.
  // HeaderColumns checks this gap for every window.
  int approxGap;  // blanks between the stress name and "Approximation"
};
// There are five windows, ordered S, Sxx, Sxz, Szz, T. The case builders loop w from 0 to 4, so
// their indices depend on this order and count.
const Window kWindows[] = {
    {Component::S,
     "S",
     "  \\setplotarea x from -150 to 500, y from  -30 to 260",
     {"   \\put {$1.0$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1.0$} [r] at   -8.0  250.0"},
     {"   \\put {%s} [c] at   -5.0  -11.0", "   \\put {%s} [c] at  245.0  -11.0", "   \\put {%s} [c] at  495.0  -11.0"},
     "   \\put {$\\sigma/q$} [r] at  -25.0  125.0",
     " \\caption{Strip Load - Isotropic Stress, $\\nu=0.25,~z/a=1,~c_{s}t/a=40$.}",
     1.0,
     "Strip Load on Elastic Half Plane, Isotropic Stress",
     "     x/a           S/q        Approximation",
     "     x/a           S/q",
     8},
    {Component::Sxx,
     "Sxx",
     "  \\setplotarea x from -150 to 500, y from  -30 to 275",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     {"   \\put {%s} [c] at   -5.0  -10.0", "   \\put {%s} [c] at  245.0  -10.0", "   \\put {%s} [c] at  495.0  -10.0"},
     "   \\put {$\\sigma_{xx}/q$} [r] at  -35.0  125.0",
     " \\caption{Strip Load - Horizontal Normal Stress, $\\nu=0.25,~z/a=1,~c_{s}t/a=40$.}",
     1.0,
     "Strip Load on Elastic Half Plane, Horizontal Normal Stress",
     "     x/a           Sxx/q      Approximation",
     "     x/a           Sxx/q",
     6},
    {Component::Sxz,
     "Sxz",
     "  \\setplotarea x from -150 to 500, y from  -30 to 275",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     {"   \\put {%s} [c] at   -5.0  -10.0", "   \\put {%s} [c] at  245.0  -10.0", "   \\put {%s} [c] at  495.0  -10.0"},
     "   \\put {$\\sigma_{xz}/q$} [r] at  -35.0  125.0",
     " \\caption{Strip Load - Shear Stress, $\\nu=0.25,~z/a=1,~c_{s}t/a=40$.}",
     -1.0,
     "Strip Load on Elastic Half Plane, Shear Stress",
     "     x/a           Sxz/q      Approximation",
     "     x/a           Sxz/q",
     6},
    {Component::Szz,
     "Szz",
     "  \\setplotarea x from -150 to 500, y from  -30 to 275",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     {"   \\put {%s} [c] at   -5.0  -10.0", "   \\put {%s} [c] at  245.0  -10.0", "   \\put {%s} [c] at  495.0  -10.0"},
     "   \\put {$\\sigma_{zz}/q$} [r] at  -35.0  125.0",
     " \\caption{Strip Load - Vertical Normal Stress, $\\nu=0.25,~z/a=1,~c_{s}t/a=40$.}",
     1.0,
     "Strip Load on Elastic Half Plane, Vertical Normal Stress",
     "     x/a           Szz/q      Approximation",
     "     x/a           Szz/q",
     6},
    {Component::T,
     "T",
     "  \\setplotarea x from -150 to 500, y from  -30 to 260",
     {"   \\put {$1.0$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1.0$} [r] at   -8.0  250.0"},
     {"   \\put {%s} [c] at   -5.0  -11.0", "   \\put {%s} [c] at  245.0  -11.0", "   \\put {%s} [c] at  495.0  -11.0"},
     "   \\put {$\\tau/q$} [r] at  -25.0  125.0",
     " \\caption{Strip Load - Deviatoric Stress, $\\nu=0.25,~z/a=1,~c_{s}t/a=40$.}",
     1.0,
     "Strip Load on Elastic Half Plane, Deviatoric Stress",
     "     x/a           T/q         Approximation",
     "     x/a           T/q",
     9},
};

// The left, "$0$" and right tick texts are filled into the position-tick templates in that order.
// TruncatedWholeNumbers passes other bounds when xmax is not 50.
PictureLines LinesOf(const Window& w, const char* left = "-50", const char* right = "50") {
  return {w.plotArea,
          false,
          {w.ticks[0], w.ticks[1], w.ticks[2]},
          {Printf(w.positionTicks[0], left), Printf(w.positionTicks[1], "$0$"), Printf(w.positionTicks[2], right)},
          "   \\put {$x/a$} [c] at  245.0  -30.0",
          w.valueAxis,
          w.caption};
}

struct PictureCase {
  int window;
  bool color;
  bool approx;
};

// Builds the test name from the window, colour and approximation flags. For example, window 2 with
// colour on and approximation off gives "Sxz_color_exact".
std::string CaseName(const ::testing::TestParamInfo<PictureCase>& info) {
  return std::string(kWindows[info.param.window].name) + (info.param.color ? "_color" : "_plain") +
         (info.param.approx ? "_approx" : "_exact");
}

// Produces every combination of 5 windows, 2 colour settings and 2 approximation settings, which
// is 20 picture cases.
std::vector<PictureCase> AllPictureCases() {
  std::vector<PictureCase> cases;
  for (int w = 0; w < 5; ++w)
    for (bool color : {false, true})
      for (bool approx : {false, true}) cases.push_back({w, color, approx});
  return cases;
}

class StripPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(StripPicture, LinesOfTheWindow) {
  const PictureCase& p = GetParam();
  const Window& w = kWindows[p.window];
  const RunArrays run;
  // The expected picture is given "run", which is the output path with its directory and the
  // ".b.tex" ending removed.
  const std::string text = StripPictex(Data(run, w.c, p.color, p.approx), "/home/me/figs/run.b.tex");
  std::vector<Curve> curves;
  // Curve bodies are pulled out into curves, so the remaining lines can be compared literally,
  // without the roughly thousand plotted points.
  const auto lines = CollapseCurves(Lines(text), curves);
  EXPECT_EQ(lines, ExpectedPicture(LinesOf(w), p.color, p.approx, "run"));
  // There are two curves. The first runs from the centre leftward and is mirrored for shear; the
  // second runs rightward. Only the second switches to the approximation when approxOn is set.
  ASSERT_EQ(curves.size(), 2u);
  ExpectCurve(curves[0], -1.0, -125.0 * w.leftSign, run.exact);  // unclipped
  ExpectCurve(curves[1], +1.0, -125.0, p.approx ? run.approx : run.exact);
}

TEST_P(StripPicture, ColourCommandsExactlyWithColour) {
  const PictureCase& p = GetParam();
  const std::string text = StripPictex(Data(RunArrays(), kWindows[p.window].c, p.color, p.approx), "f.tex");
  if (!p.color) {
    EXPECT_EQ(Count(text, "\\color"), 0u);
    EXPECT_EQ(Count(text, "setplotsymbol"), 0u);
    EXPECT_EQ(Count(text, "pictplotfontc"), 0u);
  } else {
    // With colour on, each \color switch wraps a single plotted dot inside a group. Blue and red
    // appear once each, and green appears only when the approximation is drawn.
    EXPECT_EQ(Count(text, "({{\\color{blue}\\pictplotfontc .}})"), 1u);
    EXPECT_EQ(Count(text, "({{\\color{red}\\pictplotfontc .}})"), 1u);
    EXPECT_EQ(Count(text, "({{\\color{green}\\pictplotfontc .}})"), p.approx ? 1u : 0u);
    EXPECT_EQ(Count(text, "({{\\color{black}\\pictplotfontc .}})"), 2u);
    // With colour on, there is one plot symbol per coloured dot: 4 without green and 5 with it.
    EXPECT_EQ(Count(text, "setplotsymbol"), p.approx ? 5u : 4u);
    // Every colour switch stands in a group of its own inside PiCTeX's box.
    EXPECT_EQ(Count(text, "{{\\color{"), Count(text, "\\color{"));
  }
  // Dashes appear only in plain output with the approximation shown, where colour cannot tell the
  // two curves apart.
  EXPECT_EQ(Count(text, "setdashes"), !p.color && p.approx ? 1u : 0u);
  EXPECT_EQ(Count(text, "Exact solution"), p.approx ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, StripPicture, ::testing::ValuesIn(AllPictureCases()), CaseName);

TEST(StripPicture, FirstAndLastLinesOfACurve) {
  // npoints is kN and kN + 1 values equal to 0.5 are given. Each 0.5 maps to y = 125 - 125·0.5 =
  // 62.5, and x moves 0.25 per point.
  std::vector<double> half(kN + 1, 0.5);
  StripOutputData d;
  d.npoints = kN;
  d.exactValues = half;
  std::vector<Curve> curves;
  CollapseCurves(Lines(StripPictex(d, "a.tex")), curves);
  ASSERT_EQ(curves.size(), 2u);
  // There are five points per plot line, printed to one decimal, so 249.75 appears as 249.8. The
  // left curve goes from 250 down to 0.
  EXPECT_EQ(curves[0].lines[0], "  \\plot  250.0   62.5  249.8   62.5  249.5   62.5  249.2   62.5  249.0   62.5");
  EXPECT_EQ(curves[0].lines[1], "   248.8   62.5  248.5   62.5  248.2   62.5  248.0   62.5  247.8   62.5");
  // The final point is followed by " /", which closes the \plot.
  EXPECT_EQ(curves[0].lines.back(), "     0.0   62.5 /");
  EXPECT_EQ(curves[1].lines[0], "  \\plot  250.0   62.5  250.2   62.5  250.5   62.5  250.8   62.5  251.0   62.5");
  EXPECT_EQ(curves[1].lines.back(), "   500.0   62.5 /");
}

// Stresses are written as they are, beyond the box too; the shear window's
// left half shows the negated values.
TEST(StripPicture, ValuesUnclippedAndShearMirrored) {
  // Only the two end values are set: 3 at the centre and -1.5 at the far end. This makes the
  // mapping y = 125 - 125·s·v visible on both curves.
  std::vector<double> v(kN + 1, 0.0);
  v[0] = 3.0;
  v[kN] = -1.5;
  for (Component c : {Component::S, Component::Sxz}) {
    StripOutputData d;
    d.component = c;
    d.npoints = kN;
    d.exactValues = v;
    std::vector<Curve> curves;
    CollapseCurves(Lines(StripPictex(d, "a.tex")), curves);
    ASSERT_EQ(curves.size(), 2u);
    const double s = c == Component::Sxz ? -1.0 : 1.0;
    // For S, where s = 1, the value 3 maps to 125 - 375 = -250, below the plot area's -30. For Sxz
    // it maps to 500. Neither value is clipped.
    EXPECT_DOUBLE_EQ(curves[0].points[0].second, 125.0 - 375.0 * s);
    EXPECT_DOUBLE_EQ(curves[0].points[kN].second, 125.0 + 187.5 * s);
    // The right curve is never mirrored, so the same value 3 maps to -250 and -1.5 maps to 312.5
    // for both components.
    EXPECT_DOUBLE_EQ(curves[1].points[0].second, -250.0);
    EXPECT_DOUBLE_EQ(curves[1].points[kN].second, 312.5);
  }
}

// Position ticks: trunc(-xmax), "$0$", trunc(xmax), whatever the box spans.
struct TickCase {
  double xmax;
  const char* left;
  const char* right;
};

class StripTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(StripTicks, TruncatedWholeNumbers) {
  const TickCase& t = GetParam();
  for (const Window& w : kWindows) {
    const RunArrays run(t.xmax);
    const std::string text = StripPictex(Data(run, w.c, false, false, t.xmax), "a.tex");
    std::vector<Curve> curves;
    EXPECT_EQ(CollapseCurves(Lines(text), curves), ExpectedPicture(LinesOf(w, t.left, t.right), false, false, "a"))
        << w.name;
  }
}

// The labels are xmax truncated toward zero. So 2.5 gives "-2" and "2", and 0.5 gives "0" on both
// sides, with no minus sign.
INSTANTIATE_TEST_SUITE_P(Ranges, StripTicks,
                         ::testing::Values(TickCase{50, "-50", "50"}, TickCase{2.5, "-2", "2"}, TickCase{1, "-1", "1"},
                                           TickCase{1000, "-1000", "1000"}, TickCase{0.5, "0", "0"}),
                         [](const auto& info) { return case_names::Name("xmax", info.param.xmax); });

// The caption names the time of the curve, in the general format.
TEST(StripPicture, CaptionUsesGeneralFormat) {
  const RunArrays run;
  StripOutputData d = Data(run, Component::Sxx, false, false);
  d.nu = 0.4999;
  d.za = 0.001;
  d.tmax = 0.1;
  // The caption and the table show time, not tmax. The second check keeps them different (1.05
  // against 1.1) to prove it.
  d.time = 0.1;
  const std::string text = StripPictex(d, "a.tex");
  // 0.4999 and 0.001 are printed with no padding or trailing zeros, in the general format.
  EXPECT_EQ(Count(text,
                  " \\caption{Strip Load - Horizontal Normal Stress, "
                  "$\\nu=0.4999,~z/a=0.001,~c_{s}t/a=0.1$.}\n"),
            1u);
  d.time = 1.05;
  d.tmax = 1.1;
  EXPECT_EQ(Count(StripPictex(d, "a.tex"), "~c_{s}t/a=1.05$.}\n"), 1u);
  EXPECT_EQ(Count(StripTable(d, false), "time        : cs*t/a = 1.05\n\n"), 1u);
}

TEST(StripOutputs, RefusesArraysShorterThanTheCurve) {
  const RunArrays run;
  StripOutputData d = Data(run, Component::S, false, true);
  // The arrays must hold npoints + 1 values. A vector of kN values is one short.
  std::vector<double> shorter(kN);
  d.approxValues = shorter;
  EXPECT_THROW(StripPictex(d, "a.tex"), std::invalid_argument);
  d.showApprox = false;  // the approximation is not read then
  EXPECT_NO_THROW(StripPictex(d, "a.tex"));
  // The table reads finalApprox only when its second argument asks for the approximation column.
  d.finalApprox = shorter;
  EXPECT_THROW(StripTable(d, true), std::invalid_argument);
  EXPECT_NO_THROW(StripTable(d, false));
  // A curve with zero points is refused by both outputs, even though every array is long enough.
  d.npoints = 0;
  EXPECT_THROW(StripPictex(d, "a.tex"), std::invalid_argument);
  EXPECT_THROW(StripTable(d, false), std::invalid_argument);
}

// The table: title, parameters, header with or without the approximation,
// one row per abscissa.
struct TableCase {
  int window;
  bool approx;
};

class StripTableLines : public ::testing::TestWithParam<TableCase> {};

TEST_P(StripTableLines, TitleParametersHeaderAndRows) {
  const Window& w = kWindows[GetParam().window];
  const bool approx = GetParam().approx;
  const RunArrays run;
  // The column follows the window's check box, not the shared picture flag.
  const auto lines = Lines(StripTable(Data(run, w.c, false, !approx), approx));
  // The output is 8 header lines followed by kN + 1 = 1001 rows, for x from 0 to 50 in steps of
  // 0.05.
  ASSERT_EQ(lines.size(), 1009u);
  const std::vector<std::string> head = {w.title,
                                         "",
                                         "Poisson's ratio : nu = 0.25",
                                         "z-coordinate   : z/a = 1",
                                         "time        : cs*t/a = 40",
                                         "",
                                         approx ? w.headerApprox : w.header,
                                         ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), head);
  for (int i = 0; i <= kN; ++i) {
    const std::string& row = lines[8 + i];
    // The first column is 13 characters wide, each further column is 14, and one trailing blank
    // follows. That gives 13 + 14 + 1 = 28 characters, or 42 with the approximation column.
    ASSERT_EQ(row.size(), approx ? 42u : 28u) << i;
    double x = 0, e = 0, f = 0;
    const int n = std::sscanf(row.c_str(), "%lf %lf %lf", &x, &e, &f);
    ASSERT_EQ(n, approx ? 3 : 2) << row;
    // 5e-7 is half a unit in the sixth decimal place, the precision the rows are printed with.
    EXPECT_NEAR(x, run.x[i], 5e-7);
    EXPECT_NEAR(e, run.exact[i], 5e-7);
    if (approx) {
      // The approximation column comes from finalApprox; approxValues is the array the picture
      // draws.
      EXPECT_NEAR(f, run.final[i], 5e-7);  // the last step's, not approxValues
    }
  }
  EXPECT_EQ(lines[8], approx ? "     0.000000      1.400000      0.250000 " : "     0.000000      1.400000 ");
  EXPECT_EQ(lines[9].substr(0, 13), "     0.050000");
  EXPECT_EQ(lines.back().substr(0, 13), "    50.000000");
}

std::vector<TableCase> AllTableCases() {
  std::vector<TableCase> cases;
  for (int w = 0; w < 5; ++w)
    for (bool approx : {false, true}) cases.push_back({w, approx});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, StripTableLines, ::testing::ValuesIn(AllTableCases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return std::string(kWindows[info.param.window].name) +
                                  (info.param.approx ? "_approx" : "_exact");
                         });

// In every header the table writes, "x/a" starts in column 6 and the stress
// name in column 20; "Approximation" follows after the window's blanks.
TEST(StripTable, HeaderColumns) {
  const RunArrays run;
  for (const Window& w : kWindows) {
    const std::string h = Lines(StripTable(Data(run, w.c, false, false), true)).at(6);
    EXPECT_EQ(h.find("x/a"), 5u) << h;
    // The search starts at index 8, just past "x/a" at indices 5 to 7, so the first non-blank
    // found is the start of the stress name.
    EXPECT_EQ(h.find_first_not_of(' ', 8), 19u) << h;
    const std::size_t end = h.find(' ', 19);
    EXPECT_EQ(h.find("Approximation"), end + w.approxGap) << h;
    // The header without the approximation column is the full header cut at the end of the stress
    // name, so it carries no trailing blanks.
    EXPECT_EQ(Lines(StripTable(Data(run, w.c, false, false), false)).at(6), h.substr(0, end)) << h;
  }
}

TEST(StripTable, RowFormats) {
  std::vector<double> x = {0.05, 1e6}, e = {-0.25, -1234.5}, f = {0.125, 2.0};
  StripOutputData d;
  // npoints = 1 means two rows, so the table has 8 + 2 = 10 lines.
  d.npoints = 1;
  d.xValues = x;
  d.exactValues = e;
  d.finalApprox = f;
  const auto with = Lines(StripTable(d, true));
  ASSERT_EQ(with.size(), 10u);
  EXPECT_EQ(with[8], "     0.050000     -0.250000      0.125000 ");
  // 1000000.000000 does not fit the first column's width. It is printed in full rather than cut
  // off, which pushes the later columns right.
  EXPECT_EQ(with[9], " 1000000.000000  -1234.500000      2.000000 ");  // wider numbers shift the row
  const auto without = Lines(StripTable(d, false));
  EXPECT_EQ(without[8], "     0.050000     -0.250000 ");
}

}  // namespace
