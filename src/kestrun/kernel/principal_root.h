// The principal complex square root of soil::Sqrt, arg in (-pi/2, pi/2], with
// selections in place of branches so that the points of a row can share
// vector lanes: t = sqrt((|w| + |re|)/2), the root (t, im/(2t)) for re >= 0,
// otherwise (|im|/(2t), t with the sign of im), and 0 for w = 0. The same
// value as soil::Sqrt bit for bit, the side of the cut on the negative real
// axis included.
#pragma once

#include <cmath>

#include "complex_number.h"

namespace kestrun {

[[gnu::always_inline]] inline soil::Complex PrincipalRoot(soil::Complex w) {
  const double m = std::sqrt(w.re * w.re + w.im * w.im);
  const double t = std::sqrt(0.5 * (m + std::fabs(w.re)));
  const double q = w.im / (2.0 * t);
  const bool right = w.re >= 0.0;
  const bool zero = m == 0.0;
  const double re = right ? t : std::fabs(q);
  const double im = right ? q : std::copysign(t, w.im);
  return {zero ? 0.0 : re, zero ? 0.0 : im};
}

}  // namespace kestrun
