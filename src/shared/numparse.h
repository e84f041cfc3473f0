// Reading numbers typed into parameter fields, in the C conventions whatever
// the user's regional settings: the decimal separator is the full stop.
#pragma once

#include <string_view>

namespace soil {

// Leading blanks, an optional sign, digits with an optional full stop and
// fraction, an optional exponent; the rest of the text is ignored. Text that
// does not begin with a number gives 0. No "inf", "nan" or hexadecimal forms.
// A magnitude beyond the range of doubles gives the largest finite double of
// that sign, so that the result is always finite.
double ParseReal(std::string_view text);

// Leading blanks, an optional sign and decimal digits; the rest (a full stop
// or an exponent included) is ignored; no digits give 0. Saturates at the
// range of int.
int ParseWhole(std::string_view text);

}  // namespace soil
