// Edge responses of an elastic half plane to a sudden uniform strip load.
//
// The stresses under a strip load q on -a < x < a are differences of the
// responses of its two edges.  For one edge, x is the horizontal distance of
// the point from the edge and z its depth (both in units of a), t the time in
// units of a/cs and nu Poisson's ratio.  Each wave (P, S, head wave) gives an
// impulse response in closed form (Cagniard-de Hoop); the programs integrate
// it in time step by step, after subtracting its value at the wave front,
// and add that frozen value back through a closed-form end term.
//
// All functions are pure.  The stepping rules take their sub-step width from
// 0.1 z: the program always passes its depth z/a as z.
//
// Accuracy. Tested: within 3e-5 of a converged time quadrature at z/a = 1, 3e-3 of the static strip stresses at t = 40.
#pragma once

#include "complex_number.h"

namespace tavrel {

// The complex numbers of the wave paths (principal square root soil::Sqrt).
using Complex = soil::Complex;

// C^2 + 4 p^2 sqrt(eta2 - p^2) sqrt(1 - p^2), C = 1 - 2 p^2: the Rayleigh
// function on the path point p (eta2 = (cs/cp)^2).
Complex RayleighDenominator(Complex p, double eta2);

// Number of panels of width at most h that cover a step exactly (at least 1).
// A quotient within 1e-9 of a whole number counts as that number, so that the
// rounding of the step times does not add a sliver panel.
int PanelCount(double step, double h);

// ---- Isotropic stress (P wave only) ----
double IsoImpulseP(double x, double z, double t, double nu);
double IsoIntegrandP(double x, double z, double t, double nu);
double IsoSimpsonStepP(double x, double z, double t0, double t1, double nu);
double IsoEndTermP(double x, double z, double t, double nu);
double IsoJumpTerm(double x, double z, double t, double nu);

// ---- Horizontal normal stress ----
double SxxImpulseP(double x, double z, double t, double nu);
double SxxIntegrandP(double x, double z, double t, double nu);
double SxxSimpsonStepP(double x, double z, double t0, double t1, double nu);
double SxxEndTermP(double x, double z, double t, double nu);
double SxxJumpTerm(double x, double z, double t, double nu);
double SxxImpulseS(double x, double z, double t, double nu);
double SxxIntegrandS(double x, double z, double t, double nu);
double SxxSimpsonStepS(double x, double z, double t0, double t1, double nu);
double SxxEndTermS(double x, double z, double t, double nu);
double SxxHeadWaveKernel(double x, double z, double t, double nu);
double SxxHeadWaveStep(double x, double z, double t0, double t1, double nu);

// ---- Vertical normal stress ----
double SzzImpulseP(double x, double z, double t, double nu);
double SzzIntegrandP(double x, double z, double t, double nu);
double SzzSimpsonStepP(double x, double z, double t0, double t1, double nu);
double SzzEndTermP(double x, double z, double t, double nu);
double SzzJumpTerm(double x, double z, double t, double nu);
double SzzImpulseS(double x, double z, double t, double nu);
double SzzIntegrandS(double x, double z, double t, double nu);
double SzzSimpsonStepS(double x, double z, double t0, double t1, double nu);
double SzzEndTermS(double x, double z, double t, double nu);
double SzzHeadWaveKernel(double x, double z, double t, double nu);
double SzzHeadWaveStep(double x, double z, double t0, double t1, double nu);

// ---- Shear stress (even in x; no jump term) ----
double SxzImpulseP(double x, double z, double t, double nu);
double SxzIntegrandP(double x, double z, double t, double nu);
double SxzSimpsonStepP(double x, double z, double t0, double t1, double nu);
double SxzEndTermP(double x, double z, double t, double nu);
double SxzImpulseS(double x, double z, double t, double nu);
double SxzIntegrandS(double x, double z, double t, double nu);
double SxzSimpsonStepS(double x, double z, double t0, double t1, double nu);
double SxzEndTermS(double x, double z, double t, double nu);
double SxzHeadWaveKernel(double x, double z, double t, double nu);
double SxzHeadWaveStep(double x, double z, double t0, double t1, double nu);

}  // namespace tavrel
