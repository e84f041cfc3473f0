// Static (Flamant) stresses of the line load and the large-time
// approximation: the static stress plus the pulses of the Rayleigh wave.
#include <algorithm>
#include <cmath>

#include "lanes.h"
#include "line_load.h"
#include "rayleigh.h"

namespace kestrun {

namespace {

// Flamant's stresses in the scales of the exact solution, r2 = xi^2 + 1.
[[gnu::always_inline]] inline double FlamantSzz(double xi) {
  const double r2 = xi * xi + 1.0;
  return -1.0 / (r2 * r2);
}
[[gnu::always_inline]] inline double FlamantSxx(double xi) {
  const double r2 = xi * xi + 1.0;
  return -xi * xi / (r2 * r2);
}
[[gnu::always_inline]] inline double FlamantSxz(double xi) {
  const double r2 = xi * xi + 1.0;
  return -xi / (r2 * r2);
}
[[gnu::always_inline]] inline double FlamantIso(double xi) { return -1.0 / (xi * xi + 1.0); }
[[gnu::always_inline]] inline double FlamantMaxShear(double xi) { return 1.0 / ((xi * xi + 1.0) * 2.0); }

}  // namespace

double SzzStatic(double xi) { return FlamantSzz(xi); }
double SxxStatic(double xi) { return FlamantSxx(xi); }
double SxzStatic(double xi) { return FlamantSxz(xi); }
double IsoStatic(double xi) { return FlamantIso(xi); }
double DevStatic(double xi) { return FlamantMaxShear(xi); }

namespace {

// The Rayleigh pulses: a compression-type pulse of width sqrt(l) and a
// shear-type pulse of width sqrt(m), both centred on u = xi - tau/k = 0, with
// k = cs/cR, h = k^2, l = 1 - (cR/cp)^2 and m = 1 - (cR/cs)^2. Their heights do
// not depend on tau. The normal stresses have the bell shapes 1/(u^2/l + 1) and
// 1/(u^2/m + 1), the shear stress the odd shape v/(v^2 + 1) of the stretched
// distances u/sqrt(l) and u/sqrt(m). Everything but u is fixed by nu and the
// two Rayleigh constants, so a row sets it up once.
struct Pulses {
  double eta2, k, h, l, m, sl, sm, c1;
  double q1, q2, q3, q4, q5, q6;

  explicit Pulses(const RayleighMedium& medium)
      : eta2(soil::Eta2(medium.nu)),
        k(1.0 / medium.cRcs),
        h(k * k),
        l(1.0 - eta2 / h),
        m(1.0 - 1.0 / h),
        sl(std::sqrt(l)),
        sm(std::sqrt(m)),
        c1(medium.poleFactor),
        q1((2.0 * h - 1.0) * (2.0 * h - 1.0) / (sl * (4.0 * c1 * h))),
        q2(sl * h / c1),
        q3(((2.0 * h + 1.0 - 2.0 * eta2) * (2.0 * h - 1.0)) / (sl * (4.0 * c1 * h))),
        q4((2.0 * h - 1.0) / (2.0 * c1)),
        q5(sl * (2.0 * h - 1.0) / (sm * 2.0 * c1)),
        q6((1.0 - eta2) * (2.0 * h - 1.0) / (sl * (2.0 * c1 * h))) {}

  [[gnu::always_inline]] double U(double xi, double tau) const { return xi - tau / k; }
  // The compression-type pulse is added first, then the shear-type one.
  [[gnu::always_inline]] double Szz(double base, double u) const {
    return base - q1 / (u * u / l + 1.0) + q2 / (u * u / m + 1.0);
  }
  [[gnu::always_inline]] double Sxx(double base, double u) const {
    return base + q3 / (u * u / l + 1.0) - q2 / (u * u / m + 1.0);
  }
  [[gnu::always_inline]] double Sxz(double base, double u) const {
    const double u1 = u / sl, u2 = u / sm;
    return base - q4 * u1 / (u1 * u1 + 1.0) + q5 * u2 / (u2 * u2 + 1.0);
  }
  [[gnu::always_inline]] double Iso(double base, double u) const { return base + q6 / (u * u / l + 1.0); }
  // The maximum shear stress: the radius of Mohr's circle of the pulses
  // alone, plus the static maximum shear stress.
  [[gnu::always_inline]] double MaxShear(double xi, double u) const {
    const double d = (Sxx(0.0, u) - Szz(0.0, u)) * 0.5, s = Sxz(0.0, u);
    return std::sqrt(d * d + s * s) + FlamantMaxShear(xi);
  }

  [[gnu::always_inline]] double At(Component c, double xi, double tau) const {
    const double u = U(xi, tau);
    switch (c) {
      case Component::Szz:
        return Szz(FlamantSzz(xi), u);
      case Component::Sxx:
        return Sxx(FlamantSxx(xi), u);
      case Component::Sxz:
        return Sxz(FlamantSxz(xi), u);
      case Component::S:
        return Iso(FlamantIso(xi), u);
      case Component::T:
        return MaxShear(xi, u);
    }
    return 0.0;
  }
};

}  // namespace

double SzzApproximation(double xi, double tau, const RayleighMedium& medium) {
  return Pulses(medium).At(Component::Szz, xi, tau);
}
double SxxApproximation(double xi, double tau, const RayleighMedium& medium) {
  return Pulses(medium).At(Component::Sxx, xi, tau);
}
double SxzApproximation(double xi, double tau, const RayleighMedium& medium) {
  return Pulses(medium).At(Component::Sxz, xi, tau);
}
double IsoApproximation(double xi, double tau, const RayleighMedium& medium) {
  return Pulses(medium).At(Component::S, xi, tau);
}
double MaxShearApproximation(double xi, double tau, const RayleighMedium& medium) {
  return Pulses(medium).At(Component::T, xi, tau);
}

namespace {

template <Component C>
[[gnu::always_inline]] inline void RowOf(const Pulses& q, const double* xi, std::size_t n, double tau, double* out) {
#pragma omp simd
  for (std::size_t i = 0; i < n; ++i) out[i] = q.At(C, xi[i], tau);
}

// Compiled for 512-bit and 256-bit lanes too, chosen at load time by the
// processor; the same bits on each.
SOIL_LANES_CLONES("avx512f", "avx2", "default")
void ApproximationRowAll(Component c, const double* xi, std::size_t n, double tau, const Pulses& q, double* out) {
  switch (c) {
    case Component::Szz:
      return RowOf<Component::Szz>(q, xi, n, tau, out);
    case Component::Sxx:
      return RowOf<Component::Sxx>(q, xi, n, tau, out);
    case Component::Sxz:
      return RowOf<Component::Sxz>(q, xi, n, tau, out);
    case Component::S:
      return RowOf<Component::S>(q, xi, n, tau, out);
    case Component::T:
      return RowOf<Component::T>(q, xi, n, tau, out);
  }
}

}  // namespace

void ApproximationRow(Component c, std::span<const double> xi, double tau, const RayleighMedium& medium,
                      std::span<double> out) {
  ApproximationRowAll(c, xi.data(), std::min(xi.size(), out.size()), tau, Pulses(medium), out.data());
}

}  // namespace kestrun
