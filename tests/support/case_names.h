// Readable names for the cases of a parameterised test. A case name may hold
// only letters, digits and underscores; these helpers spell a case's values in
// those letters so that the runner lists what each case is, the same in every
// build:
//   Name("nu", 0.25, -1e-6)      -> "nu_0p25_m1em06"
//   Name("  0.5", 3)             -> "sp_sp_0_pt_5_3"
//   Name("C:\\fig1.tex")         -> "C_colon_bs_fig1_pt_tex"
// Numbers: '.' as 'p', a minus sign as 'm', the exponent's sign as 'p' or 'm'.
// Texts: letters and digits as they are, every other character by its name
// between underscores, a run of more than three equal characters as the
// character and "x<count>" between underscores, an empty text as "empty". The parts are joined by
// underscores.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace case_names {

inline std::string CharName(char c) {
  switch (c) {
    case ' ':
      return "sp";
    case '.':
      return "pt";
    case ',':
      return "comma";
    case '-':
      return "minus";
    case '+':
      return "plus";
    case ':':
      return "colon";
    case ';':
      return "semicolon";
    case '/':
      return "sl";
    case '\\':
      return "bs";
    case '_':
      return "us";
    case '$':
      return "dollar";
    case '=':
      return "eq";
    case '{':
      return "lb";
    case '}':
      return "rb";
    case '(':
      return "lp";
    case ')':
      return "rp";
    case '%':
      return "pc";
    case '\t':
      return "tab";
    case '"':
      return "quote";
    case '\'':
      return "apos";
    case '#':
      return "hash";
    case '*':
      return "star";
    case '^':
      return "caret";
    case '~':
      return "tilde";
    case '!':
      return "excl";
    case '?':
      return "quest";
    case '<':
      return "lt";
    case '>':
      return "gt";
    case '&':
      return "amp";
    case '@':
      return "at";
    case '|':
      return "bar";
    case '[':
      return "lsq";
    case ']':
      return "rsq";
    default: {
      char hex[8];
      std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned char>(c));
      return hex;
    }
  }
}

inline bool IsWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Underscores single, none at either end.
inline std::string Tidy(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '_' && (out.empty() || out.back() == '_')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

inline std::string Part(std::string_view text) {
  if (text.empty()) return "empty";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == text[i]) ++run;
    const char c = text[i];
    std::string one(1, c);
    if (!IsWordChar(c)) {
      one = "_";
      one += CharName(c);
      one += '_';
    }
    if (run > 3) {
      out += '_';
      out += one;
      out += 'x';
      out += std::to_string(run);
      out += '_';
      i += run;
    } else {
      out += one;
      ++i;
    }
  }
  return Tidy(out);
}
inline std::string Part(const char* text) { return Part(std::string_view(text ? text : "")); }
inline std::string Part(const std::string& text) { return Part(std::string_view(text)); }

inline std::string Part(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "minf" : "inf";
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", v);
  std::string out;
  for (const char* c = text; *c; ++c) {
    if (*c == '.') {
      out += 'p';
    } else if (*c == '-') {
      out += 'm';
    } else if (*c == '+') {
      out += 'p';
    } else {
      out += *c;
    }
  }
  return out;
}

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string Part(T v) {
  std::string out = v < 0 ? "m" : "";
  out += std::to_string(v < 0 ? -static_cast<long long>(v) : static_cast<long long>(v));
  return out;
}
inline std::string Part(float v) { return Part(static_cast<double>(v)); }
inline std::string Part(bool v) { return v ? "yes" : "no"; }

// A description in words ("head wave nu 0.25, xi 3" -> "head_wave_nu_0p25_xi_3"):
// letters and digits as they are, '.' as 'p', '-' as 'm', anything else
// separates words.
inline std::string Words(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (IsWordChar(c)) {
      out += c;
    } else if (c == '.') {
      out += 'p';
    } else if (c == '-') {
      out += 'm';
    } else {
      out += '_';
    }
  }
  out = Tidy(out);
  return out.empty() ? "empty" : out;
}

// The parts joined by underscores.
template <typename... T>
std::string Name(const T&... parts) {
  std::string out;
  ((out += out.empty() ? "" : "_", out += Part(parts)), ...);
  return Tidy(out);
}

}  // namespace case_names
