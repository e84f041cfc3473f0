// Reading what a test's program wrote: a whole file, and a text split into
// its lines. Free of Qt, for the kernel tests as for the window tests.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace guitest {

// The bytes of a file; empty when there is none.
inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines of a text without their line feeds; an empty text has none. Every
// line a program writes ends in a line feed: a last line without one is
// marked "<missing line feed>", so that no comparison of it passes.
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

// The line feeds of a text.
inline int CountLines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

}  // namespace guitest
