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

// The lines of a text without their line feeds; a last line without one
// counts, an empty text has none.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The line feeds of a text.
inline int CountLines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

}  // namespace guitest
