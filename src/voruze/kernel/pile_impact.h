// The axial stress wave in a pile with two free ends after a constant force
// on its top for a given duration: an explicit finite-difference scheme over
// n elements whose time step is the travel time of the wave through one
// element (so a block of stress travels one node per step without
// dispersion). Stress in units of the applied stress; node 0 is the top,
// node n the bottom. Free of Qt.
//
// Accuracy. Tested: within 1e-12 of the exact block travelling one node per step; momentum = impulse to 1e-12.
#pragma once

#include <vector>

namespace voruze {

// The parameter rows of the grid, in row order, with their defaults. Every
// row refuses negatives; L, rho and E must be positive; rows 5 and 6 are
// stored through ElementsFromEntry and StepsFromEntry.
struct Params {
  double L = 20.0;      // row 1 "Length of pile (m)"
  double rho = 2500.0;  // row 2 "Density (kg/m³)"
  double E = 20.0;      // row 3 "Elasticity (GN/m²)"
  double Td = 1.0;      // row 4 "Duration of impact (ms)"
  int elements = 500;   // row 5 "Number of elements"
  int steps = 1000;     // row 6 "Number of time steps"
};

inline constexpr int kMinElements = 10;
inline constexpr int kMaxElements = 1000;
inline constexpr int kMinSteps = 10;
inline constexpr int kMaxSteps = 2147483646;     // 2^31 - 2: the step counter runs to steps + 1
inline constexpr int kNodes = kMaxElements + 1;  // the fields hold 1001 nodes

// An entry of row 5 or 6 brought into range in double before it becomes an
// int: truncated toward zero, then clamped to 10..1000 (elements) or
// 10..2^31 - 2 (steps); a value that is not a number gives the lower bound.
int ElementsFromEntry(double value);
int StepsFromEntry(double value);

struct Derived {
  double Eprime = 0.0;   // E 1e9 (N/m^2)
  double c = 0.0;        // sqrt(E' / rho), 2828.427 m/s at the defaults
  double TdPrime = 0.0;  // 0.001 Td (s)
  double dx = 0.0;       // L / n, 0.04 m at the defaults
  double dt = 0.0;       // dx / c, 1.4142136e-5 s at the defaults
};
Derived Derive(const Params& p);

// A parameter set has a finite result when every derived quantity and the
// stress factor dt E'/(rho c dx) of a step are finite and positive
// ("No solution for these parameters" otherwise).
bool HasFiniteResult(const Params& p);

// One run of the pile: Start, then one Tick per timer tick.
//   Start(): all fields 0, t = 0, counter 0, then one step (not counted, t
//            kept);
//   Tick():  when Ended() nothing; else one step, t += dt, counter + 1;
//   Ended(): counter > steps, the state in which the save buttons show.
// A run thus makes steps + 1 counted steps after the Start step; the first
// two both use t = 0. The top is loaded (sigma[0] = 1) while t <= Td'.
class PileRun {
 public:
  // The counts are held within 10..1000 elements and 10..2^31 - 2 steps.
  explicit PileRun(const Params& p = Params());

  const Params& Parameters() const { return params_; }
  const Derived& Constants() const { return derived_; }

  void Start();
  void Tick();
  bool Ended() const { return counter_ > params_.steps; }

  // One time step at the current time; t is not advanced.
  void Step();

  int Elements() const { return params_.elements; }
  int Counter() const { return counter_; }     // counted steps of this run
  double Time() const { return t_; }           // time of the next step (s)
  int LoadedSteps() const { return loaded_; }  // steps with the top loaded since Start
  // Stress, velocity and displacement at nodes 0..n (n + 1 values each).
  const std::vector<double>& Stress() const { return sigma_; }
  const std::vector<double>& Velocity() const { return v_; }
  const std::vector<double>& Displacement() const { return u_; }

 private:
  Params params_;
  Derived derived_;
  double velocityFactor_ = 0.0;  // 1 / (rho c)
  double stressFactor_ = 0.0;    // E' / dx
  std::vector<double> sigma_, v_, u_;
  double t_ = 0.0;
  int counter_ = 0;
  int loaded_ = 0;
};

}  // namespace voruze
