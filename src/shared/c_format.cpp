#include "c_format.h"

#include <clocale>
#include <cstdarg>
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

}  // namespace soil
