// A reference for the plate's surface displacement, converged by a route of
// its own: the static-subtracted integrand written with std::complex and the
// library's exact Bessel functions (std::cyl_bessel_j), integrated by
// 10-point Gauss-Legendre on panels bisected until each is at most half as
// wide as its distance to the nearest singularity of alpha/Rf (the Rayleigh
// pole x_R sqrt(k) and the branch points eta sqrt(k), sqrt(k), k = 1/(1 + 2i
// zeta), all within about zeta x of the real axis), and at most one period of
// the fastest oscillation of J0(kappa r x) Lf(kappa x) wide.
//
// CentreReference: the same at r = 0 for the stiff plate at any kappa, the
// oscillating tail beyond the singularities taken on rays into the complex
// plane, where sin(kappa x) turns into a decaying exponential.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "surface_field.h"

namespace fennic_test {

using C = std::complex<double>;

inline constexpr double kGaussX[10] = {-0.9739065285171717, -0.8650633666889845, -0.6794095682990244,
                                       -0.4333953941292472, -0.1488743389816312, 0.1488743389816312,
                                       0.4333953941292472,  0.6794095682990244,  0.8650633666889845,
                                       0.9739065285171717};
inline constexpr double kGaussW[10] = {0.0666713443086881, 0.1494513491505806, 0.2190863625159820, 0.2692667193099963,
                                       0.2955242247147529, 0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                       0.1494513491505806, 0.0666713443086881};

// The undamped Rayleigh root X > 1 of (2X^2 - 1)^2 = 4 X^2 sqrt(X^2 - eta2)
// sqrt(X^2 - 1), by bisection.
inline double RayleighRoot(double eta2) {
  auto f = [eta2](double x) {
    const double s = x * x;
    return (2 * s - 1) * (2 * s - 1) - 4 * s * std::sqrt(s - eta2) * std::sqrt(s - 1);
  };
  double lo = 1.0 + 1e-12, hi = 2.0;  // f(lo) > 0 > f(hi)
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) > 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

struct PlateModel {
  double nu, zeta, kappa;
  bool stiff;
  C k() const { return 1.0 / C(1.0, 2.0 * zeta); }
  double eta2() const { return (1.0 - 2.0 * nu) / (2.0 * (1.0 - nu)); }
  C cPrime() const { return C(1.0, 2.0 * zeta) * (1.0 - nu); }
  // alpha/Rf with the principal roots, at real or complex x.
  C AlphaOverRf(C x) const {
    const C s = x * x;
    const C alpha = std::sqrt(s - eta2() * k()), beta = std::sqrt(s - k());
    const C sum = 2.0 * s - k();
    return alpha / (sum * sum - 4.0 * s * alpha * beta);
  }
  // The static-subtracted factor alpha/Rf + c'/x.
  C Subtracted(C x) const { return AlphaOverRf(x) + cPrime() / x; }
  double Load(double t) const { return stiff ? 0.5 * std::sin(t) : std::cyl_bessel_j(1.0, t); }
  // The complex singular points near the positive real axis.
  std::vector<C> Singularities() const {
    const C root = std::sqrt(k());
    return {std::sqrt(eta2()) * root, root, RayleighRoot(eta2()) * root};
  }
};

// Panels of [lo, hi] bisected until each is at most half its distance to
// every singular point and at most maxWidth wide.
inline void GradedPanels(double lo, double hi, const std::vector<C>& points, double maxWidth,
                         std::vector<std::pair<double, double>>& out, int depth = 0) {
  const double width = hi - lo;
  bool fine = width <= maxWidth;
  for (const C& p : points) {
    const double nearest = std::clamp(p.real(), lo, hi);
    const double distance = std::abs(p - C(nearest, 0.0));
    if (width > 0.5 * distance) fine = false;
  }
  if (fine || depth > 60) {
    out.push_back({lo, hi});
    return;
  }
  const double mid = 0.5 * (lo + hi);
  GradedPanels(lo, mid, points, maxWidth, out, depth + 1);
  GradedPanels(mid, hi, points, maxWidth, out, depth + 1);
}

// w(r) = W0(r) - 1/c' Int_0^X [alpha/Rf + c'/x] J0(kappa r x) Lf(kappa x) dx
// for r up to rMax; beyond X = max(200/kappa, (1e7/kappa)^(1/3)) the remainder,
// of the order |q| x^-1/(3 pi kappa) with q ~ x^-3, is below 1e-8.
class GradedReference {
 public:
  GradedReference(const PlateModel& m, double rMax) : m_(m) {
    const double upper = std::max(200.0 / m.kappa, std::cbrt(1e7 / m.kappa));
    const double period = 2.0 * M_PI / (m.kappa * (1.0 + rMax));
    const std::vector<C> points = m.Singularities();
    std::vector<double> edges = {0.0, 0.5, 1.0, 1.5, 2.0, 3.0};
    for (const C& p : points)
      if (p.real() > 0.0 && p.real() < 3.0) edges.push_back(p.real());
    std::sort(edges.begin(), edges.end());
    for (double e = 3.0; e < upper; e = std::min(upper, e * 1.5)) edges.push_back(std::min(upper, e * 1.5));
    std::vector<std::pair<double, double>> panels;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
      if (edges[i + 1] <= edges[i]) continue;
      GradedPanels(edges[i], edges[i + 1], points, std::min(period, std::max(0.25 * edges[i], 0.05)), panels);
    }
    const C scale = -1.0 / m.cPrime();
    for (const auto& [lo, hi] : panels) {
      const double h = 0.5 * (hi - lo);
      for (int g = 0; g < 10; ++g) {
        const double x = lo + h * (1.0 + kGaussX[g]);
        x_.push_back(x);
        f_.push_back(scale * h * kGaussW[g] * m.Subtracted(x) * m.Load(m.kappa * x));
      }
    }
  }
  C At(double r) const {
    C sum = 0.0;
    if (r == 0.0) {
      for (const C& f : f_) sum += f;
    } else {
      for (std::size_t i = 0; i < x_.size(); ++i) sum += std::cyl_bessel_j(0.0, m_.kappa * r * x_[i]) * f_[i];
    }
    return fennic::StaticDisplacement(r, m_.stiff) + sum;
  }
  std::size_t NodeCount() const { return x_.size(); }

