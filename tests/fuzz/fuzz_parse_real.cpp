// ParseReal: always finite, and equal to strtod in the C locale wherever
// strtod reads a plain decimal number (no hexadecimal, "inf" or "nan"), with
// strtod's overflow to infinity standing for the largest double.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numparse.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits], the whole text.
bool IsPlainDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = soil::ParseReal(text);
  fuzz::Check(std::isfinite(value), "ParseReal is finite", text);

  // strtod reads a terminated string: the text up to its first zero byte,
  // where ParseReal stops too.
  const std::string terminated(text.substr(0, text.find('\0')));
  char* end = nullptr;
  errno = 0;
  const double reference = strtod_l(terminated.c_str(), &end, CLocale());
  std::string_view read(terminated.c_str(), static_cast<size_t>(end - terminated.c_str()));
  if (read.empty()) {
    fuzz::Check(value == 0.0, "text that strtod does not read gives 0", text);
    return 0;
  }
  read.remove_prefix(read.find_first_not_of(" \t\n\v\f\r"));
  if (!IsPlainDecimal(read)) return 0;
  if (std::isinf(reference)) {
    fuzz::Check(value == std::copysign(DBL_MAX, reference), "overflow gives the largest double of its sign", text);
  } else {
    fuzz::Check(value == reference, "ParseReal equals strtod", text);
    fuzz::Check(std::signbit(value) == std::signbit(reference), "ParseReal keeps the sign of zero", text);
  }
  return 0;
}
