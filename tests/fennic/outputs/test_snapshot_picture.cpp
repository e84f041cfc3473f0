/*
 * Checks the PiCTeX text that SnapshotPicture makes from a displacement field. It covers the fixed
 * head and tail lines, the caption, label and file name built from the field's parameters and
 * plate kind, and the dot lines in between. Those dots must match, one to one, the mesh-coloured
 * pixels that DrawFrame sets for the same field, geometry and frame. The two default fields are
 * computed once and shared by every test that uses them, and an empty field must give only the
 * head and tail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "snapshot_picture.h"
#include "text_files.h"

namespace {

using namespace fennic;

using guitest::Lines;

// Each field is built on the first call and kept in a function-local static, so the full default
// effort is paid at most once per plate however many tests ask for it.
const DisplacementField& DefaultField(bool stiff) {
  static const DisplacementField flexible{PlateParameters{}};
  static const DisplacementField rigid{[] {
    PlateParameters p;
    p.stiff = true;
    return p;
  }()};
  return stiff ? rigid : flexible;
}

// Every dot line starts with this prefix, followed by two coordinates, each "%8.2f" plus a space.
// That gives the 18 extra characters checked below: "   40.00" and " -276.00" are 8 characters
// each.
const char* const kDot = " \\put{\\plotb .} at ";

TEST(SnapshotPicture, HeadAndTailOfTheDefaultSnapshots) {
  struct Case {
    bool stiff;
    const char* comment;
    const char* caption;
    const char* label;
  } cases[] = {
      {false, "% FennicF96.tex ", " \\caption{Vibrating Load, $\\nu=0$, $\\zeta=0.01$, $\\kappa=1$, $n=1000$.}",
       " \\label{Fig:FennicF96}"},
      {true, "% FennicS96.tex ", " \\caption{Vibrating Plate, $\\nu=0$, $\\zeta=0.01$, $\\kappa=1$, $n=1000$.}",
       " \\label{Fig:FennicS96}"},
  };
  for (const Case& c : cases) {
    // Frame 96 at an 800 by 400 drawing area, which is why the expected comment and label carry
    // F96 or S96.
    const std::string text = SnapshotPicture(DefaultField(c.stiff), FrameGeometryFor(800, 400), 96);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto l = Lines(text);
    ASSERT_GT(l.size(), 12u);
    EXPECT_EQ(l[0], c.comment);
    EXPECT_EQ(l[1], "\\begin{figure}[htb]");
    EXPECT_EQ(l[2], "\\font\\plotb=cmr5 at 4pt");
    EXPECT_EQ(l[3], " \\beginpicture");
    EXPECT_EQ(l[4], "  \\setcoordinatesystem units <0.56pt,0.56pt> point at 0 0");
    EXPECT_EQ(l[5], "  \\setplotarea x from  300 to 700, y from -300 to  -50");
    // The front corner meets untouched horizons: its dot twice.
    EXPECT_EQ(l[6], " \\put{\\plotb .} at    40.00  -276.00 ") << c.stiff;
    EXPECT_EQ(l[7], l[6]);
    // The last four lines are fixed (end of picture, caption, label, end of figure), so the dots
    // sit at indices 6 through n - 5.
    const std::size_t n = l.size();
    EXPECT_EQ(l[n - 4], " \\endpicture");
    EXPECT_EQ(l[n - 3], c.caption);
    EXPECT_EQ(l[n - 2], c.label);
    EXPECT_EQ(l[n - 1], "\\end{figure}");
    // Between head and tail only dots, "%8.2f" pairs; no colour, frame or grid.
    for (std::size_t k = 6; k + 4 < n; ++k) {
      ASSERT_EQ(l[k].rfind(kDot, 0), 0u) << k;
      ASSERT_EQ(l[k].size(), std::string(kDot).size() + 18) << l[k];
      // Neither letter appears in the prefix, digits, signs or points, so any n or i can only come
      // from a printed nan or inf.
      ASSERT_EQ(l[k].find_first_of("ni"), std::string::npos) << l[k];  // no nan, inf
    }
    for (const char* banned : {"\\color", "\\putrule", "\\setplotsymbol", "\\grid", "\\plot "})
      EXPECT_EQ(text.find(banned), std::string::npos) << banned;
  }
}

TEST(SnapshotPicture, CaptionAndNamesComeFromTheField) {
  PlateParameters p;
  p.nu = 0.25;
  p.zeta = 0.05;
  p.kappa = 2.0;
  p.intervalCount = 5000;
  p.gridLines = 4;
  p.stiff = true;
  // FromValues takes the 25 node values of a 4-line grid (5 by 5) without computing the field.
  // Caption and name are therefore checked cheaply with default-constructed node values.
  const DisplacementField field = DisplacementField::FromValues(p, std::vector<soil::Complex>(25));
  const auto l = Lines(SnapshotPicture(field, FrameGeometryFor(400, 200), 0));
  EXPECT_EQ(l.front(), "% FennicS0.tex ");
  // Kappa 2.0 prints as 2 with no trailing zeros, while the interval count prints in full.
  EXPECT_EQ(l[l.size() - 3], " \\caption{Vibrating Plate, $\\nu=0.25$, $\\zeta=0.05$, $\\kappa=2$, $n=5000$.}");
  EXPECT_EQ(l[l.size() - 2], " \\label{Fig:FennicS0}");
  struct Name {
    bool stiff;
    int frame;
    const char* file;
  } names[] = {{false, 96, "FennicF96.tex"},
               {true, 96, "FennicS96.tex"},
               {false, 0, "FennicF0.tex"},
               {true, 101, "FennicS101.tex"}};
  for (const Name& n : names) {
    p.stiff = n.stiff;
    // The name depends only on the plate kind and the frame: F or S, then the frame number without
    // padding, as in 0 and 101.
    EXPECT_EQ(SnapshotFileName(DisplacementField::FromValues(p, std::vector<soil::Complex>(25)), n.frame), n.file);
  }
}

// Every dot stands for a pixel the screen drawing of the same frame sets, and
// every such pixel has its dot: the dot lies within the pixel's square
// (widened by the two-decimal rounding).
TEST(SnapshotPicture, DotsAreThePixelsOfTheScreenFrame) {
  struct Case {
    bool stiff;
    int drawWidth, drawHeight, frame;
  } cases[] = {{false, 800, 400, 96}, {true, 800, 400, 48}, {false, 400, 200, 17}};
  for (const Case& c : cases) {
    const DisplacementField& field = DefaultField(c.stiff);
    const FrameGeometry g = FrameGeometryFor(c.drawWidth, c.drawHeight);
    PixelBuffer image(g.width + 1, g.height + 1);
    DrawFrame(field, g, c.frame, image);
    std::set<std::pair<int, int>> blue;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.At(x, y) == kMeshColour) blue.insert({x, y});
    // Without this guard an empty drawing would pass, since both sets would be empty and compare
    // equal.
    ASSERT_GT(blue.size(), 1000u);

    std::set<std::pair<int, int>> dotted;
    // Coordinates are printed with two decimals, so a dot can land up to 0.005 across a pixel
    // boundary. The slack tries both neighbouring pixels: x printed as 40.00 from 39.997 checks
    // pixels 39 and 40.
    const double slack = 0.0051;
    for (const std::string& line : Lines(SnapshotPicture(field, g, c.frame))) {
      if (line.rfind(kDot, 0) != 0) continue;
      double px = 0.0, py = 0.0;
      ASSERT_EQ(std::sscanf(line.c_str() + std::string(kDot).size(), "%lf %lf", &px, &py), 2);
      // PiCTeX y grows upward while image rows grow downward, so the printed y is negated. The
      // head's -276.00 maps to row 276.
      const double x = px, y = -py;
      bool found = false;
      for (int ix : {static_cast<int>(std::floor(x - slack)), static_cast<int>(std::floor(x + slack))})
        for (int iy : {static_cast<int>(std::floor(y - slack)), static_cast<int>(std::floor(y + slack))})
          if (blue.count({ix, iy})) {
            dotted.insert({ix, iy});
            found = true;
          }
      ASSERT_TRUE(found) << line << " frame " << c.frame;
    }
    // Every dot already found a mesh pixel; set equality adds that every mesh pixel was reached by
    // at least one dot.
    EXPECT_EQ(dotted, blue) << "frame " << c.frame;
  }
}

TEST(SnapshotPicture, EmptyFieldGivesHeadAndTailOnly) {
  // Six head lines, four tail lines and no dots make ten, so \endpicture falls at index 6.
  const auto l = Lines(SnapshotPicture(DisplacementField(), FrameGeometryFor(800, 400), 96));
  EXPECT_EQ(l.size(), 10u);
  EXPECT_EQ(l[6], " \\endpicture");
}

}  // namespace
