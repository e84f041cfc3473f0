// The line-load stress windows' PiCTeX picture and text table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "line_outputs.h"
#include "output_support.h"

namespace {

using kestrun::Component;
using kestrun::LineOutputData;
using kestrun::LinePictex;
using kestrun::LineTable;
using outputs_test::CollapseCurves;
using outputs_test::Count;
using outputs_test::Curve;
using outputs_test::ExpectCurve;
using outputs_test::ExpectedPicture;
using outputs_test::kN;
using outputs_test::Lines;
using outputs_test::PictureLines;
using outputs_test::RunArrays;

// The window's time after a finished run: tau advanced by repeated addition
// until it passes tmax + dtau/2.
double TauAfterRun(double tmax, double dtau) {
  // Repeated addition keeps the rounding of a step-by-step clock, and the half-step margin stops
  // that rounding from adding an extra step. With tmax 40 and dtau 0.1 the loop stops after 401
  // steps near 40.1, and the frame shown is then at 40. With dtau 0.3 it stops after 134 steps
  // near 40.2, because 133 steps give 39.9, which is not past 40.15.
  double tau = 0.0;
  while (tmax + 0.5 * dtau > tau) tau += dtau;
  return tau;
}

// Builds the data as a finished run would leave it: nu 0, tmax 40, dtau 0.1 and the matching end
// time. The default xmax of 50 gives the -50 and 50 position ticks that LinesOf expects.
LineOutputData Data(const RunArrays& run, Component w, bool color, bool approxOn, double xmax = 50.0) {
  LineOutputData d;
  d.component = w;
  d.nu = 0.0;
  d.xmax = xmax;
  d.tmax = 40.0;
  d.colorTeX = color;
  d.showApprox = approxOn;
  d.npoints = kN;
  d.dtau = 0.1;
  d.tau = TauAfterRun(40.0, 0.1);
  d.xValues = run.x;
  d.exactValues = run.exact;
  d.approxValues = run.approx;
  return d;
}

// Holds the exact output text expected for one stress component. leftScale and rightScale are the
// factors ExpectCurve gets for the left and right curve.
struct Window {
  Component w;
  const char* name;
  const char* plotArea;
  const char* ticks[3];
  double leftScale, rightScale;
  const char* positionAxis;
  const char* valueAxis;
  const char* caption;  // with the defaults after a finished run
  const char* title;
  const char* header;
};

// Listed in the order of the Component values. PictureCase::window and the LineTableLines
// parameter index this table. Lines are compared character for character, so the extra space in
// the plot area of S and T matters. T's tick labels run from -1 at the bottom to 1 at the top, the
// reverse of the other windows.
const Window kWindows[] = {
    {Component::Szz,
     "Szz",
     "  \\setplotarea x from -150 to 500, y from -30 to 260",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     -125,
     -125,
     "   \\put {$x/z$} [c] at  245.0  -30.0",
     "   \\put {$\\sigma_{zz} \\pi z/2F$} [r] at  -35.0  125.0",
     " \\caption{Line Load - Vertical Normal Stress, $\\nu=0,~c_{s}t/z=40$.}",
     "Line Load on Elastic Half Plane, Vertical Normal Stress",
     "     x/z         Szz*pi*z/2*F  Approximation"},
    {Component::Sxx,
     "Sxx",
     "  \\setplotarea x from -150 to 500, y from -30 to 260",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     -125,
     -125,
     "   \\put {$x/z$} [c] at  245.0  -30.0",
     "   \\put {$\\sigma_{xx} \\pi z/2F$} [r] at  -35.0  125.0",
     " \\caption{Line Load - Horizontal Normal Stress, $\\nu=0,~c_{s}t/z=40$.}",
     "Line Load on Elastic Half Plane, Horizontal Normal Stress",
     "     x/z         Sxx*pi*z/2*F  Approximation"},
    {Component::Sxz,
     "Sxz",
     "  \\setplotarea x from -150 to 500, y from -30 to 260",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     125,
     -125,
     "   \\put {$x/z$} [c] at  245.0  -30.0",
     "   \\put {$\\sigma_{xz} \\pi z/2F$} [r] at  -35.0  125.0",
     " \\caption{Line Load - Shear Stress, $\\nu=0,~c_{s}t/z=40$.}",
     "Line Load on Elastic Half Plane, Shear Stress",
     "     x/z         Sxz*pi*z/2*F  Approximation"},
    {Component::S,
     "S",
     "  \\setplotarea x from -150 to 500, y from  -30 to 260",
     {"   \\put {$1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$-1$} [r] at   -8.0  250.0"},
     -125,
     -125,
     "   \\put {$x/z$} [c] at  245.0  -30.0",
     "   \\put {$\\sigma \\pi z/F$} [r] at  -35.0  125.0",
     " \\caption{Line Load - Isotropic Stress, $\\nu=0,~c_{s}t/z=40$.}",
     "Line Load on Elastic Half Plane, Isotropic Stress",
     "     x/z           S*pi*z/F    Approximation"},
    {Component::T,
     "T",
     "  \\setplotarea x from -150 to 500, y from  -30 to 260",
     {"   \\put {$-1$} [r] at   -8.0    0.0", "   \\put {$0$} [r] at   -8.0  125.0",
      "   \\put {$1$} [r] at   -8.0  250.0"},
     250,
     250,
     "   \\put {$x/z$} [c] at  245.0  -25.0",
     "   \\put {$\\tau \\pi z/F$} [r] at  -35.0  125.0",
     " \\caption{Line Load - Deviatoric Stress, $\\nu=0,~c_{s}t/z=40$.}",
     "Line Load on Elastic Half Plane, Deviatoric Stress",
     "     x/z           T*pi*z/F    Approximation"},
};

// The position ticks are the same for every window because Data's default xmax is 50.
PictureLines LinesOf(const Window& w) {
  return {w.plotArea,
          true,
          {w.ticks[0], w.ticks[1], w.ticks[2]},
          {"   \\put {-50} [c] at   -5.0  -10.0", "   \\put {$0$} [c] at  245.0  -10.0",
           "   \\put {50} [c] at  495.0  -10.0"},
          w.positionAxis,
          w.valueAxis,
          w.caption};
}

constexpr double kClip = 1.25;

struct PictureCase {
  int window;
  bool color;
  bool approx;
};

// The collapsed picture must match the expected lines exactly. Exactly two curves must remain: the
// exact values on the left side and, on the right side, the approximation only when it is shown,
// otherwise the exact values again.
class LinePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LinePicture, LinesOfTheWindow) {
  const PictureCase& p = GetParam();
  const Window& w = kWindows[p.window];
  const RunArrays run;
  const std::string text = LinePictex(Data(run, w.w, p.color, p.approx), "/home/me/KNSzz.tex");
  std::vector<Curve> curves;
  EXPECT_EQ(CollapseCurves(Lines(text), curves), ExpectedPicture(LinesOf(w), p.color, p.approx, "KNSzz"));
  ASSERT_EQ(curves.size(), 2u);
  ExpectCurve(curves[0], -1.0, w.leftScale, run.exact, kClip);
  ExpectCurve(curves[1], +1.0, w.rightScale, p.approx ? run.approx : run.exact, kClip);
  // Without colour no colour command or plot symbol may appear. With colour there are three black
  // dot symbols, and the equal counts show that each colour command sits inside double braces.
  if (!p.color) {
    EXPECT_EQ(Count(text, "\\color"), 0u);
    EXPECT_EQ(Count(text, "setplotsymbol"), 0u);
  } else {
    EXPECT_EQ(Count(text, "({{\\color{black}\\pictplotfontc .}})"), 3u);
    EXPECT_EQ(Count(text, "{{\\color{"), Count(text, "\\color{"));
  }
}

