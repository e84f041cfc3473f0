/*
 * Path and name helpers on byte strings: TailStart finds where the part after the last '/' or '\'
 * begins, and StemLength measures a prefix up to the first full stop, capped at 24 bytes without
 * splitting a UTF-8 character. Both forms of FileNameWithoutPath and FileNameWithoutExtension
 * build on these two, and FileBaseLabel chains them. FileBaseName instead takes the text between
 * the last two full stops of the tail.
 */
#include "filenames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace soil {

std::string CurrentDirectory() {
  // Starts at 256 bytes and doubles while getcwd reports ERANGE; any other error, or a buffer past
  // 1u << 20 bytes, yields "/".
  std::vector<char> buffer(256);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "/";
    buffer.resize(buffer.size() * 2);
  }
}

namespace {
std::size_t TailStart(std::string_view source) {
  std::size_t start = 0;
  // The last separator wins, so "a/b\c" starts at c; with no separator start stays 0.
  for (std::size_t i = 0; i < source.size(); ++i)
    if (source[i] == '\\' || source[i] == '/') start = i + 1;
  return start;
}

// Number of bytes of source that FileNameWithoutExtension copies.
std::size_t StemLength(std::string_view source) {
  constexpr std::size_t kMax = 24;
  std::size_t n = 0;
  while (n < source.size() && source[n] != '.' && n < kMax) ++n;
  // A UTF-8 character has at most three continuation bytes: when the limit
  // falls inside one, cut before its lead byte. A longer run of continuation
  // bytes is no UTF-8, and the cut stays at the limit.
  auto continuation = [&](std::size_t k) { return (static_cast<unsigned char>(source[k]) & 0xC0) == 0x80; };
  // A character can straddle the cut only when exactly 24 bytes were taken and more follow.
  if (n == kMax && n < source.size()) {
    // Walks back from n to at most n - 3; for example, a three-byte character at bytes 22 to 24
    // puts the cut at 22, since bytes 24 and 23 are continuation bytes.
    for (std::size_t k = n; k + 3 >= n && k > 0; --k) {
      if (!continuation(k)) return k;
    }
  }
  return n;
}
}  // namespace

int FileNameWithoutPath(char* dest, std::size_t capacity, const char* source) {
  std::string_view s(source);
  std::size_t start = TailStart(s);
  if (capacity > 0) {
    // capacity - 1 leaves room for the terminator; a longer tail is truncated.
    std::size_t n = std::min(s.size() - start, capacity - 1);
    std::memcpy(dest, source + start, n);
    dest[n] = '\0';
  }
  return static_cast<int>(start);
}

std::string FileNameWithoutPath(std::string_view source) { return std::string(source.substr(TailStart(source))); }

void FileNameWithoutExtension(char* dest, const char* source) {
  std::string_view s(source);
  std::size_t n = StemLength(s);
  std::memcpy(dest, source, n);
  dest[n] = '\0';
}

std::string FileNameWithoutExtension(std::string_view source) {
  return std::string(source.substr(0, StemLength(source)));
}

std::string FileBaseLabel(std::string_view path) { return FileNameWithoutExtension(FileNameWithoutPath(path)); }

std::string FileBaseName(std::string_view path) {
  const std::string_view name = path.substr(TailStart(path));
  const std::size_t last = name.rfind('.');
  if (last == std::string_view::npos) return std::string(name);
  // When the last full stop is the first character, the search before it is skipped; ".tex" then
  // gives an empty name.
  const std::size_t before = last == 0 ? std::string_view::npos : name.rfind('.', last - 1);
  const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
  // For "run.2.tex": last = 5, before = 3, start = 4, giving "2".
  return std::string(name.substr(start, last - start));
}

}  // namespace soil
