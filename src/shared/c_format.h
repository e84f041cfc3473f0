// printf-style formatting that always uses the C locale for numbers, whatever
// the process locale is: a full stop as decimal point and no digit grouping.
#pragma once

#include <string>

namespace soil {

// Like snprintf into a string of any length, but formatted under the "C"
// locale of the calling thread only (the process locale is left alone).
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace soil
