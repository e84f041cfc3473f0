// Bessel functions of the first and second kind, orders 0 and 1, of a real
// argument: the polynomial approximations of the Handbook of Mathematical
// Functions (9.4.1 to 9.4.6), split at an argument of 3. Each is a short,
// fixed polynomial evaluation with an error of about 1e-7 at most.
#pragma once

namespace soil {

// J0(x), even in x.
double BesselJ0(double x);
// Y0(|x|); x = 0 gives the floating-point result of ln 0.
double BesselY0(double x);
// J1(x), odd in x.
double BesselJ1(double x);
// Y1(|x|) with the sign of x; x = 0 gives the result of a division by zero.
double BesselY1(double x);

// The four at once for one positive argument (the values of the functions
// above, computed once from the shared polynomials).
struct BesselValues {
  double j0, j1, y0, y1;
};
BesselValues BesselAll(double x);

}  // namespace soil
