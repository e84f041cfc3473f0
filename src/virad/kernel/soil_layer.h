// A horizontal soil layer on rock whose surface moves as sin(omega t), with
// vertical shear waves and hysteretic damping (a viscous term 2 zeta/omega
// that dissipates the same energy per cycle at omega), loaded at its surface
// by the mass of an extra soil thickness D. Displacements are in units of the
// base amplitude. Two solutions: an explicit finite-difference scheme over 40
// elements started from rest, and the analytical steady state.
//
// Accuracy. Tested: steady state within 1e-9 (1 + |U|) of its closed form; the scheme within 0.015 of it.
#pragma once

#include <array>

namespace virad {

inline constexpr int kElements = 40;
inline constexpr int kNodes = kElements + 1;
inline constexpr int kProfilePoints = 101;  // depth fractions k/100

struct LayerParams {
  double period = 0.1;       // s
  double thickness = 20.0;   // H, m
  double velocity = 150.0;   // C, m/s
  double zeta = 0.1;         // damping ratio
  double surfaceLoad = 1.0;  // D, m of soil
  double Omega() const;
};

// The three limits of the explicit step: one degree of phase, the wave
// crossing of one element, and the diffusion limit of the damping term.
struct StepLimits {
  double phase, wave, damping;
};
StepLimits TimeStepLimits(const LayerParams& p);
// The smallest of the three limits.
double BasicTimeStep(const LayerParams& p);
// The time step used: the basic step, held within the stability bound of the
// scheme, dt C^2 (dt + 4 zeta/omega) / dz^2 <= 1 (the largest eigenvalue of
// the discrete second derivative is 4/dz^2).
double TimeStep(const LayerParams& p);
// The left side of the stability bound for a step dt.
double StabilityMeasure(const LayerParams& p, double dt);

// Constants of the steady state.
struct SteadyConstants {
  double q, K, phi, a, b, d;
};
SteadyConstants SteadyConstantsOf(const LayerParams& p);

class SoilLayer {
 public:
  // Rest in the whole layer and the steady state solved for p.
  void Restart(const LayerParams& p);
  // One explicit step at the time t; sets timeStep and elementLength.
  void Step(const LayerParams& p, double t);

  // Steady state at the depth fraction f (0 surface, 1 base):
  // u = P cos(omega t) + Q sin(omega t).
  double P(double f) const;
  double Q(double f) const;
  // P and Q at f = k/100, tabulated at the restart.
  double TabulatedP(int k) const { return profileP_[k]; }
  double TabulatedQ(int k) const { return profileQ_[k]; }
  // The steady displacement at f = k/100 for k = 0..100 at the time t.
  void Profile(double t, double* u) const;

  std::array<double, kNodes> nodeU{}, nodeV{}, elementS{};
  // x1..x4 of the steady profile P = x1 e^{fa} cos fb + ... (x1, x2 may
  // underflow when a is large; the profile uses the scaled set).
  std::array<double, 4> steadyCoef{};
  double timeStep = 0, elementLength = 0;

 private:
  // x1 e^a, x2 e^a, x3, x4: every exponential of the profile then has an
  // argument that is not positive.
  std::array<double, 4> scaled_{};
  double a_ = 0, b_ = 0, omega_ = 1;
  std::array<double, kProfilePoints> profileP_{}, profileQ_{};
};

// Solves a 4 x 4 system by elimination with partial pivoting; returns false
// when a pivot is zero.
bool Solve4(std::array<std::array<double, 4>, 4> m, std::array<double, 4> r, std::array<double, 4>& x);

}  // namespace virad
