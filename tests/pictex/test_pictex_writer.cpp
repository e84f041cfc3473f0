// The shared PiCTeX conventions and the locale-independent formatting.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "c_format.h"
#include "case_names.h"
#include "output_support.h"
#include "pictex_writer.h"

namespace {

using outputs_test::Lines;
using soil::CFormat;
using soil::PictexWriter;

// Each expected string is what C printf gives for the same conversion; the 300-character argument
// checks that a long result comes back whole.
TEST(CFormat, ReproducesPrintfConversions) {
  EXPECT_EQ(CFormat("%6.1f", 0.0), "   0.0");
  EXPECT_EQ(CFormat("%6.1f", 249.75), " 249.8");  // exact binary ties round to even
  EXPECT_EQ(CFormat("%6.1f", 249.25), " 249.2");
  EXPECT_EQ(CFormat("%6.1f", -31.25), " -31.2");
  EXPECT_EQ(CFormat("%6.1f", 1234567.0), "1234567.0");  // wider than six columns
  EXPECT_EQ(CFormat("%12.6f", -0.25), "   -0.250000");
  EXPECT_EQ(CFormat("%12.3f", 40.0), "      40.000");
  EXPECT_EQ(CFormat("%g|%g|%g|%g", 0.25, 1.0, 40.0, 1e-5), "0.25|1|40|1e-05");
  const std::string longText(300, 'x');
  EXPECT_EQ(CFormat("%s.%d", longText.c_str(), 7), longText + ".7");
}

// Items per line: five, then a line feed and one blank; " /" after the last.
struct CurveCase {
  // Points written, the line count expected from Lines, and the exact last line, which carries the
  // closing " /".
  int items;
  int lines;
  const char* lastLine;
};

// Lets gtest show a failing case by its item count.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.items << " items"; }

class CurveLayout : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveLayout, FiveItemsToALine) {
  const CurveCase& c = GetParam();
  PictexWriter w(false);
  w.BeginCurve();
  for (int i = 0; i < c.items; ++i) w.CurvePoint(i, 0.5);
  w.EndCurve();
  const auto lines = Lines(w.Text());
  ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
  EXPECT_EQ(lines.front().rfind("  \\plot", 0), 0u);
  EXPECT_EQ(lines.back(), c.lastLine);
  // Each line before the last is full: the head "  \plot" (7 characters) or the one continuation
  // blank, then five points of two 7-wide fields each.
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    EXPECT_EQ(lines[k].size(), (k == 0 ? 7u : 1u) + 5 * 14) << k;  // 5 items of 14 characters
    if (k > 0) {
      EXPECT_EQ(lines[k][0], ' ');
    }
  }
}

// Traced: five items fill the first line, so the closing " /" lands alone after the continuation
// blank as "  /"; 1001 items make 200 full lines plus one holding x = 1000.0.
INSTANTIATE_TEST_SUITE_P(Counts, CurveLayout,
                         ::testing::Values(CurveCase{0, 1, "  \\plot /"}, CurveCase{1, 1, "  \\plot    0.0    0.5 /"},
                                           CurveCase{5, 2, "  /"}, CurveCase{6, 2, "     5.0    0.5 /"},
                                           CurveCase{1001, 201, "  1000.0    0.5 /"}),
                         [](const auto& info) { return case_names::Name(info.param.items, "items"); });

// Seven points give five on the head line and two on the next; equal head lines for both curves
// show the five-item count starts again at each BeginCurve, where a carried count would break the
// second curve after three items.
TEST(PictexWriter, CountRestartsForEveryCurve) {
  PictexWriter w(false);
  for (int curve = 0; curve < 2; ++curve) {
    w.BeginCurve();
    for (int i = 0; i < 7; ++i) w.CurvePoint(1, 2);
    w.EndCurve();
  }
  const auto lines = Lines(w.Text());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], lines[2]);
  EXPECT_EQ(lines[1], "     1.0    2.0    1.0    2.0 /");
}

// A continuation passed to BeginCurve replaces the single blank after each fifth item; here seven
// blanks plus the 7-wide field put 5.0 after eleven blanks.
TEST(PictexWriter, CurveContinuationIsThePicturesChoice) {
  PictexWriter w(false);
  w.BeginCurve("\n       ");
  for (int i = 0; i < 6; ++i) w.CurvePoint(i, 1);
  w.EndCurve();
  // The next curve without a continuation of its own takes the one blank.
  w.BeginCurve();
  for (int i = 0; i < 6; ++i) w.CurvePoint(i, 1);
  w.EndCurve();
  const auto lines = Lines(w.Text());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "           5.0    1.0 /");
  EXPECT_EQ(lines[3], "     5.0    1.0 /");
}

