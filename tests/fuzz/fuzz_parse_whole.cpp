// ParseWhole: equal to strtoll in base 10 held to the range of int, for every
// text (read up to its first zero byte, as both stop there).
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numparse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int value = soil::ParseWhole(text);
  const std::string terminated(text.substr(0, text.find('\0')));
  errno = 0;
  long long reference = std::strtoll(terminated.c_str(), nullptr, 10);
  if (reference > INT_MAX) reference = INT_MAX;
  if (reference < INT_MIN) reference = INT_MIN;
  fuzz::Check(value == reference, "ParseWhole equals strtoll held to int", text);
  return 0;
}
