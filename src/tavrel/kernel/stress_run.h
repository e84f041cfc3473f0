// The time stepping of one stress window of the strip-load program: its own
// abscissae, time integrals (accumulators) and result arrays, and its own
// copy of the parameters, so that several windows can run at once.
#pragma once

#include <memory>
#include <vector>

#include "strip_approx.h"
#include "strip_component.h"

namespace tavrel {

// The parameters of a run. The program holds the values being edited; each
// window runs on its own copy, taken when it starts (Reset).
struct Params {
  double nu = 0.0;     // Poisson's ratio
  double za = 1.0;     // depth z/a of the line on which the stresses are shown
  double xmax = 50.0;  // half width of the plotted range of x/a (a whole number)
  double tmax = 40.0;  // last time cs*t/a of a run
  bool operator==(const Params&) const = default;
};

class StressRun {
 public:
  explicit StressRun(Component c, int npoints = 1000);
  ~StressRun();
  StressRun(StressRun&&) noexcept;
  StressRun& operator=(StressRun&&) noexcept;

  Component component() const { return component_; }
  int npoints() const { return npoints_; }

  // Activation: the run takes a copy of the parameters and the Rayleigh
  // constants of nu, xValues[i] = i * xmax / N and every time integral of this run
  // set to 0.  The result arrays keep the previous curve.
  void Reset(const Params& p);

  // One time step with the parameters of the latest Reset: integrates
  // [t0, t1] at every abscissa and writes exactValues and approxValues at
  // the end time t1, and finalApprox when t1 >= tmax (the last step of a
  // run).  Does not allocate (the work arrays are made at the first Reset).
  void StepTo(double t0, double t1);
  // The step [tau, tau + dtau].
  void Step(double tau, double dtau) { StepTo(tau, tau + dtau); }

  // The parameters the run started with and the Rayleigh constants of their nu.
  const Params& params() const { return params_; }
  const RayleighMedium& medium() const { return medium_; }

  const std::vector<double>& xValues() const { return x_; }
  const std::vector<double>& exactValues() const { return exact_; }
  const std::vector<double>& approxValues() const { return approx_; }
  const std::vector<double>& finalApprox() const { return final_; }

 private:
  struct State;
  void WriteResults(double c);

  Component component_;
  int npoints_;
  Params params_;
  RayleighMedium medium_;
  std::vector<double> x_, exact_, approx_, final_;
  std::unique_ptr<State> state_;
};

}  // namespace tavrel