// A picture may ask for its own curve head, continuation and rule ending:
// "  \plot " with a blank before the first item, eight blanks after every
// fifth item, and \putrule lines without the trailing blank.
TEST(PictexWriter, OptionsChangeOnlyTheirOwnLineForms) {
  soil::PictexOptions options;
  options.curveHead = "  \\plot ";
  options.continuation = "\n        ";
  options.ruleTrailingBlank = false;
  PictexWriter w(false, options);
  w.Rule(-380, -400, -380, 0);
  w.Plot(-400, 0, 400, 0);
  w.BeginCurve();
  for (int i = 0; i < 6; ++i) w.CurvePoint(-400 + i, -9.1);
  w.EndCurve();
  const auto lines = Lines(w.Text());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "  \\putrule from -380.0 -400.0 to -380.0    0.0");
  // Plot keeps its own "  \plot" head; curveHead applies only to curves started by BeginCurve.
  EXPECT_EQ(lines[1], "  \\plot -400.0    0.0  400.0    0.0 /");
  EXPECT_EQ(lines[2], "  \\plot  -400.0   -9.1 -399.0   -9.1 -398.0   -9.1 -397.0   -9.1 -396.0   -9.1");
  // Eight continuation blanks plus the field " -395.0" give nine blanks before the sixth point.
  EXPECT_EQ(lines[3], "         -395.0   -9.1 /");
}

// Frame rules come in the order bottom, left, top, right; Put lines are indented three blanks,
// Caption and Label one, and Label prefixes "Fig:".
TEST(PictexWriter, CommonLines) {
  PictexWriter w(false);
  w.Head();
  w.Units("0.5pt");
  w.PlotArea("x from -150 to 500, y from  -30 to 260");
  w.FrameRules(0, 0, 500, 250);
  w.Plot(25, 0, 25, 250);
  w.Dots();
  w.Dashes();
  w.Solid();
  w.Put("$0$", "c", 245, -11);
  w.Put("$-1.0$", "r", -8, 250);
  w.EndPicture();
  w.Caption("Some, $\\nu=0$.");
  w.Label("run");
  w.EndFigure();
  const std::vector<std::string> expected = {
      "\\begin{figure}[htb]",
      " \\beginpicture",
      "  \\setcoordinatesystem units <0.5pt,0.5pt> point at 0 0",
      "  \\setplotarea x from -150 to 500, y from  -30 to 260",
      "  \\putrule from    0.0    0.0 to  500.0    0.0 ",
      "  \\putrule from    0.0    0.0 to    0.0  250.0 ",
      "  \\putrule from    0.0  250.0 to  500.0  250.0 ",
      "  \\putrule from  500.0    0.0 to  500.0  250.0 ",
      "  \\plot   25.0    0.0   25.0  250.0 /",
      "  \\setdots <1.5pt> ",
      "  \\setdashes <3pt> ",
      "  \\setsolid ",
      "   \\put {$0$} [c] at  245.0  -11.0",
      "   \\put {$-1.0$} [r] at   -8.0  250.0",
      " \\endpicture",
      " \\caption{Some, $\\nu=0$.}",
      " \\label{Fig:run}",
      "\\end{figure}",
  };
  EXPECT_EQ(Lines(w.Text()), expected);
  // The text holds no carriage return, only LF line ends.
  EXPECT_EQ(w.Text().find('\r'), std::string::npos);
}

// Without colour PlotSymbol writes nothing and PutColored writes a plain \put; with colour the
// symbol is a dot in \pictplotfontc wrapped in \color, the font the sample documents declare.
TEST(PictexWriter, ColourCommandsOnlyWithColour) {
  for (bool color : {false, true}) {
    PictexWriter w(color);
    w.PlotSymbol("blue");
    w.PutColored("red", "Exact solution", "l", 25, 210);
    const auto lines = Lines(w.Text());
    if (color) {
      EXPECT_EQ(lines, (std::vector<std::string>{"  \\setplotsymbol({{\\color{blue}\\pictplotfontc .}}) ",
                                                 "   \\put {{\\color{red}Exact solution}} [l] at   25.0  210.0"}));
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{"   \\put {Exact solution} [l] at   25.0  210.0"}));
    }
  }
}

// Head and Units take their placement and unit as given, the unit serving both axes.
TEST(PictexWriter, OtherFigurePlacementAndUnit) {
  PictexWriter w(false);
  w.Head("[htbp]");
  w.Units("0.35pt");
  EXPECT_EQ(w.Text(),
            "\\begin{figure}[htbp]\n \\beginpicture\n"
            "  \\setcoordinatesystem units <0.35pt,0.35pt> point at 0 0\n");
}

