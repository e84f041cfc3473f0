#include "frame_run.h"

#include <cmath>
#include <stdexcept>

#include "line_load.h"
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
  tau_ = 0.0;
  for (int i = 0; i <= n_; ++i) {
    x_[i] = i * p.xmax / n_;
    exact_[i] = 0.0;
  }
}

bool FrameRun::Tick(const Params& p) {
  if (!Running(p)) return false;
  Compute(p, tau_);
  tau_ = tau_ + dtau_;
  return true;
}

namespace {

using ExactFn = double (*)(double xi, double tau, double nu);
using ApproxFn = double (*)(double xi, double tau, double nu, double cRcs, double poleFactor);

struct Pair {
  ExactFn exact;
  ApproxFn approx;
};

// The windows that show one function each, indexed by Component.
constexpr Pair kSingle[] = {
    {SzzExact, SzzApproximation},
    {SxxExact, SxxApproximation},
    {SxzExact, SxzApproximation},
    {IsoExact, IsoApproximation},
};
static_assert(static_cast<int>(Component::Szz) == 0 && static_cast<int>(Component::Sxx) == 1 &&
              static_cast<int>(Component::Sxz) == 2 && static_cast<int>(Component::S) == 3);

bool UsableRayleigh(double cRcs, double poleFactor) {
  return cRcs > 0.0 && cRcs < 1.0 && std::isfinite(poleFactor) && poleFactor != 0.0;
}

}  // namespace

void FrameRun::Compute(const Params& p, double tau) {
  const double nu = p.nu;
  double cR = p.cRcs, c1 = p.poleFactor;
  if (!UsableRayleigh(cR, c1)) {
    cR = soil::RayleighVelocityRatio(nu);
    c1 = soil::RayleighPoleFactor(nu);
  }

  if (component_ != Component::T) {
    const Pair f = kSingle[static_cast<int>(component_)];
    for (int i = 0; i <= n_; ++i) {
      const double x = x_[i];
      exact_[i] = f.exact(x, tau, nu);
      approx_[i] = f.approx(x, tau, nu, cR, c1);
    }
    return;
  }

  // Maximum shear stress: the radius of Mohr's circle, exact and from the
  // Rayleigh pulses, the latter on top of the static value.
  for (int i = 0; i <= n_; ++i) {
    const double x = x_[i];
    const PlaneStress s = PlaneStressExact(x, tau, nu);
    const double d = (s.sxx - s.szz) * 0.5;
    exact_[i] = std::sqrt(d * d + s.sxz * s.sxz);
    const double da = (DevApproxSxx(x, tau, nu, cR, c1) - DevApproxSzz(x, tau, nu, cR, c1)) * 0.5;
    const double sa = DevApproxShear(x, tau, nu, cR, c1);
    approx_[i] = std::sqrt(da * da + sa * sa) + DevStatic(x);
  }
}

}  // namespace kestrun
