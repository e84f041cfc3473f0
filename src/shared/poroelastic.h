// Constants of a linear poroelastic soil (solid skeleton, compressible pore
// fluid, Biot coefficient, tortuosity): bulk density, compressibilities, the
// storage coefficient and the compressional wave velocities.
//
// Units as the column programs enter them: densities in kg/m^3,
// compressibilities in m^2/MN (converted here to m^2/N by 1e-6), velocities
// in m/s.
#pragma once

#include <optional>

namespace soil {

// The acceleration of gravity (m/s^2): a permeability k in m/s gives the drag
// n g / k between fluid and solid.
inline constexpr double kGravity = 10.0;

struct PoroelasticSoil {
  double rhoS = 2650.0;     // density of the solids
  double rhoF = 1000.0;     // density of the fluid
  double n = 0.4;           // porosity
  double alpha = 1.0;       // Biot coefficient
  double a = 0.0;           // tortuosity
  double mvPrime = 0.0002;  // confined compressibility of the skeleton (m^2/MN)
  double cf = 0.0005;       // compressibility of the fluid (m^2/MN)
  double cs = 0.0;          // compressibility of the particles (m^2/MN)
};

struct PoroelasticConstants {
  double rho = 0.0;   // n rhoF + (1 - n) rhoS, the bulk density
  double rs = 0.0;    // rhoS / rho
  double rf = 0.0;    // rhoF / rho
  double mv = 0.0;    // 1e-6 mvPrime (m^2/N)
  double S = 0.0;     // (n cf + (alpha - n) cs) 1e-6, the storage coefficient (m^2/N)
  double cDry = 0.0;  // sqrt(1 / (mv rho)): the dry wave
  double cUnd = 0.0;  // sqrt((1/mv + alpha^2/S) / rho): the undrained wave
  // sqrt(n (1 - alpha + S/mv) / (S rhoF (alpha - n + a + (1 + a) S/mv))): the
  // second wave; empty when the radicand is negative or not finite (the
  // window then shows "-").
  std::optional<double> c2;
};

// rho, rs, rf, mv, S and the three velocities. The velocities are finite when
// mvPrime > 0, S > 0 and rho > 0 (a set without them has no wave solution).
PoroelasticConstants ComputePoroelasticConstants(const PoroelasticSoil& soil);

// The fastest compressional wave speed of the soil: the larger of c_und, c_2
// and the faster of the two undamped (zero-drag) Biot waves, c_dry/sqrt(z_min)
// with z_min the smaller root of n z^2 + B0 z + C0 = 0,
//   B0 = -((alpha - n)^2 + alpha^2 a) rf - n (1 - n) rs - (1 + a) rf s,
//   C0 = ((1 - n) rs + a) rf s,         s = S / mv,
// (1 - n) rs formed as 1 - n rf. An explicit scheme whose step holds
// c dt <= dx for this speed stays within its characteristic cone.
// 2241.6886 m/s for the default soil; the same preconditions as above.
double FastestWaveSpeed(const PoroelasticSoil& soil);

}  // namespace soil
