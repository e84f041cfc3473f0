/*
 * Turns a field's typed text into a clamped value and a value back into text: FieldValue parses
 * with soil::ParseReal and passes the result through ClampField, and ReRead applies that same path
 * to nu, zeta and v/c while the other members of p stay.
 */
#include "parameters.h"

#include <cmath>

#include "c_format.h"
#include "numparse.h"

namespace dromvel {

namespace {
// Not at least lo (a NaN included) gives lo; above hi gives hi.
double Clamp(double v, double lo, double hi) {
  // A NaN fails this comparison, so it also gives lo.
  if (!(v >= lo)) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

double ClampField(Field f, double v) {
  switch (f) {
    case Field::Nu:
      return Clamp(v, kNuMin, kNuMax);
    case Field::Zeta:
      return Clamp(v, kZetaMin, kZetaMax);
    case Field::Vc:
      return Clamp(v, kVcMin, kVcMax);
    case Field::Xl:
      // xl has no range, so only a NaN is replaced.
      return std::isnan(v) ? 0.0 : v;
    case Field::Zl:
      // Only the lower limit applies to z/l; an infinite value passes unchanged.
      return Clamp(v, kZlMin, HUGE_VAL);
    case Field::Factor:
      return Clamp(v, kFactorMin, kFactorMax);
  }
  // Reached only for a value outside the six enumerators, which is returned unclamped.
  return v;
}

double FieldValue(Field f, std::string_view text) { return ClampField(f, soil::ParseReal(text)); }

const char* FieldFormat(Field f) { return f == Field::Factor ? "%9.2f" : "%15.6f"; }

std::string FieldText(Field f, double v) {
  // The same two formats FieldFormat returns.
  return f == Field::Factor ? soil::CFormat("%9.2f", v) : soil::CFormat("%15.6f", v);
}

Parameters ReRead(Parameters p, std::string_view nu, std::string_view zeta, std::string_view vc) {
  p.nu = FieldValue(Field::Nu, nu);
  p.zeta = FieldValue(Field::Zeta, zeta);
  p.vc = FieldValue(Field::Vc, vc);
  return p;
}

}  // namespace dromvel
