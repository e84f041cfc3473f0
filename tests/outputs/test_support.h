// Helpers for reading written pictures and tables back in the tests.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace outputs_test {

// The lines of a text with LF line ends (the text must end with one).
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  if (start != text.size()) lines.push_back("<missing line feed>" + text.substr(start));
  return lines;
}

inline std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// A curve as written: its lines and its points read back.
struct Curve {
  std::vector<std::string> lines;
  std::vector<std::pair<double, double>> points;
};

// Replaces every multi-line \plot (a curve; grid lines are one line ending in
// " /") by the line "<curve>" and hands the curves out in order.
inline std::vector<std::string> CollapseCurves(const std::vector<std::string>& lines,
                                               std::vector<Curve>& curves) {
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

}  // namespace outputs_test
