// Stresses in a homogeneous elastic half plane (plane strain) under a vertical
// line load F that is applied suddenly at t = 0 on the surface and then held.
//
// Every quantity is dimensionless: xi = x/z (lateral distance over the depth of
// the point, xi >= 0), tau = cs t/z (cs the shear wave velocity), nu Poisson's
// ratio in 0 .. 0.5. The vertical, horizontal and shear stresses are scaled as
// sigma pi z/(2F), the isotropic stress (sxx + szz)/2 as sigma pi z/F, and the
// deviatoric parts of the approximation as tau pi z/(2F). Compression is
// negative.
//
// All functions are pure, allocate nothing and never fail; for 0 <= nu <= 0.5
// and xi >= 0 they return finite values. At the wave fronts the exact stresses
// are singular: on a grid that happens to hit a front almost exactly they are
// large (1e6 and more) but finite.
//
// Accuracy. Tested: within 1e-5 of reference values in the head-wave window and of Flamant's stresses at large tau.
#pragma once

#include <span>

namespace kestrun {

// The five stresses a window shows: vertical normal, horizontal normal, shear,
// isotropic and deviatoric (maximum shear) stress.
enum class Component { Szz, Sxx, Sxz, S, T };

// Exact solution (transforms inverted by De Hoop's method): the sum of a
// compression-wave, a shear-wave and a head-wave term, each zero before its
// arrival.
double SzzExact(double xi, double tau, double nu);
double SxxExact(double xi, double tau, double nu);
double SxzExact(double xi, double tau, double nu);
// Isotropic stress; equals SxxExact + SzzExact up to rounding.
double IsoExact(double xi, double tau, double nu);
// Maximum shear stress (tau pi z/(2F)), the radius of Mohr's circle:
// sqrt(d^2 + sxz^2) with d = (sxx - szz)/2.
double MaxShearExact(double xi, double tau, double nu);

// The three components at once, sharing the work of the wave terms; each
// member is bit-identical to the corresponding single function.
struct PlaneStress {
  double szz = 0.0, sxx = 0.0, sxz = 0.0;
};
PlaneStress PlaneStressExact(double xi, double tau, double nu);

// Static (Flamant) stresses, reached for large tau.
double SzzStatic(double xi);
double SxxStatic(double xi);
double SxzStatic(double xi);
double IsoStatic(double xi);
double DevStatic(double xi);  // maximum shear stress, tau pi z/(2F)

// The medium of the large-time approximations: Poisson's ratio and its
// Rayleigh constants cRcs = cR/cs and poleFactor, soil::RayleighVelocityRatio(nu)
// and soil::RayleighPoleFactor(nu); the caller keeps them consistent with nu.
struct RayleighMedium {
  double nu = 0.0, cRcs = 0.0, poleFactor = 0.0;
};

// Large-time approximations: the static stress plus the pulses of the
// Rayleigh wave centred on xi = tau cR/cs.
double SzzApproximation(double xi, double tau, const RayleighMedium& medium);
double SxxApproximation(double xi, double tau, const RayleighMedium& medium);
double SxzApproximation(double xi, double tau, const RayleighMedium& medium);
double IsoApproximation(double xi, double tau, const RayleighMedium& medium);
// Maximum shear stress of the approximation: the radius of Mohr's circle of
// the pulses alone plus DevStatic(xi).
double MaxShearApproximation(double xi, double tau, const RayleighMedium& medium);

// One frame's worth: the stress a window shows at every abscissa xi[i], one
// time tau, into out[i] (for the first min(xi.size(), out.size()) values).
// Every value is bit-identical to the single function: SzzExact, SxxExact,
// SxzExact, IsoExact, MaxShearExact, and the approximations in the same order.
// The constants of nu (and of the Rayleigh wave) are set up once per row.
void ExactRow(Component c, std::span<const double> xi, double tau, double nu, std::span<double> out);
void ApproximationRow(Component c, std::span<const double> xi, double tau, const RayleighMedium& medium,
                      std::span<double> out);

}  // namespace kestrun
