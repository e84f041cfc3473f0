// One animation frame of a line-load stress window: the exact stress and its
// large-time approximation along the line at depth z, for 0 <= x/z <= xmax
// (the figures mirror this half), at one dimensionless time tau = cs t/z.
//
// A FrameRun holds the abscissae, the two result arrays and the parameters of
// one window, copied when the run is reset; the window keeps its own time
// (tau, dtau, whether it runs) and asks for the frame at that time.
// Nothing is carried from one frame to the next: every frame is evaluated
// afresh from the closed forms.
#pragma once

#include <vector>

#include "line_load.h"

namespace kestrun {

// The parameters of a run. The program holds the values being edited; each
// window runs on its own copy, taken when it starts.
struct Params {
  double nu = 0.0;     // Poisson's ratio, 0 .. 0.5
  double xmax = 50.0;  // half width of the plotted range of x/z
  double tmax = 40.0;  // last dimensionless time of a run
  bool operator==(const Params&) const = default;
};

class FrameRun {
 public:
  // The time step a window starts with.
  static constexpr double kDefaultDtau = 0.1;

  // The arrays hold npoints + 1 values (indices 0 .. npoints); npoints >= 1,
  // otherwise std::invalid_argument.
  explicit FrameRun(Component c, int npoints = 1000);

  Component component() const { return component_; }
  int npoints() const { return n_; }

  // Activation: the run takes a copy of the parameters and the Rayleigh
  // constants of nu, xValues[i] = i xmax/N, exactValues = 0; approxValues
  // keeps the previous frame.
  void Reset(const Params& p);

  // One frame at time tau: exactValues and approxValues at every abscissa,
  // each value the window's single function (line_load.h) at that point.
  // The vertical, horizontal and shear windows store sigma pi z/(2F), the
  // isotropic window sigma pi z/F, the deviatoric window the maximum shear
  // stress as tau pi z/(2F) (its figure shows tau pi z/F). Only the window's
  // own stress is evaluated; nothing is allocated. The parameters are those
  // of the latest Reset.
  void Compute(double tau);

  // The parameters the run started with and the Rayleigh constants of their nu.
  const Params& params() const { return params_; }
  const RayleighMedium& medium() const { return medium_; }

  const std::vector<double>& xValues() const { return x_; }
  const std::vector<double>& exactValues() const { return exact_; }
  const std::vector<double>& approxValues() const { return approx_; }

 private:
  Component component_;
  int n_;
  Params params_;
  RayleighMedium medium_;
  std::vector<double> x_, exact_, approx_;
};

}  // namespace kestrun
