// Reading a canvas log: each drawing operation of a logged canvas is a line
// "line x0 y0 x1 y1 colour width style", "text x y colour font height
// [italic] |text|", "rect ..." and so on.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace guitest {

struct Op {
  std::string kind;
  int a = 0, b = 0, c = 0, d = 0;
  std::string colour, text;
};

inline std::vector<Op> ParseLog(const std::vector<std::string>& log) {
  std::vector<Op> ops;
  for (const auto& l : log) {
    std::istringstream in(l);
    Op op;
    in >> op.kind;
    if (op.kind == "line") in >> op.a >> op.b >> op.c >> op.d >> op.colour;
    if (op.kind == "text") {
      in >> op.a >> op.b >> op.colour;
      const auto bar = l.find('|');
      op.text = l.substr(bar + 1, l.size() - bar - 2);
    }
    ops.push_back(op);
  }
  return ops;
}

inline std::vector<Op> Lines(const std::vector<Op>& ops, const std::string& colour) {
  std::vector<Op> out;
  for (const auto& o : ops)
    if (o.kind == "line" && o.colour == colour) out.push_back(o);
  return out;
}

inline const Op* Text(const std::vector<Op>& ops, const std::string& text) {
  for (const auto& o : ops)
    if (o.kind == "text" && o.text == text) return &o;
  return nullptr;
}

// The lines of a log that contain part.
inline int Count(const std::vector<std::string>& log, const std::string& part) {
  int n = 0;
  for (const auto& l : log) n += l.find(part) != std::string::npos;
  return n;
}

inline constexpr const char* kRed = "ff0000";
inline constexpr const char* kGreen = "008000";
inline constexpr const char* kBlue = "0000ff";

}  // namespace guitest
