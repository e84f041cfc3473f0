// Static (Flamant) stresses of the line load and the large-time
// approximation: the static stress plus the pulses of the Rayleigh wave.
#include <algorithm>
#include <cmath>

#include "line_load.h"
#include "rayleigh.h"

namespace kestrun {

double SzzStatic(double xi) {
  const double r2 = xi * xi + 1.0;
  return -1.0 / (r2 * r2);
}
double SxxStatic(double xi) {
  const double r2 = xi * xi + 1.0;
  return -xi * xi / (r2 * r2);
}
double SxzStatic(double xi) {
  const double r2 = xi * xi + 1.0;
  return -xi / (r2 * r2);
}
double IsoStatic(double xi) { return -1.0 / (xi * xi + 1.0); }
double DevStatic(double xi) { return 1.0 / ((xi * xi + 1.0) * 2.0); }

namespace {

// The Rayleigh pulses: a compression-type pulse of width sqrt(l) and a
// shear-type pulse of width sqrt(m), both centred on u = xi - tau/k = 0, with
// k = cs/cR, h = k^2, l = 1 - (cR/cp)^2 and m = 1 - (cR/cs)^2. Their heights do
// not depend on tau. The normal stresses have the bell shape
// 1/(u^2/w + 1) = w/(u^2 + w) of width sqrt(w), the shear stress the odd shape
// v/(v^2 + 1) of the stretched distance v = u/sqrt(w), which is
// sqrt(w) u/(u^2 + w). Everything but u is fixed by nu and the two Rayleigh
// constants, so a frame sets it up once.
struct Pulses {
  double k, l, m;
  double szzL, szzM;  // heights of the bells, times their widths^2
  double sxxL, sxxM;
  double sxzL, sxzM;  // heights of the odd shapes, times their widths
  double isoL;

  Pulses(double nu, double cRcs, double poleFactor) {
    const double eta2 = soil::Eta2(nu);
    const double c1 = poleFactor;
    k = 1.0 / cRcs;
    const double h = k * k;
    l = 1.0 - eta2 / h;
    m = 1.0 - 1.0 / h;
    const double sl = std::sqrt(l), sm = std::sqrt(m);
    const double q1 = (2.0 * h - 1.0) * (2.0 * h - 1.0) / (sl * (4.0 * c1 * h));
    const double q2 = sl * h / c1;
    const double q3 = ((2.0 * h + 1.0 - 2.0 * eta2) * (2.0 * h - 1.0)) / (sl * (4.0 * c1 * h));
    const double q4 = (2.0 * h - 1.0) / (2.0 * c1);
    const double q5 = sl * (2.0 * h - 1.0) / (sm * 2.0 * c1);
    const double q6 = (1.0 - eta2) * (2.0 * h - 1.0) / (sl * (2.0 * c1 * h));
    szzL = -q1 * l;
    szzM = q2 * m;
    sxxL = q3 * l;
    sxxM = -q2 * m;
    sxzL = -q4 * sl;
    sxzM = q5 * sm;
    isoL = q6 * l;
  }

  double U(double xi, double tau) const { return xi - tau / k; }
  // Two bells (or two odd shapes when the numerators carry u): one division.
  double Pair(double nl, double nm, double uu) const {
    const double dl = uu + l, dm = uu + m;
    return (nl * dm + nm * dl) / (dl * dm);
  }
  double Szz(double u) const { return Pair(szzL, szzM, u * u); }
  double Sxx(double u) const { return Pair(sxxL, sxxM, u * u); }
  double Sxz(double u) const { return Pair(sxzL * u, sxzM * u, u * u); }
  double Iso(double u) const { return isoL / (u * u + l); }
  // The deviatoric window combines the pulses alone, as the radius of Mohr's
  // circle, and adds the static maximum shear stress.
  double MaxShear(double xi, double u) const {
    const double d = (Sxx(u) - Szz(u)) * 0.5, s = Sxz(u);
    return std::sqrt(d * d + s * s) + DevStatic(xi);
  }

  double At(Component c, double xi, double tau) const {
    const double u = U(xi, tau);
    switch (c) {
      case Component::Szz:
        return SzzStatic(xi) + Szz(u);
      case Component::Sxx:
        return SxxStatic(xi) + Sxx(u);
      case Component::Sxz:
        return SxzStatic(xi) + Sxz(u);
      case Component::S:
        return IsoStatic(xi) + Iso(u);
      case Component::T:
        return MaxShear(xi, u);
    }
    return 0.0;
  }
};

}  // namespace

double SzzApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(nu, cRcs, poleFactor).At(Component::Szz, xi, tau);
}
double SxxApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(nu, cRcs, poleFactor).At(Component::Sxx, xi, tau);
}
double SxzApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(nu, cRcs, poleFactor).At(Component::Sxz, xi, tau);
}
double IsoApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(nu, cRcs, poleFactor).At(Component::S, xi, tau);
}
double MaxShearApproximation(double xi, double tau, double nu, double cRcs, double poleFactor) {
  return Pulses(nu, cRcs, poleFactor).At(Component::T, xi, tau);
}
double DevApproxSzz(double xi, double tau, double nu, double cRcs, double poleFactor) {
  const Pulses q(nu, cRcs, poleFactor);
  return q.Szz(q.U(xi, tau));
}
double DevApproxSxx(double xi, double tau, double nu, double cRcs, double poleFactor) {
  const Pulses q(nu, cRcs, poleFactor);
  return q.Sxx(q.U(xi, tau));
}
double DevApproxShear(double xi, double tau, double nu, double cRcs, double poleFactor) {
  const Pulses q(nu, cRcs, poleFactor);
  return q.Sxz(q.U(xi, tau));
}

void ApproximationRow(Component c, std::span<const double> xi, double tau, double nu, double cRcs, double poleFactor,
                      std::span<double> out) {
  const Pulses q(nu, cRcs, poleFactor);
  const std::size_t n = std::min(xi.size(), out.size());
  switch (c) {
    case Component::Szz:
      for (std::size_t i = 0; i < n; ++i) out[i] = q.At(Component::Szz, xi[i], tau);
      return;
    case Component::Sxx:
      for (std::size_t i = 0; i < n; ++i) out[i] = q.At(Component::Sxx, xi[i], tau);
      return;
    case Component::Sxz:
      for (std::size_t i = 0; i < n; ++i) out[i] = q.At(Component::Sxz, xi[i], tau);
      return;
    case Component::S:
      for (std::size_t i = 0; i < n; ++i) out[i] = q.At(Component::S, xi[i], tau);
      return;
    case Component::T:
      for (std::size_t i = 0; i < n; ++i) out[i] = q.At(Component::T, xi[i], tau);
      return;
  }
}

}  // namespace kestrun