// The label of a chosen file: after the last '/' or '\', up to the first full
// stop, at most 24 characters; each of % # ~ \ { } ^ _ & (which break a
// \label under LaTeX) becomes the letter x, one for one.
struct LabelCase {
  // A chosen file path and the whole label line expected from it, without its line feed.
  const char* path;
  const char* line;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class LabelFromPath : public ::testing::TestWithParam<LabelCase> {};

// LabelFromPath writes exactly one label line ending in LF.
TEST_P(LabelFromPath, BaseNameOfTheChosenFile) {
  PictexWriter w(false);
  w.LabelFromPath(GetParam().path);
  EXPECT_EQ(w.Text(), std::string(GetParam().line) + "\n");
}

TEST(LabelName, ReplacesExactlyTheCharactersThatBreakALabelOrItsRef) {
  // pdflatex on \label{Fig:a<c>b} and \ref{Fig:a<c>b} for every printable
  // character: these six stop the run or leave the reference undefined;
  // all others, the blank, _ ^ & and $ among them, typeset the number.
  EXPECT_EQ(soil::kLabelStandIn, 'x');
  // Every byte from 1 to 255 goes through alone and must map to itself or, for the six, to x;
  // bytes above 127 are among those kept.
  for (int c = 1; c < 256; ++c) {
    const std::string name(1, static_cast<char>(c));
    const bool breaks = std::string_view("%#~\\{}").find(static_cast<char>(c)) != std::string_view::npos;
    EXPECT_EQ(soil::LabelName(name), breaks ? std::string("x") : name) << c;
  }
  EXPECT_EQ(soil::LabelName("run_\xc3\xa4%"), "run_\xc3\xa4x");  // UTF-8 bytes kept
  EXPECT_EQ(soil::LabelName("50%_done"), "50x_done");
  PictexWriter w(false);
  // Label keeps ^ _ & $ and the blank as given.
  w.Label("a_b^c&d$e f");
  EXPECT_EQ(w.Text(), " \\label{Fig:a_b^c&d$e f}\n");
}

// Traced cases: "a/b\c.d/e.tex" takes the part after the last separator of either kind, so the
// full stop in "c.d" is never reached; "/tmp/.hidden.tex" stops at a leading full stop and gives
// an empty label; a 30-character name keeps its first 24 characters; "TVS", with no full stop, is
// kept whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, LabelFromPath,
    ::testing::Values(
        LabelCase{"run.b.tex", " \\label{Fig:run}"}, LabelCase{"/home/me/figs/run.b.tex", " \\label{Fig:run}"},
        LabelCase{"/tmp/my.dir/fig.tex", " \\label{Fig:fig}"}, LabelCase{"C:\\work\\fig1.tex", " \\label{Fig:fig1}"},
        LabelCase{"D:\\my.dir\\TVSzz.tex", " \\label{Fig:TVSzz}"}, LabelCase{"a/b\\c.d/e.tex", " \\label{Fig:e}"},
        LabelCase{"abcdefghijklmnopqrstuvwxyz0123.tex", " \\label{Fig:abcdefghijklmnopqrstuvwx}"},
        LabelCase{"/x/abcdefghijklmnopqrstuvwx.tex", " \\label{Fig:abcdefghijklmnopqrstuvwx}"},
        LabelCase{".tex", " \\label{Fig:}"}, LabelCase{"/tmp/.hidden.tex", " \\label{Fig:}"},
        LabelCase{"C:\\work\\", " \\label{Fig:}"}, LabelCase{"50%done.tex", " \\label{Fig:50xdone}"},
        LabelCase{"/tmp/a#b~c^d_e&f.tex", " \\label{Fig:axbxc^d_e&f}"},
        LabelCase{"C:\\dir\\{fig}.tex", " \\label{Fig:xfigx}"},
        LabelCase{"/tmp/%#~{}^_&.tex", " \\label{Fig:xxxxx^_&}"},
        LabelCase{"/x/abcdefghijklmnopqrstuvw%yz.tex", " \\label{Fig:abcdefghijklmnopqrstuvwx}"},
        LabelCase{"/tmp/mix$@!-+=,;|'.tex", " \\label{Fig:mix$@!-+=,;|'}"}, LabelCase{"TVS", " \\label{Fig:TVS}"}),
    [](const auto& info) { return case_names::Name(info.param.path); });

}  // namespace
