#include "numparse.h"

#include <charconv>
#include <cfloat>
#include <climits>
#include <string>

namespace soil {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double ParseReal(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  const size_t start = i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t mantissa = i;
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) { ++i; ++digits; }
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  (void)start;
  // from_chars does not accept a leading '+', and is independent of the locale.
  std::string body(text.substr(mantissa, end - mantissa));
  double value = 0.0;
  auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Either overflow or underflow: decide from the exponent of the text.
    // A mantissa of only zeros is zero whatever its exponent.
    bool allZero = true;
    for (char c : body) {
      if (c == 'e' || c == 'E') break;
      if (IsDigit(c) && c != '0') { allZero = false; break; }
    }
    if (allZero) {
      value = 0.0;
    } else {
      size_t e = body.find_first_of("eE");
      bool negativeExponent = e != std::string::npos && e + 1 < body.size() && body[e + 1] == '-';
      value = negativeExponent ? 0.0 : DBL_MAX;
    }
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

int ParseWhole(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  bool any = false;
  while (i < n && IsDigit(text[i])) {
    any = true;
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (!any) return 0;
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace soil
