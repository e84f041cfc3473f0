// Writing an output file as a whole: the text goes to a temporary file in
// the same folder, which replaces the chosen file only when everything has
// been written. On failure nothing is left behind and the user is told
// what could not be written and why.
#pragma once

#include <string>

namespace suite {

// Returns true when the file has been written; otherwise shows the error
// box naming the file and the reason and returns false.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace suite
