#include "c_format.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <locale.h>

namespace soil {

namespace {
// The C locale object, made once and kept for the life of the program.
locale_t CLocale() {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class ThreadCLocale {
 public:
  ThreadCLocale() {
    if (locale_t c = CLocale()) previous_ = ::uselocale(c);
  }
  ~ThreadCLocale() {
    if (previous_) ::uselocale(previous_);
  }
  ThreadCLocale(const ThreadCLocale&) = delete;
  ThreadCLocale& operator=(const ThreadCLocale&) = delete;

 private:
  locale_t previous_ = static_cast<locale_t>(nullptr);
};
}  // namespace

std::string CFormat(const char* format, ...) {
  ThreadCLocale guard;
  char small[128];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string out;
  if (n < 0) {
    va_end(again);
    return out;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.assign(small, static_cast<std::size_t>(n));
  } else {
    out.resize(static_cast<std::size_t>(n));
    std::vsnprintf(out.data(), out.size() + 1, format, again);
  }
  va_end(again);
  return out;
}

namespace {
constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// |value| * 10^precision rounded to the nearest integer, an exact half to
// the even one, computed exactly from the binary mantissa and exponent;
// false when the value is not finite, not below 2^53, or the result does not
// fit in 64 bits.
bool ScaledMagnitude(double value, int precision, std::uint64_t& scaled) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = int((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  if (biased == 0x7FF) return false;
  // value = mantissa * 2^-shift
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  if (shift < 0) return false;
  const unsigned __int128 n = static_cast<unsigned __int128>(mantissa) * kPowersOfTen[precision];
  unsigned __int128 q = 0;
  if (shift == 0) {
    q = n;
  } else if (shift < 128) {
    q = n >> shift;
    const unsigned __int128 rest = n - (q << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  }
  // shift >= 128: n < 2^87, so the value is below a half of the last decimal.
  if ((q >> 64) != 0) return false;
  scaled = static_cast<std::uint64_t>(q);
  return true;
}
}  // namespace

void AppendFixed(std::string& out, double value, int width, int precision) {
  std::uint64_t scaled = 0;
  if (precision < 0 || precision > 9 || !ScaledMagnitude(value, precision, scaled)) {
    out.append(CFormat("%*.*f", width, precision, value));
    return;
  }
  // The text from its last digit back, at least one digit before the point.
  char text[40];
  char* at = text + sizeof text;
  for (int k = 0; k <= precision || scaled != 0; ++k) {
    if (k == precision && precision > 0) *--at = '.';
    *--at = char('0' + scaled % 10);
    scaled /= 10;
  }
  if (std::signbit(value)) *--at = '-';
  const int length = int(text + sizeof text - at);
  if (width > length) out.append(std::size_t(width - length), ' ');
  out.append(at, std::size_t(length));
}

}  // namespace soil
