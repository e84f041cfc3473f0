/*
 * Writes the text in one piece through WriteWholeFile; on any returned failure it shows an error
 * box naming the path and returns false.
 */
#include "output_file.h"

#include "file_writer.h"
#include "forms.h"

namespace suite {

bool WriteTextFile(const std::string& path, const std::string& text) {
  const std::optional<classlib::WriteFailure> failure = classlib::WriteWholeFile(path, text);
  if (!failure) return true;
  classlib::ShowError(classlib::FileErrorText(path, *failure));
  return false;
}

}  // namespace suite
