// The six parameters of the moving-load program, their limits and the one
// rule by which a typed text becomes a value: parsed in the C conventions
// (soil::ParseReal: a text that does not begin with a number, "nan" and
// "inf" included, reads as 0; "1e400" reads as the largest double), then
// clamped silently to the field's range. The window's fields and every
// re-read of a field's text use this rule.
#pragma once

#include <string>
#include <string_view>

namespace dromvel {

enum class Field { Nu, Zeta, Vc, Xl, Zl, Factor };

// Lower and upper limits of each field (xl has none).
inline constexpr double kNuMin = 0.0, kNuMax = 0.499999;
inline constexpr double kZetaMin = 1e-6, kZetaMax = 1e6;
inline constexpr double kVcMin = 1e-6, kVcMax = 1e6;
inline constexpr double kZlMin = 1e-6;
inline constexpr double kFactorMin = 0.01, kFactorMax = 50.0;

// Parameters: Poisson's ratio nu, damping ratio zeta, v/c, (x - vt)/l, z/l and
// the scale factor of the figures.
struct Parameters {
  double nu = 0.0;
  double zeta = 0.01;
  double vc = 2.0;
  double xl = 0.1;
  double zl = 0.001;
  double factor = 1.0;
};

// v clamped to the field's range; a value that is not at least the lower
// limit (a NaN included) gives the lower limit; xl passes unchanged except
// that a NaN gives 0.
double ClampField(Field f, double v);

// The text parsed and clamped as the field does it.
double FieldValue(Field f, std::string_view text);

// The format a field's value is written back with: "%9.2f" for the factor,
// "%15.6f" for the others.
const char* FieldFormat(Field f);
std::string FieldText(Field f, double v);

// The three parameters a figure re-reads from the texts of the nu, zeta and
// v/c fields, parsed and clamped as the fields do it; the rest of p stays.
Parameters ReRead(Parameters p, std::string_view nu, std::string_view zeta, std::string_view vc);

}  // namespace dromvel
