#include "frame_run.h"

#include <cmath>
#include <stdexcept>

#include "rayleigh.h"

namespace kestrun {

void RefreshRayleigh(Params& p) {
  p.poleFactor = soil::RayleighPoleFactor(p.nu);
  p.cRcs = soil::RayleighVelocityRatio(p.nu);
}

FrameRun::FrameRun(Component c, int npoints) : component_(c), n_(npoints) {
  if (npoints < 1) throw std::invalid_argument("FrameRun: npoints must be at least 1");
  const auto size = static_cast<std::size_t>(npoints) + 1;
  x_.assign(size, 0.0);
  exact_.assign(size, 0.0);
  approx_.assign(size, 0.0);
}

void FrameRun::Reset(const Params& p) {
  for (int i = 0; i <= n_; ++i) {
    x_[i] = i * p.xmax / n_;
    exact_[i] = 0.0;
  }
}

namespace {

// The Rayleigh velocity lies below the shear velocity and the pole factor is
// finite and non-zero for every nu in 0 .. 0.5; zeros mean never refreshed.
bool UsableRayleigh(double cRcs, double poleFactor) {
  return cRcs > 0.0 && cRcs < 1.0 && std::isfinite(poleFactor) && poleFactor != 0.0;
}

}  // namespace

void FrameRun::Compute(const Params& p, double tau) {
  double cR = p.cRcs, c1 = p.poleFactor;
  if (!UsableRayleigh(cR, c1)) {
    cR = soil::RayleighVelocityRatio(p.nu);
    c1 = soil::RayleighPoleFactor(p.nu);
  }
  ExactRow(component_, x_, tau, p.nu, exact_);
  ApproximationRow(component_, x_, tau, {p.nu, cR, c1}, approx_);
}

}  // namespace kestrun
