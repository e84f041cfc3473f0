#include "numparse.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <string>

namespace soil {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Written exponents beyond this magnitude are held at it: every decimal
// exponent it yields is already far outside the range of doubles, and the sum
// with a position in the text cannot overflow.
constexpr long long kExponentLimit = 1000000000LL;
}  // namespace

double ParseReal(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t mantissa = i;
  // Decimal exponent of the first significant digit, before the written
  // exponent: d.ddd x 10^lead. Stays unset while only zeros were read.
  bool significant = false;
  long long lead = 0;
  long long integerDigits = 0;
  while (i < n && IsDigit(text[i])) {
    if (!significant && text[i] != '0') {
      significant = true;
      lead = -integerDigits;  // corrected by the integer length below
    }
    ++integerDigits;
    ++i;
  }
  if (significant) lead += integerDigits - 1;
  size_t digits = static_cast<size_t>(integerDigits);
  if (i < n && text[i] == '.') {
    ++i;
    long long position = 0;
    while (i < n && IsDigit(text[i])) {
      ++position;
      if (!significant && text[i] != '0') {
        significant = true;
        lead = -position;
      }
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) {
        if (exponent < kExponentLimit) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (exponent > kExponentLimit) exponent = kExponentLimit;
      if (negativeExponent) exponent = -exponent;
      end = j;
    }
  }
  // A mantissa of only zeros is zero whatever its exponent.
  if (!significant) return negative ? -0.0 : 0.0;
  // from_chars is independent of the locale; it takes no leading '+'.
  const std::string_view body = text.substr(mantissa, end - mantissa);
  double value = 0.0;
  const auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // The magnitude is 10^(lead + exponent) within a factor of ten: beyond the
    // largest double when that power is positive, below the smallest
    // subnormal when it is negative.
    value = lead + exponent >= 0 ? DBL_MAX : 0.0;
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
