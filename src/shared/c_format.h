// printf-style formatting that always uses the C locale for numbers, whatever
// the process locale is: a full stop as decimal point and no digit grouping.
#pragma once

#include <string>

namespace soil {

// Like snprintf into a string of any length, but formatted under the "C"
// locale of the calling thread only (the process locale is left alone).
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends value as "%<width>.<precision>f" writes it in the C locale, byte
// for byte: rounded to the nearest of the decimals (an exact half to the even
// last digit), a minus sign for every value with the sign bit (-0.00 for
// -0.001 and for -0.0), right-aligned with blanks in at least width
// characters; nan and inf as printf gives them. precision 0..9; for values
// of magnitude 2^53 and above, and for non-finite ones, it is snprintf's own
// text. Many numbers cost a fraction of what as many CFormat calls take.
void AppendFixed(std::string& out, double value, int width, int precision);

}  // namespace soil
