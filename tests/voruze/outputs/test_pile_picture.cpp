// The pile picture of Voruze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pile_impact.h"
#include "pile_picture.h"
#include "text_files.h"

namespace {

using guitest::Lines;

// Builds one default run and steps it to its end on the first call; both tests then only read this
// shared result, whose stress is the reflected block of -1 on nodes 3..69.
const voruze::PileRun& EndedPile() {
  static const voruze::PileRun pile = [] {
    voruze::PileRun p;
    p.Start();
    while (!p.Ended()) p.Tick();
    return p;
  }();
  return pile;
}

TEST(PilePicture, AfterADefaultRun) {
  const voruze::PileRun& pile = EndedPile();
  const std::string text = voruze::PilePicture(pile.Stress(), pile.Elements(), false, "/w/fig.a.tex");
  const auto lines = Lines(text);
  // 79 lines are 8 header lines, one plot per node with nonzero stress (nodes 3..69 give 67) and 4
  // closing lines.
  ASSERT_EQ(lines.size(), 79u);
  const char* const golden[] = {
      "\\begin{figure}[htb]",
      " \\beginpicture",
      "  \\setcoordinatesystem units <1pt,1pt> point at 0 0",
      "  \\setplotarea x from -180 to 100, y from -20 to 200",
      "  \\putrule from    0.0    0.0 to   20.0    0.0 ",
      "  \\putrule from    0.0    0.0 to    0.0  200.0 ",
      "  \\putrule from    0.0  200.0 to   20.0  200.0 ",
      "  \\putrule from   20.0    0.0 to   20.0  200.0 ",
      "  \\plot   10.0  198.8   20.0  198.8 /",
  };
  for (std::size_t i = 0; i < std::size(golden); ++i) {
    EXPECT_EQ(lines[i], golden[i]) << "line " << i;
  }
  // With 500 elements the node height is 200 - 0.4 i, so node 69 sits at 172.4 and node 3 at
  // 198.8; stress -1 draws the bar from 10 to 20.
  EXPECT_EQ(lines[74], "  \\plot   10.0  172.4   20.0  172.4 /");  // node 69
  EXPECT_EQ(lines[75], " \\endpicture");
  EXPECT_EQ(lines[76], " \\caption{Block wave in pile.}");
  EXPECT_EQ(lines[77], " \\label{Fig:fig}");
  EXPECT_EQ(lines[78], "\\end{figure}");
  // The plain picture sets no font, unlike the coloured one.
  for (const auto& l : lines) {
    EXPECT_EQ(l.find("\\font"), std::string::npos);
  }
  // A second export of the same state is the same file.
  EXPECT_EQ(voruze::PilePicture(pile.Stress(), pile.Elements(), false, "/w/fig.a.tex"), text);
}

// With colour the bars switch colour only where the sign changes.
TEST(PilePicture, ColourSwitches) {
  const voruze::PileRun& pile = EndedPile();
  const std::string coloured = voruze::PilePicture(pile.Stress(), pile.Elements(), true, "v.tex");
  const auto lines = Lines(coloured);
  // Two lines more than plain: the black symbol before the frame rules and one red switch before
  // the first negative bar.
  EXPECT_EQ(lines.size(), 81u);
  EXPECT_EQ(lines[4], "  \\setplotsymbol({{\\color{black}\\pictplotfontc .}}) ");
  EXPECT_EQ(lines[9], "  \\setplotsymbol({{\\color{red}\\pictplotfontc .}}) ");
  EXPECT_EQ(voruze::PilePicture(pile.Stress(), pile.Elements(), true, "v.tex"), coloured);

  // Stress of both signs and of sizes at the 0.001 threshold, over 10 nodes.
  const std::vector<double> stress = {0.5, 0.2, -0.3, -0.001, 0.001, -0.0011, 0.4, 0.0, 0.0011, 2.0, 0.0};
  const auto mixed = Lines(voruze::PilePicture(stress, 10, true, "m.tex"));
  // Drops the 9 header lines and the 4 closing ones, leaving the bars and colour switches.
  const std::vector<std::string> body(mixed.begin() + 9, mixed.end() - 4);
  const std::vector<std::string> expected = {
      "  \\setplotsymbol({{\\color{blue}\\pictplotfontc .}}) ",
      "  \\plot   10.0  200.0    5.0  200.0 /",
      "  \\plot   10.0  180.0    8.0  180.0 /",
      "  \\setplotsymbol({{\\color{red}\\pictplotfontc .}}) ",
      "  \\plot   10.0  160.0   13.0  160.0 /",
      "  \\plot   10.0  100.0   10.0  100.0 /",
      "  \\setplotsymbol({{\\color{blue}\\pictplotfontc .}}) ",
      "  \\plot   10.0   80.0    6.0   80.0 /",
      "  \\plot   10.0   40.0   10.0   40.0 /",
      "  \\plot   10.0   20.0  -10.0   20.0 /",
  };
  EXPECT_EQ(body, expected);
}

}  // namespace
