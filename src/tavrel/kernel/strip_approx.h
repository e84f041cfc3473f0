// Large-time approximations of the strip-load stresses: the elastostatic
// stress of the strip load plus the Rayleigh surface pulse that runs from the
// strip in the +x direction at the Rayleigh velocity.
//
// Arguments: x = x/a >= 0, z = z/a, t = cs t/a and the medium.  Stresses in
// units of q, compression negative.
#pragma once

namespace tavrel {

// (atan2(x + b, z) - atan2(x - b, z)) / pi: the angle, over pi, under which the
// surface segment -b < x' < b is seen from (x, z).
double StripAngle(double x, double b, double z);

// Poisson's ratio and its Rayleigh constants cRcs = cR/cs and poleFactor,
// soil::RayleighVelocityRatio(nu) and soil::RayleighPoleFactor(nu).
struct RayleighMedium {
  double nu = 0.0, cRcs = 0.0, poleFactor = 0.0;
};

double IsoApproximation(double x, double z, double t, const RayleighMedium& medium);
double SxxApproximation(double x, double z, double t, const RayleighMedium& medium);
double SzzApproximation(double x, double z, double t, const RayleighMedium& medium);
double SxzApproximation(double x, double z, double t, const RayleighMedium& medium);

// The deviatoric stress of the three approximations above,
// sqrt(((Szz - Sxx) / 2)^2 + Sxz^2): what the deviatoric window shows.
double DeviatoricApproximation(double x, double z, double t, const RayleighMedium& medium);

}  // namespace tavrel
