// The argument of a complex number folded into [0, pi), as the wave kernels
// use it to pick the root with non-negative real and imaginary parts.
#pragma once

namespace soil {

// The argument of x + iy modulo pi, in [0, pi). When |x| is below 1e-6 |y|
// the quotient y/x is not formed: the angle is then pi/2 - x/y (its
// expansion to first order), taken as -pi/2 - x/y below the real axis.
// For y > 0 this is the principal argument; a negative real number (y = 0,
// x < 0) gives 0, not pi. (0, 0) gives a NaN (atan(0/0)).
double AngleZeroToPi(double y, double x);

}  // namespace soil
