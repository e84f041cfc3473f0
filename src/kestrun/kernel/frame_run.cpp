/*
 * The constructor sizes all three arrays. Reset copies the parameters and spaces the abscissae.
 * Compute fills both rows at one time from line_load's row functions.
 */
#include "frame_run.h"

#include <stdexcept>

#include "rayleigh.h"

namespace kestrun {

FrameRun::FrameRun(Component c, int npoints) : component_(c), n_(npoints) {
  if (npoints < 1) throw std::invalid_argument("FrameRun: npoints must be at least 1");
  const auto size = static_cast<std::size_t>(npoints) + 1;
  x_.assign(size, 0.0);
  exact_.assign(size, 0.0);
  approx_.assign(size, 0.0);
  // Uses the default nu, so medium() holds valid constants before the first Reset.
  medium_ = {params_.nu, soil::RayleighVelocityRatio(params_.nu), soil::RayleighPoleFactor(params_.nu)};
}

void FrameRun::Reset(const Params& p) {
  params_ = p;
  medium_ = {p.nu, soil::RayleighVelocityRatio(p.nu), soil::RayleighPoleFactor(p.nu)};
  for (int i = 0; i <= n_; ++i) {
    // For xmax 50 and N 1000 the step is 0.05, and x_[N] is exactly 50.
    x_[i] = i * p.xmax / n_;
    exact_[i] = 0.0;
  }
}

void FrameRun::Compute(double tau) {
  ExactRow(component_, x_, tau, params_.nu, exact_);
  ApproximationRow(component_, x_, tau, medium_, approx_);
}

}  // namespace kestrun