 private:
  PlateModel m_;
  std::vector<double> x_;
  std::vector<C> f_;
};

// w(0) of the stiff plate: W0(0) = pi/4 less 1/c' times
//   Int_0^A q sin(kappa x)/2 dx + (1/4) [e^{i kappa A} I+ + e^{-i kappa A} I-],
// I+- = Int_0^inf q(A +- i y) e^{-kappa y} dy, q = alpha/Rf + c'/x, with A
// beyond every singular point (the principal roots continue analytically
// along both rays there).
inline C CentreReference(const PlateModel& m) {
  const std::vector<C> points = m.Singularities();
  double a = 1.5;
  for (const C& p : points) a = std::max(a, 1.5 * std::abs(p));
  const double period = 2.0 * M_PI / m.kappa;
  std::vector<double> edges = {0.0};
  for (const C& p : points)
    if (p.real() > 0.0 && p.real() < a) edges.push_back(p.real());
  edges.push_back(a);
  std::sort(edges.begin(), edges.end());
  std::vector<std::pair<double, double>> panels;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i)
    GradedPanels(edges[i], edges[i + 1], points, std::min(period, 0.1), panels);
  C near = 0.0;
  for (const auto& [lo, hi] : panels) {
    const double h = 0.5 * (hi - lo);
    for (int g = 0; g < 10; ++g) {
      const double x = lo + h * (1.0 + kGaussX[g]);
      near += h * kGaussW[g] * m.Subtracted(x) * (0.5 * std::sin(m.kappa * x));
    }
  }
  // The rays: panels of 1/kappa growing by 1.5 up to 60/kappa (e^-60 beyond),
  // at most a/4 wide.
  C up = 0.0, down = 0.0;
  double lo = 0.0;
  double width = std::min(1.0 / m.kappa, 0.25 * a);
  while (lo < 60.0 / m.kappa) {
    const double hi = lo + width, h = 0.5 * width;
    for (int g = 0; g < 10; ++g) {
      const double y = lo + h * (1.0 + kGaussX[g]);
      const double w = h * kGaussW[g] * std::exp(-m.kappa * y);
      up += w * m.Subtracted(C(a, y));
      down += w * m.Subtracted(C(a, -y));
    }
    lo = hi;
    width = std::min(width * 1.5, 0.25 * a);
  }
  const C e = std::exp(C(0.0, m.kappa * a));
  const C tail = 0.25 * (e * up + std::conj(e) * down);
  return M_PI / 4.0 - (near + tail) / m.cPrime();
}

}  // namespace fennic_test
