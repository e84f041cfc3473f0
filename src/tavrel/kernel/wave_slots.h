// The component slots of the edge responses and the offsets at the wave
// fronts, shared by the single-edge and the many-edge forms.
#pragma once

#include <cmath>

#include "rayleigh.h"

namespace tavrel::detail {

// Component slots of the value arrays.
enum Slot { kIso = 0, kXX = 1, kZZ = 2, kXZ = 3, kSlots = 4 };
inline constexpr unsigned Bit(Slot s) { return 1u << s; }

// Every wave's integrand subtracts the impulse response frozen 1e-6 after
// the wave front, where the factor 1 / sqrt(t^2 - front^2) is singular, and
// its end term adds back that same frozen value times the closed-form
// integral of the factor.  The end terms hold the edge distance |x| at 1e-12
// at least (1e-6 for the isotropic stress), which changes nothing but the
// edge itself, x = 0.
inline const double kIntegrandOffset = 1e-6;
inline const double kIntegrandThreshold = 1e-6 * 1e-6;
inline const double kIsoEndOffset = 0.001 * 0.001;
inline const double kEndHold = 1e-6 * 1e-6;

// The medium: eta2 = (cs/cp)^2, eta = cs/cp and sqrt(1 - eta2), the cosine
// of the critical angle.
struct Medium {
  double eta2, eta, cosCritical;
};
inline Medium MediumOf(double nu) {
  const double eta2 = soil::Eta2(nu);
  return {eta2, std::sqrt(eta2), std::sqrt(1.0 - eta2)};
}

}  // namespace tavrel::detail
