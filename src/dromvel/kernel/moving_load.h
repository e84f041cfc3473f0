// Steady-state response of an elastic half plane z > 0 with hysteretic
// damping (complex shear modulus mu (1 + 2 i zeta)) to a vertical point load P
// moving with velocity v along the surface z = 0, seen in the frame that moves
// with the load. Lengths are in units of the reference length l, velocities in
// units of the shear wave velocity c; w is in units of P/mu, Szz in units of
// P/l. Free of Qt; every function is pure.
//
// With u = (v/c)^2 / (1 + 2 i zeta) the shear root is s = sqrt(1 - u) and the
// compression root p = sqrt(1 - u/k2), k2 = 2 (1 - nu) / (1 - 2 nu), both with
// non-negative real and imaginary parts. The displacement w is the difference
// of the vertical displacement at (x, z) and at (x + 1, z).
//
// For small u the Rayleigh function (1 + s^2)^2 - 4 s p, the differences of
// the two roots and of the two logarithms are formed from u directly (they
// vanish with u), so the results keep their relative accuracy down to
// v/c = 1e-6, where they approach the elastostatic solution (the plane-strain
// Flamant solution: w = [(1 - nu) ln(r1^2/r0^2) + z^2/r0^2 - z^2/r1^2]/(2 pi),
// r0^2 = x^2 + z^2, r1^2 = (x + 1)^2 + z^2; Szz = -2 z^3/(pi r0^4)). They are
// finite for 0 <= nu <= 0.499999, 1e-6 <= zeta, v/c <= 1e6, every finite x and
// every z >= 1e-6; points nearer the load than 2^-300 in both coordinates are
// taken in coordinates scaled by a power of two. The displacement at the
// surface z = 0 is the limit z -> 0+ (finite but at x = 0 and x = -1). About the Rayleigh velocity with little damping
// the solution is sensitive to the last bits of v/c and zeta like 1/zeta.
//
// Accuracy. Tested: within 1e-8 relative of a Fourier-transform solution, 5e-8 relative of this form in quad precision.
#pragma once

#include "complex_number.h"

namespace dromvel {

// The shear root s = sqrt(1 - a^2/(1 + 2 i zeta)), a = v/c.
double ShearRootRe(double a, double zeta);
double ShearRootIm(double a, double zeta);
// The compression root p = sqrt(1 - a^2/(k2 (1 + 2 i zeta))).
double PressureRootRe(double nu, double a, double zeta);
double PressureRootIm(double nu, double a, double zeta);
// R = (A + B) / (2 (A - B)) with A = conj((1 + s^2)^2), B = conj(4 s p).
double RayleighRatioRe(double nu, double a, double zeta);
double RayleighRatioIm(double nu, double a, double zeta);

// w mu / P at (x, z) (argument order nu, zeta, v/c, x, z).
double DisplacementW(double nu, double zeta, double vc, double x, double z);
// Szz l / P at (x, z).
double StressSzz(double nu, double zeta, double vc, double x, double z);

// The same solution with everything that depends on (nu, zeta, v/c) computed
// once: W and Szz return exactly what DisplacementW and StressSzz return.
class MovingLoad {
 public:
  MovingLoad(double nu, double zeta, double vc);
  double W(double x, double z) const;
  double Szz(double x, double z) const;
  // out[i] = W(x[i], z[i]) and Szz(x[i], z[i]), i = 0 .. n - 1, the same bits,
  // several points at once in vector lanes.
  void W(const double* x, const double* z, int n, double* out) const;
  void Szz(const double* x, const double* z, int n, double* out) const;
  // The same solution for max(|x|, z) <= 2^300 with the C library's log1p,
  // log and atan2 and the scaled complex quotient, each quotient formed
  // separately: W and Szz take these values where the polynomial forms over
  // the vector lanes (moving_load_lanes.h) do not cover the arguments (parts
  // beyond about 2^+-500); elsewhere the two agree to rounding.
  double WByLibrary(double x, double z) const;
  double SzzByLibrary(double x, double z) const;

  // Everything that depends on (nu, zeta, v/c) only.
  struct Coefficients {
    soil::Complex s, p;       // the roots
    soil::Complex dps;        // p - s, formed as (p - 1) - (s - 1) from u
    soil::Complex halfConjU;  // 0.5 conj(u)
    soil::Complex wFactor;    // 2 conj(p)(1 + 2 i zeta) / (-conj(F)) / ((1 + 4 zeta^2) pi)
    soil::Complex sFactor;    // i conj(R) / pi, R the Rayleigh ratio
  };
  const Coefficients& Factors() const { return k_; }

 private:
  Coefficients k_;
};

}  // namespace dromvel
