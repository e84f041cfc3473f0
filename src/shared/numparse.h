// Reading numbers typed into parameter fields, in the C conventions whatever
// the user's regional settings: the decimal separator is the full stop.
#pragma once

#include <string_view>

namespace soil {

// Leading blanks, an optional sign, digits with an optional full stop and
// fraction, an optional exponent; the rest of the text is ignored. Text that
// does not begin with a number gives 0. No "inf", "nan" or hexadecimal forms.
// The result is always finite: a magnitude above the largest double gives the
// largest double of that sign, one below the smallest subnormal gives zero of
// that sign. Which of the two applies follows from the decimal exponent of the
// first significant digit, so "0.000...1e5" with many zeros is tiny and
// "1000...0e-1" with many zeros is huge.
double ParseReal(std::string_view text);

// Leading blanks, an optional sign and decimal digits; the rest (a full stop
// or an exponent included) is ignored; no digits give 0. Saturates at the
// range of int.
int ParseWhole(std::string_view text);

}  // namespace soil