// Five windows times colour on or off times approximation on or off give 20 cases, named like
// Szz_color_approx.
std::vector<PictureCase> AllPictureCases() {
  std::vector<PictureCase> cases;
  for (int w = 0; w < 5; ++w)
    for (bool color : {false, true})
      for (bool approx : {false, true}) cases.push_back({w, color, approx});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, LinePicture, ::testing::ValuesIn(AllPictureCases()),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return std::string(kWindows[info.param.window].name) +
                                  (info.param.color ? "_color" : "_plain") + (info.param.approx ? "_approx" : "_exact");
                         });

// Stored values are held within -1.25 .. 1.25, the first points included.
TEST(LinePicture, ClippedValues) {
  // Out-of-range values are placed at both ends of the curve. The expected heights follow y = 125
  // - 125 v for the first picture and y = 125 + 250 v for T. For example, 3 is clipped to 1.25,
  // and -2 to -1.25: 125 - 125 * (-1.25) = 281.25, printed as 281.2, and for T 125 - 312.5 =
  // -187.5.
  std::vector<double> v(kN + 1, 0.0);
  v[0] = 3.0;
  v[1] = 0.5;
  v[kN] = -2.0;
  LineOutputData d;
  d.npoints = kN;
  d.exactValues = v;
  std::vector<Curve> szz, dev;
  CollapseCurves(Lines(LinePictex(d, "a.tex")), szz);
  d.component = Component::T;
  CollapseCurves(Lines(LinePictex(d, "a.tex")), dev);
  ASSERT_EQ(szz.size(), 2u);
  ASSERT_EQ(dev.size(), 2u);
  // Only the first 21 characters are compared, since the picture prints heights to one decimal.
  EXPECT_EQ(szz[0].lines[0].substr(0, 21), "  \\plot  250.0  -31.2");  // y = -31.25
  EXPECT_DOUBLE_EQ(szz[1].points[kN].second, 281.2);
  EXPECT_DOUBLE_EQ(dev[0].points[0].second, 437.5);
  EXPECT_DOUBLE_EQ(dev[0].points[1].second, 250.0);  // 0.5 lies on the top edge, at "$1$"
  EXPECT_DOUBLE_EQ(dev[1].points[kN].second, -187.5);
}

