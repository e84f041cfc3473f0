// Fixtures of the output tests: reading written pictures and tables back, the
// expected lines of a stress picture and the arrays of a finished run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "text_files.h"

namespace outputs_test {

// The lines of a text with LF line ends (the text must end with one).
using guitest::Lines;

inline std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// snprintf into a string of the length needed (the tests run in the C locale).
template <typename... Args>
std::string Printf(const char* format, Args... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format, args...);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// A curve as written: its lines and its points read back.
struct Curve {
  std::vector<std::string> lines;
  std::vector<std::pair<double, double>> points;
};

// Replaces every multi-line \plot (a curve; grid lines are one line ending in
// " /") by the line "<curve>" and hands the curves out in order.
inline std::vector<std::string> CollapseCurves(const std::vector<std::string>& lines, std::vector<Curve>& curves) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const bool oneLine = l.size() >= 2 && l.compare(l.size() - 2, 2, " /") == 0;
    if (l.rfind("  \\plot", 0) != 0 || oneLine) {
      out.push_back(l);
      continue;
    }
    Curve c;
    std::string all;
    for (; i < lines.size(); ++i) {
      c.lines.push_back(lines[i]);
      all += lines[i] + "\n";
      const std::string& e = lines[i];
      if (e.size() >= 2 && e.compare(e.size() - 2, 2, " /") == 0) break;
    }
    std::istringstream in(all.substr(7, all.size() - 7 - 3));
    double x, y;
    while (in >> x >> y) c.points.emplace_back(x, y);
    curves.push_back(std::move(c));
    out.push_back("<curve>");
  }
  return out;
}

constexpr int kN = 1000;  // curve points 0 .. kN, as in every stress window

// The arrays of a finished run over 0 .. xmax: smooth curves of distinct
// shapes, so that a mix-up of the arrays shows. The exact values pass 1.25
// near x = 0 (where the line-load picture clips them).
struct RunArrays {
  std::vector<double> x, exact, approx, final;
  explicit RunArrays(double xmax = 50.0) {
    for (int i = 0; i <= kN; ++i) {
      x.push_back(i * xmax / kN);
      exact.push_back(1.6 * std::cos(i * 0.004) - 0.2);
      approx.push_back(0.6 * std::sin(i * 0.013));
      final.push_back(0.25 - 0.0005 * i);
    }
  }
};

// "  \setplotsymbol({{\color{NAME}\pictplotfontc .}}) "
inline std::string PlotSymbolLine(const char* colour) {
  return std::string("  \\setplotsymbol({{\\color{") + colour + "}\\pictplotfontc .}}) ";
}

// The literal lines of a stress picture that differ between the windows of the
// two programs, written out in full.
struct PictureLines {
  const char* plotArea;
  bool blackFrame;  // a black plot symbol before the frame, with colour
  std::vector<std::string> valueTicks;
  std::vector<std::string> positionTicks;
  const char* positionAxis;
  const char* valueAxis;
  const char* caption;
};

// The whole picture with each curve as "<curve>".
inline std::vector<std::string> ExpectedPicture(const PictureLines& w, bool color, bool approx, const char* label) {
  std::vector<std::string> e = {"\\begin{figure}[htb]", " \\beginpicture",
                                "  \\setcoordinatesystem units <0.5pt,0.5pt> point at 0 0", w.plotArea};
  if (color && w.blackFrame) e.push_back(PlotSymbolLine("black"));
  for (const char* r :
       {"  \\putrule from    0.0    0.0 to  500.0    0.0 ", "  \\putrule from    0.0    0.0 to    0.0  250.0 ",
        "  \\putrule from    0.0  250.0 to  500.0  250.0 ", "  \\putrule from  500.0    0.0 to  500.0  250.0 ",
        "  \\setdots <1.5pt> "})
    e.push_back(r);
  if (color) e.push_back(PlotSymbolLine("blue"));
  for (int i = 1; i <= 19; ++i)
    e.push_back(Printf("  \\plot %6.1f %6.1f %6.1f %6.1f /", 25.0 * i, 0.0, 25.0 * i, 250.0));
  for (int i = 1; i <= 9; ++i)
    e.push_back(Printf("  \\plot %6.1f %6.1f %6.1f %6.1f /", 0.0, 25.0 * i, 500.0, 25.0 * i));
  e.push_back("  \\setsolid ");
  if (color) e.push_back(PlotSymbolLine("red"));
  e.push_back("<curve>");
  if (approx) e.push_back(color ? PlotSymbolLine("green") : "  \\setdashes <3pt> ");
  e.push_back("<curve>");
  e.push_back("  \\setsolid ");
  if (color) e.push_back(PlotSymbolLine("black"));
  e.push_back("  \\begin{small}");
  e.insert(e.end(), w.valueTicks.begin(), w.valueTicks.end());
  e.insert(e.end(), w.positionTicks.begin(), w.positionTicks.end());
  e.push_back(w.positionAxis);
  e.push_back(w.valueAxis);
  if (approx) {
    e.push_back(color ? "   \\put {{\\color{red}Exact solution}} [l] at   25.0  210.0"
                      : "   \\put {Exact solution} [l] at   25.0  210.0");
    e.push_back(color ? "   \\put {{\\color{green}Approximate solution}} [l] at  290.0  210.0"
                      : "   \\put {Approximate solution} [l] at  290.0  210.0");
  }
  e.push_back("  \\end{small}");
  if (color) e.push_back(PlotSymbolLine("black"));
  e.push_back(" \\endpicture");
  e.push_back(w.caption);
  e.push_back(std::string(" \\label{Fig:") + label + "}");
  e.push_back("\\end{figure}");
  return e;
}

// A half curve of kN + 1 items, five to a line, at x = 250 -+ 0.25 j (side -1
// or +1) and y = 125 + scale * v, v held within -clip .. clip, to the written
// decimal.
inline void ExpectCurve(const Curve& c, double side, double scale, const std::vector<double>& v,
                        double clip = std::numeric_limits<double>::infinity()) {
  ASSERT_EQ(c.points.size(), static_cast<std::size_t>(kN + 1));
  ASSERT_EQ(c.lines.size(), 201u);
  EXPECT_EQ(c.lines.front().rfind("  \\plot ", 0), 0u);
  EXPECT_EQ(c.lines.back().size(), 1u + 14u + 2u);  // " ", the 1001st item, " /"
  for (int j = 0; j <= kN; ++j) {
    EXPECT_NEAR(c.points[j].first, 250.0 + side * 0.25 * j, 0.05 + 1e-9) << j;
    EXPECT_NEAR(c.points[j].second, 125.0 + scale * std::clamp(v[j], -clip, clip), 0.05 + 1e-9) << j;
  }
}

}  // namespace outputs_test
