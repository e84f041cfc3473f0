/*
 * Checks the PiCTeX figure text that CavityPicture builds from CavityParams, a colour switch and a
 * file path. The default case is compared line by line: coordinate system, axes, dotted grid,
 * small-time and large-time circles, the curve as one \plot of 201 points, tick labels, caption
 * and the label taken from the path. Other tests cover output without colour, labels from various
 * paths, finite output at the wall and at the largest radius, and tick labels for several ctmax/a.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cavity_picture.h"
#include "text_files.h"

namespace {

using namespace ombrasel;

using guitest::Lines;

// A line counts once however often part occurs in it.
int Count(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const auto& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

TEST(CavityPicture, DefaultPictureGoldenLines) {
  const std::string text = CavityPicture(CavityParams{}, true, "/home/u/Ombrasel.tex");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const auto l = Lines(text);
  EXPECT_EQ(l[0], "\\begin{figure}[htb]");
  EXPECT_EQ(l[1], " \\beginpicture");
  EXPECT_EQ(l[2], "  \\setcoordinatesystem units <0.5pt,0.5pt> point at 0 0");
  // Value 1 maps to picture y 200 and ct/a 20 to x 400, so one time unit is 20 units across and a
  // curve step of tmax/200 = 0.1 is 2 units, as the curve's first x values 0.0 and 2.0 show.
  EXPECT_EQ(l[3], "  \\setplotarea x from -200 to 400, y from -25 to 200");
  EXPECT_EQ(l[5], "  \\plot    0.0    0.0  400.0    0.0 /");
  EXPECT_EQ(l[8], "  \\plot  400.0    0.0  400.0  200.0 /");
  EXPECT_EQ(l[10], "  \\setdots <1.5pt> ");
  EXPECT_EQ(l[11], "  \\plot   20.0    0.0   20.0  200.0 /");
  // The dotted grid starts at l[11] with the vertical at ct/a 1 and ends at l[38] with the
  // horizontal at value 0.9, after which \setsolid restores solid lines.
  EXPECT_EQ(l[38], "  \\plot    0.0  180.0  400.0  180.0 /");
  EXPECT_EQ(l[39], "  \\setsolid ");
  EXPECT_EQ(Count(l, "\\setplotsymbol"), 7);
  EXPECT_EQ(Count(l, "\\color{"), 7);
  // Small-time circles i = 0..22, then 26 large-time ones on y 100.
  std::vector<std::string> circles;
  for (const auto& s : l)
    if (s.find("\\circle{1}") != std::string::npos) circles.push_back(s);
  // Small-time circles lie 1.6 units apart, so circles[12] sits at x 19.2 (ct/a 0.96, still at
  // zero) and circles[22] at 35.2. The 26 large-time circles run from x 200 to 400, 8 units apart,
  // at y 100, the static value 0.5 for r/a 2.
  ASSERT_EQ(circles.size(), 23u + 26u);
  EXPECT_EQ(circles[0], "  \\put {\\circle{1}} [l] at    0.0    0.0 ");
  EXPECT_EQ(circles[12], "  \\put {\\circle{1}} [l] at   19.2    0.0 ");
  EXPECT_EQ(circles[22], "  \\put {\\circle{1}} [l] at   35.2   75.3 ");
  EXPECT_EQ(circles[23], "  \\put {\\circle{1}} [l] at  200.0  100.0 ");
  EXPECT_EQ(circles[48], "  \\put {\\circle{1}} [l] at  400.0  100.0 ");
  // The curve: 40 lines of five items, then seven blanks, one item and " /".
  size_t c = 0;
  while (l[c].rfind("  \\plot ", 0) != 0 || l[c].size() < 60) ++c;
  // The search skips the short \plot lines of axes and grid and takes the first one of 60 or more
  // characters as the curve. Each full curve line is 7 characters of indent plus five 14-character
  // x y pairs, and 201 points fill 40 lines with one point left over.
  EXPECT_EQ(l[c].substr(0, 7 + 28), "  \\plot    0.0    0.0    2.0    0.0");
  EXPECT_EQ(l[c].size(), 7u + 5 * 14);
  for (size_t k = c + 1; k < c + 40; ++k) {
    EXPECT_EQ(l[k].substr(0, 7), "       ") << k;
    EXPECT_EQ(l[k].size(), 7u + 5 * 14) << k;
  }
  EXPECT_EQ(l[c + 40], "         400.0  100.6 /");
  // ct/a 2 and 3 fall on x 40 and 60, with the same heights 97.4 and 130.4 that the kernel test
  // reads from the figure.
  EXPECT_NE(text.find("   40.0   97.4"), std::string::npos);
  EXPECT_NE(text.find("   60.0  130.4"), std::string::npos);
  // The time labels stand 7 units left of x 200 and 400 in six-character fields. ν is printed as
  // "0." in the caption, and the label comes from the path's base name.
  const std::vector<std::string> tail = {
      "  \\begin{footnotesize}",
      "   \\put {$0$} [r] at   -8.0    0.0",
      "   \\put {$1$} [r] at   -8.0  200.0",
      "   \\put {$0$} [c] at   -5.0  -10.0",
      "   \\put {    10} [c] at  193.0  -10.0",
      "   \\put {    20} [c] at  393.0  -10.0",
      "   \\put {$ct/a$} [c] at  200.0  -25.0",
      "   \\put {$2\\mu u/p_{0}a$} [r] at  -10.0  100.0",
      "  \\end{footnotesize}",
      " \\endpicture",
      " \\caption{Radial displacement, $N = 1000$, $cT/a = 500$, $r/a = 2$, $\\nu = 0.$}",
      " \\label{Fig:Ombrasel}",
      "\\end{figure}"};
  ASSERT_GE(l.size(), tail.size());
  for (size_t k = 0; k < tail.size(); ++k) EXPECT_EQ(l[l.size() - tail.size() + k], tail[k]);
}

TEST(CavityPicture, WithoutColourNoPlotSymbolAtAll) {
  // Without colour, no \setplotsymbol or \color command appears anywhere in the text.
  const std::string text = CavityPicture(CavityParams{}, false, "Ombrasel.tex");
  EXPECT_EQ(text.find("\\setplotsymbol"), std::string::npos);
  EXPECT_EQ(text.find("\\color"), std::string::npos);
}

// The label is the base name with the directory and .tex removed, whether the path uses / or \.
// Dots in folder names and spaces in the name are kept as they are. The name is cut to its first
// 24 characters, as the alphabet case shows.
TEST(CavityPicture, LabelsFromTheChosenFile) {
  const struct {
    const char* path;
    const char* label;
  } cases[] = {
      {"/home/u/my.dir/fig.tex", " \\label{Fig:fig}"},
      {"D:\\tex\\cavity run.tex", " \\label{Fig:cavity run}"},
      {"/t/abcdefghijklmnopqrstuvwxyz.tex", " \\label{Fig:abcdefghijklmnopqrstuvwx}"},
  };
  for (const auto& c : cases) {
    const auto l = Lines(CavityPicture(CavityParams{}, false, c.path));
    // The label is the second-to-last line, just before \end{figure}.
    EXPECT_EQ(l[l.size() - 2], c.label) << c.path;
  }
}

TEST(CavityPicture, CavityWallAndFarPointStayFinite) {
  CavityParams wall;
  wall.ra = 1.0;
  wall.nu = 0.49;
  const std::string a = CavityPicture(wall, true, "a.tex");
  // On the wall the front starts at once: circles from t = 0 until y reaches 80 or x 200.
  const auto l = Lines(a);
  int small = 0;
  for (const auto& s : l) small += s.find("\\circle{1}") != std::string::npos;
  // Subtracting the 26 large-time circles leaves 125 small-time ones. At 1.6 units apart these
  // reach x 124 × 1.6 = 198.4, so the limit at x 200 ends them.
  EXPECT_EQ(small - 26, 125);  // m = 25.5 keeps y below 80 over the whole left half
  EXPECT_NE(a.find(" \\caption{Radial displacement, $N = 1000$, $cT/a = 500$, $r/a = 1$, $\\nu = 0.49.$}"),
            std::string::npos);
  CavityParams far;
  far.ra = kMaxRadius;
  far.tmax = 1000;
  far.blockLength = 1;
  // Non-finite values formatted as text show as nan or inf, so both words are searched in both
  // pictures; the far case has r/a at kMaxRadius, ctmax/a 1000 and cT/a 1.
  for (const std::string& t : {a, CavityPicture(far, true, "b.tex")}) {
    EXPECT_EQ(t.find("nan"), std::string::npos);
    EXPECT_EQ(t.find("inf"), std::string::npos);
  }
}

// The time ticks give the time where they stand: picture x 200 is ctmax/a / 2
// (with its half for odd values), x 400 is ctmax/a; both labels stand 7
// units to the left, as on the screen.
TEST(CavityPicture, TimeTicksReadTheTimeWhereTheyStand) {
  const struct {
    int tmax;
    const char* middle;
    const char* last;
  } cases[] = {{10, "     5", "    10"}, {15, "   7.5", "    15"},  {20, "    10", "    20"},
               {21, "  10.5", "    21"}, {999, " 499.5", "   999"}, {1000, "   500", "  1000"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.tmax);
    CavityParams p;
    p.tmax = k.tmax;
    const std::string text = CavityPicture(p, false, "t.tex");
    const std::string middle = std::string("   \\put {") + k.middle + "} [c] at  193.0  -10.0\n";
    const std::string last = std::string("   \\put {") + k.last + "} [c] at  393.0  -10.0\n";
    EXPECT_NE(text.find(middle), std::string::npos) << middle;
    EXPECT_NE(text.find(last), std::string::npos) << last;
    // The printed middle text must parse back to exactly tmax/2, for example " 499.5" for 999.
    EXPECT_EQ(std::stod(k.middle), k.tmax / 2.0);
  }
}

}  // namespace
