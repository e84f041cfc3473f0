// Large-time approximations of the strip-load stresses: the elastostatic
// stress of the strip load plus the Rayleigh surface pulse that runs from the
// strip in the +x direction at the Rayleigh velocity.
//
// Arguments: x = x/a >= 0, z = z/a, t = cs t/a, nu, and the Rayleigh constants
// cRcs = cR/cs and poleFactor of soil::RayleighVelocityRatio and
// soil::RayleighPoleFactor for the same nu.  Stresses in units of q,
// compression negative.
#pragma once

namespace tavrel {

double IsoApproximation(double x, double z, double t, double nu, double cRcs, double poleFactor);
double SxxApproximation(double x, double z, double t, double nu, double cRcs, double poleFactor);
double SzzApproximation(double x, double z, double t, double nu, double cRcs, double poleFactor);
double SxzApproximation(double x, double z, double t, double nu, double cRcs, double poleFactor);

// The deviatoric stress of the three approximations above,
// sqrt(((Szz - Sxx) / 2)^2 + Sxz^2): what the deviatoric window shows.
double DeviatoricApproximation(double x, double z, double t, double nu, double cRcs, double poleFactor);

}  // namespace tavrel
