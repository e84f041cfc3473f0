// File-name routines. The first byte of the input is the destination
// capacity of FileNameWithoutPath, the rest up to a zero byte the source.
// FileNameWithoutPath writes nothing past its capacity and gives the part after
// the last '/' or '\'; FileNameWithoutExtension writes at most 24 bytes and a
// terminator, stops at the first full stop and cuts a long name on a UTF-8
// character boundary.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filenames.h"
#include "fuzz_check.h"

namespace {

constexpr size_t kGuard = 16;
constexpr unsigned char kFill = 0xA5;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A buffer of the given capacity followed by guard bytes that must stay as filled.
struct GuardedBuffer {
  explicit GuardedBuffer(size_t capacity) : bytes(capacity + kGuard, kFill), capacity(capacity) {}
  char* data() { return reinterpret_cast<char*>(bytes.data()); }
  bool GuardIntact() const {
    for (size_t k = capacity; k < bytes.size(); ++k)
      if (bytes[k] != kFill) return false;
    return true;
  }
  std::vector<unsigned char> bytes;
  size_t capacity;
};

void CheckStem(const std::string& source, std::string_view input) {
  GuardedBuffer dest(25);
  soil::FileNameWithoutExtension(dest.data(), source.c_str());
  fuzz::Check(dest.GuardIntact(), "FileNameWithoutExtension stays within 25 bytes", input);
  fuzz::Check(std::memchr(dest.data(), '\0', 25) != nullptr, "FileNameWithoutExtension terminates", input);
  const std::string stem(dest.data());
  fuzz::Check(stem.size() <= 24, "the stem has at most 24 bytes", input);
  fuzz::Check(source.compare(0, stem.size(), stem) == 0, "the stem is a prefix of the source", input);
  const std::string name = source.substr(0, source.find('.'));
  if (name.size() <= 24) {
    fuzz::Check(stem == name, "a short name is copied up to its first full stop", input);
  } else {
    // The cut is the last character boundary in bytes 21..24; without one
    // (no UTF-8) it is at 24.
    size_t cut = 24;
    for (size_t k = 24; k >= 21; --k) {
      if (!IsContinuation(source[k])) {
        cut = k;
        break;
      }
    }
    fuzz::Check(stem.size() == cut, "a long name is cut at the last UTF-8 boundary within 24 bytes", input);
  }
  fuzz::Check(soil::FileNameWithoutExtension(std::string_view(source)) == stem,
              "the string form of FileNameWithoutExtension agrees", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (size == 0) return 0;
  const size_t capacity = data[0];
  const std::string_view rest = input.substr(1);
  const std::string source(rest.substr(0, rest.find('\0')));

  GuardedBuffer dest(capacity);
  const int result = soil::FileNameWithoutPath(dest.data(), capacity, source.c_str());
  fuzz::Check(dest.GuardIntact(), "FileNameWithoutPath writes nothing past its capacity", input);
  fuzz::Check(result >= 0 && static_cast<size_t>(result) <= source.size(), "the start lies in the source", input);
  const size_t start = static_cast<size_t>(result);
  fuzz::Check(start == 0 || IsSeparator(source[start - 1]), "the tail starts after a separator", input);
  fuzz::Check(source.find_first_of("/\\", start) == std::string::npos, "the tail holds no separator", input);
  const std::string tail = source.substr(start);
  if (capacity > 0) {
    const size_t written = std::min(tail.size(), capacity - 1);
    fuzz::Check(std::memcmp(dest.data(), tail.data(), written) == 0 && dest.data()[written] == '\0',
                "the destination holds the tail cut to capacity - 1 and a terminator", input);
  }
  fuzz::Check(soil::FileNameWithoutPath(std::string_view(source)) == tail,
              "the string form of FileNameWithoutPath agrees", input);

  CheckStem(source, input);
  CheckStem(tail, input);
  fuzz::Check(soil::FileBaseLabel(source) == soil::FileNameWithoutExtension(tail), "the label is the stem of the tail",
              input);
  return 0;
}
