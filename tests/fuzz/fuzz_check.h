// Property checks of the fuzz targets: a failed property prints the input and
// aborts, which the fuzzer records as a finding and a corpus replay as a
// failed test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void PrintEscaped(std::string_view text) {
  std::fputc('"', stderr);
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
      std::fputc(c, stderr);
    else
      std::fprintf(stderr, "\\x%02x", c);
  }
  std::fputs("\"\n", stderr);
}

inline void Check(bool holds, const char* property, std::string_view input) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\ninput (%zu bytes): ", property, input.size());
  PrintEscaped(input);
  std::abort();
}

}  // namespace fuzz