// Position ticks: -xmax and xmax by "%g", not truncated.
TEST(LinePicture, TicksWithGeneralFormat) {
  struct {
    double xmax;
    const char* left;
    const char* right;
  } cases[] = {{50, "-50", "50"}, {2.5, "-2.5", "2.5"}, {12.5, "-12.5", "12.5"}, {1000, "-1000", "1000"}};
  for (const auto& c : cases) {
    // RunArrays is built for the same xmax as the data, so the arrays cover the tested range.
    const RunArrays run(c.xmax);
    const std::string text = LinePictex(Data(run, Component::Sxz, false, false, c.xmax), "a.tex");
    EXPECT_EQ(Count(text, std::string("   \\put {") + c.left + "} [c] at   -5.0  -10.0\n"), 1u) << c.xmax;
    EXPECT_EQ(Count(text, std::string("   \\put {") + c.right + "} [c] at  495.0  -10.0\n"), 1u) << c.xmax;
  }
}

// The caption's time is the time of the frame it shows, tau - dtau after a
// run, in every window: with tmax 40 and dtau 0.3 the last frame is at 39.9.
TEST(LinePicture, CaptionTime) {
  // The same frame time must appear in both outputs of each of the five windows, formatted for
  // each.
  const RunArrays run;
  LineOutputData d = Data(run, Component::Szz, false, false);
  d.dtau = 0.3;
  d.tau = TauAfterRun(40.0, 0.3);
  for (Component c : {Component::Szz, Component::Sxx, Component::Sxz, Component::S, Component::T}) {
    d.component = c;
    EXPECT_EQ(Count(LinePictex(d, "a.tex"), "$\\nu=0,~c_{s}t/z=39.9$.}\n"), 1u) << static_cast<int>(c);
    EXPECT_EQ(Count(LineTable(d), "time        : cs*t/z =       39.900\n\n"), 1u) << static_cast<int>(c);
  }
}

TEST(LineOutputs, RefusesArraysShorterThanTheCurve) {
  const RunArrays run;
  LineOutputData d = Data(run, Component::S, false, false);
  // With kN values this array is one short, since a curve has kN + 1 points. The picture reads it
  // only once showApprox is set.
  std::vector<double> shorter(kN);
  d.approxValues = shorter;
  EXPECT_NO_THROW(LinePictex(d, "a.tex"));
  EXPECT_THROW(LineTable(d), std::invalid_argument);  // the table always reads it
  d.showApprox = true;
  EXPECT_THROW(LinePictex(d, "a.tex"), std::invalid_argument);
}

class LineTableLines : public ::testing::TestWithParam<int> {};

// A table is seven header lines followed by one row for each of the kN + 1 points. Each row is 42
// characters and holds three numbers read back with sscanf. T rows hold twice the stored value.
// The 5e-7 tolerance matches six printed decimals, and values are compared unclipped, unlike the
// picture.
TEST_P(LineTableLines, TitleParametersHeaderAndRows) {
  const Window& w = kWindows[GetParam()];
  const RunArrays run;
  LineOutputData d = Data(run, w.w, false, false);  // approximation hidden: still three columns
  d.nu = 0.25;
  const auto lines = Lines(LineTable(d));
  ASSERT_EQ(lines.size(), 1008u);
  const std::vector<std::string> head = {
      w.title, "", "Poisson's ratio : nu =        0.250", "time        : cs*t/z =       40.000", "", w.header, ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), head);
  const double factor = w.w == Component::T ? 2.0 : 1.0;
  for (int i = 0; i <= kN; ++i) {
    const std::string& row = lines[7 + i];
    ASSERT_EQ(row.size(), 42u) << i;
    double x = 0, e = 0, a = 0;
    ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf %lf", &x, &e, &a), 3) << row;
    EXPECT_NEAR(x, run.x[i], 5e-7);
    EXPECT_NEAR(e, factor * run.exact[i], 5e-7);  // unclipped
    EXPECT_NEAR(a, factor * run.approx[i], 5e-7);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LineTableLines, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kWindows[info.param].name);
                         });

TEST(LineTable, DeviatoricRowsHoldTwiceTheStoredValues) {
  // npoints 1 means two rows, at indices 0 and 1, so 7 header lines + 2 rows = 9 lines. The rows
  // show the exact column doubled: 0.5 gives 1.000000 and -0.25 gives -0.500000.
  std::vector<double> x = {0.0, 0.05}, e = {0.5, -0.25}, a = {0.125, 0.0};
  LineOutputData d;
  d.component = Component::T;
  d.npoints = 1;
  d.xValues = x;
  d.exactValues = e;
  d.approxValues = a;
  const auto lines = Lines(LineTable(d));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], "     0.000000      1.000000      0.250000 ");
  EXPECT_EQ(lines[8], "     0.050000     -0.500000      0.000000 ");
}

}  // namespace
