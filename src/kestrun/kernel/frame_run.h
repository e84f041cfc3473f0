// One animation frame of a line-load stress window: the exact stress and its
// large-time approximation along the line at depth z, for 0 <= x/z <= xmax
// (the figures mirror this half), at one dimensionless time tau = cs t/z.
//
// Each window owns a FrameRun with its own time state and result arrays; the
// parameters (Params) are shared by all windows. Nothing is carried from one
// frame to the next: every frame is evaluated afresh from the closed forms.
#pragma once

#include <vector>

namespace kestrun {

// The five windows: vertical normal, horizontal normal, shear, isotropic and
// deviatoric (maximum shear) stress.
enum class Component { Szz, Sxx, Sxz, S, T };

// Parameters shared by the windows of the program.
struct Params {
  double nu = 0.0;     // Poisson's ratio, 0 .. 0.5
  double xmax = 50.0;  // half width of the plotted range of x/z
  double tmax = 40.0;  // last dimensionless time of a run
  // Rayleigh constants for nu, read by the approximations; see RefreshRayleigh.
  double cRcs = 0.0, poleFactor = 0.0;
};

// Sets cRcs and poleFactor from nu (on activation and whenever nu changes).
void RefreshRayleigh(Params& p);

class FrameRun {
 public:
  static constexpr double kDefaultDtau = 0.1;

  // The arrays hold npoints + 1 values (indices 0 .. npoints); npoints >= 1,
  // otherwise std::invalid_argument.
  explicit FrameRun(Component c, int npoints = 1000);

  Component component() const { return component_; }
  int npoints() const { return n_; }

  // Activation: tau = 0, xValues[i] = i xmax/N, exactValues = 0;
  // approxValues keeps the previous frame. dtau is kept.
  void Reset(const Params& p);

  // One frame at time tau: exactValues and approxValues at every abscissa.
  // The vertical, horizontal and shear windows store sigma pi z/(2F), the
  // isotropic window sigma pi z/F, the deviatoric window the maximum shear
  // stress as tau pi z/(2F) (its figure shows tau pi z/F). Does not allocate
  // and does not change the time state. When p.cRcs and p.poleFactor do not
  // hold usable Rayleigh constants (never refreshed), those of p.nu are used.
  void Compute(const Params& p, double tau);

  // Time state of the window's animation.
  double tau() const { return tau_; }  // time of the next frame
  double dtau() const { return dtau_; }
  void SetDtau(double dtau) { dtau_ = dtau; }
  // The run goes on while tau < tmax + dtau/2.
  bool Running(const Params& p) const { return p.tmax + 0.5 * dtau_ > tau_; }
  // Timer tick: while running, computes the frame at tau, advances tau by
  // dtau and returns true; afterwards returns false and does nothing.
  bool Tick(const Params& p);
  // Recomputes the frame at the current tau (approximation check box,
  // printing); the time is not advanced.
  void Recompute(const Params& p) { Compute(p, tau_); }

  const std::vector<double>& xValues() const { return x_; }
  const std::vector<double>& exactValues() const { return exact_; }
  const std::vector<double>& approxValues() const { return approx_; }

 private:
  Component component_;
  int n_;
  double tau_ = 0.0;
  double dtau_ = kDefaultDtau;
  std::vector<double> x_, exact_, approx_;
};

}  // namespace kestrun
