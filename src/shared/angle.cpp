/*
 * Uses atan(y/x) unless |x| is tiny against |y|, else a first-order expansion about ±pi/2;
 * negative angles gain pi.
 */
#include "angle.h"

#include <cmath>

#include "pi.h"

namespace soil {

double AngleZeroToPi(double y, double x) {
  double angle;
  if (1e6 * std::fabs(x) >= std::fabs(y)) {
    angle = std::atan(y / x);
  } else if (1e6 * x >= y) {
    angle = -0.5 * kPi - x / y;
  } else {
    angle = 0.5 * kPi - x / y;
  }
  if (angle < 0.0) angle += kPi;
  return angle;
}

}  // namespace soil
