// Writing a file as a whole: the bytes go to a temporary file in the same
// folder, which takes the place of the chosen file only when every byte has
// reached the disk. On failure the temporary file is removed, the chosen
// file is as it was (absent, or the old one intact) and the caller learns
// which step failed and the reason the system gave.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace classlib {

struct WriteFailure {
  std::string what;    // "Cannot create file" or "Cannot write file"
  std::string reason;  // the system's words, e.g. "No space left on device"
};

// Empty when the file has been written completely.
std::optional<WriteFailure> WriteWholeFile(const std::string& path, std::string_view bytes);

// The error box's text for a file that has not been written, the same for
// every output: the step that failed, the file in double quotes, a colon,
// the reason, and a line saying the file has not been saved.
//   Cannot write file "a.tex": No space left on device
//   The file has not been saved.
std::string FileErrorText(const std::string& path, const WriteFailure& failure);

// A test seam between the writer and the system. `write` is asked before
// each write of `length` bytes at `offset` and answers how many of them the
// system takes: all of them, fewer (a short write), or none with an error
// number (ENOSPC for a full disk). `commit` is asked before the written
// file replaces the chosen one: 0 lets the commit go on, an error number
// makes it fail with that reason. Unset functions leave the system alone.
struct WriteSeam {
  struct Step {
    long long taken;
    int error;
  };
  std::function<Step(long long offset, long long length)> write;
  std::function<int()> commit;
};
void SetWriteSeam(WriteSeam seam);

}  // namespace classlib
