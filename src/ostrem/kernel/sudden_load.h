// Vertical surface displacement of an elastic half space at distance r from
// a vertical point force P applied suddenly at time zero and then held
// constant, in the dimensionless form w mu r / P (positive downwards) as a
// function of tau = cs t / r, by quadrature over an angle.
//
// Accuracy. Tested: within 1e-9 of Pekeris' closed form before the Rayleigh wave, 2e-8 of (1 - nu)/(2 pi) after it.
#pragma once

#include <vector>

namespace ostrem {

// The constants of one Poisson's ratio, computed once; the call evaluates a
// time. Pure: no shared state, no allocation.
class SuddenLoad {
 public:
  explicit SuddenLoad(double nu);
  double operator()(double tau) const;

  double Nu() const { return nu_; }
  double Eta2() const { return eta2_; }             // (cs/cp)^2
  double CompressionArrival() const { return l_; }  // sqrt(eta2)
  double RayleighArrival() const { return h_; }     // cs/cR

 private:
  double nu_, eta2_, l_, h_;
};

// w mu r / P for Poisson's ratio nu (0.0001 .. 0.5) at tau = cs t / r
// (0 < tau <= 2). Zero until the compression wave arrives at tau =
// sqrt(eta2); before the Rayleigh arrival h = cs/cR the time is held at
// least 0.001 below it; past it the integrals are principal values about
// the Rayleigh pole, which equal the static value (1 - nu)/(2 pi) there.
double SuddenLoadDisplacement(double nu, double tau);

// The static value (1 - nu) / (2 pi) the displacement tends to.
double StaticDisplacement(double nu);

struct CurvePoint {
  double tau, w;
};

// The figure's curve: count points at tau = step, 2 step, ... (tau summed
// step by step), each value held within -0.5 .. 0.5.
std::vector<CurvePoint> ClippedCurve(double nu, int count, double step);

}  // namespace ostrem
