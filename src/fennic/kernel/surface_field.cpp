#include "surface_field.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "bessel.h"
#include "j0_sums.h"
#include "pi.h"
#include "rayleigh.h"

namespace fennic {

PlateParameters Clamped(PlateParameters p) {
  auto clampReal = [](double v, double lo, double hi) { return !(v >= lo) ? lo : (v > hi ? hi : v); };
  p.nu = clampReal(p.nu, kNuMin, kNuMax);
  p.kappa = clampReal(p.kappa, kKappaMin, kKappaMax);
  p.zeta = clampReal(p.zeta, kZetaMin, kZetaMax);
  p.gridLines = std::clamp(p.gridLines, kGridMin, kGridMax) / 2 * 2;
  p.intervalCount = std::clamp(p.intervalCount, kIntervalMin, kIntervalMax);
  return p;
}

namespace {

// The wave numbers of one x: beta^2 = x^2 - 1/(1 + 2i zeta), alpha^2 = x^2 -
// eta2/(1 + 2i zeta), both principal roots (positive real part; the
// imaginary part of the radicand is positive, so the roots lie in the first
// quadrant).
struct WaveNumbers {
  soil::Complex alpha, beta;
};

WaveNumbers Roots(double x, double eta2, double zeta) {
  const double g = 1.0 + 4.0 * zeta * zeta;
  const double s = x * x;
  const soil::Complex beta = soil::Sqrt({(g * s - 1.0) / g, 2.0 * zeta / g});
  const soil::Complex alpha = soil::Sqrt({(g * s - eta2) / g, 2.0 * zeta * eta2 / g});
  return {alpha, beta};
}

// The load transform of the plate at t = kappa x.
double LoadTransform(double t, bool stiff) { return stiff ? 0.5 * std::sin(t) : soil::BesselJ1(t); }

// alpha/Rf by the direct form of the Rayleigh function, the roots in polar form.
soil::Complex AlphaOverRayleigh(double x, double eta2, double zeta) {
  const double g = 1.0 + 4.0 * zeta * zeta;
  const double s0 = x * x;
  const soil::Complex beta = soil::PolarSqrt(g * s0 - 1.0, 2.0 * zeta, g);
  const soil::Complex alpha = soil::PolarSqrt(g * s0 - eta2, 2.0 * zeta * eta2, g);
  const double s = x * x;
  const double u = beta.re, v = beta.im, e = alpha.re, f = alpha.im;
  const double gr = s + u * u - v * v, gi = 2.0 * u * v;
  const double rr = gr * gr - gi * gi - 4.0 * s * (u * e - v * f);
  const double ri = 2.0 * gr * gi - 4.0 * s * (v * e + u * f);
  const double l = rr * rr + ri * ri;
  return {(e * rr + f * ri) / l, (f * rr - e * ri) / l};
}

// alpha/Rf with Rf free of cancellation at large x: with k = 1/(1 + 2i zeta),
// Rf = [(x^2 + beta^2)^4 - 16 x^4 alpha^2 beta^2] / [(x^2 + beta^2)^2 + 4 x^2 alpha beta],
// and the numerator expands to -16 (1 - eta2) k x^6 + (24 - 16 eta2) k^2 x^4 -
// 8 k^3 x^2 + k^4, whose leading term dominates where the direct form loses
// the digits of (2x^2)^2 - 4x^4.
soil::Complex AlphaOverRayleighStable(double x, double eta2, double zeta) {
  const auto [alpha, beta] = Roots(x, eta2, zeta);
  const double s = x * x;
  const soil::Complex k = soil::Complex{1.0, 0.0} / soil::Complex{1.0, 2.0 * zeta};
  const soil::Complex k2 = k * k, k3 = k2 * k, k4 = k2 * k2;
  const soil::Complex numerator = (-16.0 * (1.0 - eta2) * s * s * s) * k + ((24.0 - 16.0 * eta2) * s * s) * k2 +
                                  (-8.0 * s) * k3 + k4;
  const soil::Complex sum = soil::Complex{s, 0.0} + beta * beta;
  const soil::Complex denominator = sum * sum + (4.0 * s) * (alpha * beta);
  return alpha * denominator / numerator;
}

soil::Complex Rotate(soil::Complex s, double zeta, double nu) {
  // -S/((1 + 2i zeta)(1 - nu))
  const double d = (1.0 + 4.0 * zeta * zeta) * (1.0 - nu);
  return {-(s.re + 2.0 * zeta * s.im) / d, -(s.im - 2.0 * zeta * s.re) / d};
}

soil::Complex SimpsonSegment(double nu, double zeta, double kappa, double r, bool stiff, int m, double lo, double hi) {
  soil::Complex sum;
  if (m <= 0) return sum;
  const double h = (hi - lo) / (2.0 * m);
  const double w = h / 3.0;
  for (int i = 1; i <= m; ++i) {
    const double x0 = lo + (2.0 * i - 2.0) * h, x1 = x0 + h, x2 = x1 + h;
    const soil::Complex f0 = SurfaceIntegrand(x0, nu, zeta, kappa, r, stiff);
    const soil::Complex f1 = SurfaceIntegrand(x1, nu, zeta, kappa, r, stiff);
    const soil::Complex f2 = SurfaceIntegrand(x2, nu, zeta, kappa, r, stiff);
    sum.re += f0.re * w;
    sum.im += f0.im * w;
    sum.re += 4.0 * f1.re * w;
    sum.im += 4.0 * f1.im * w;
    sum.re += f2.re * w;
    sum.im += f2.im * w;
  }
  return sum;
}


// 8-point Gauss-Legendre on [-1, 1].
constexpr double kGauss8X[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                                0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
constexpr double kGauss8W[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                                0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

// The singular points of alpha/Rf near the positive real axis, each about
// zeta times its real part below it: the branch points eta sqrt(k) and
// sqrt(k) and the Rayleigh pole x_R sqrt(k), k = 1/(1 + 2i zeta), x_R =
// cs/cR the undamped Rayleigh root. With light damping a rule whose panels
// are wider than their distance to one of them cannot see it.
struct SingularPoint {
  std::complex<double> at;
  bool pole;
};
std::vector<SingularPoint> SingularPoints(double nu, double zeta) {
  const std::complex<double> root = std::sqrt(1.0 / std::complex<double>(1.0, 2.0 * zeta));
  return {{std::sqrt(soil::Eta2(nu)) * root, false}, {root, false}, {root / soil::RayleighVelocityRatio(nu), true}};
}

double DistanceToInterval(std::complex<double> z, double lo, double hi) {
  return std::abs(z - std::complex<double>(std::clamp(z.real(), lo, hi), 0.0));
}

// Panels of [lo, hi], bisected until each is at most half as wide as its
// distance to every given point and at most maxWidth wide.
void GradedPanels(double lo, double hi, const std::vector<std::complex<double>>& points, double maxWidth,
                  std::vector<std::pair<double, double>>& out, int depth = 0) {
  bool fine = hi - lo <= maxWidth;
  for (const std::complex<double>& z : points)
    if (hi - lo > 0.5 * DistanceToInterval(z, lo, hi)) fine = false;
  if (fine || depth >= 60) {
    out.push_back({lo, hi});
    return;
  }
  const double mid = 0.5 * (lo + hi);
  GradedPanels(lo, mid, points, maxWidth, out, depth + 1);
  GradedPanels(mid, hi, points, maxWidth, out, depth + 1);
}

// Graded panels of [lo, hi] split first at the real parts of the points
// inside it.
std::vector<std::pair<double, double>> GradedPanelsOf(double lo, double hi,
                                                      const std::vector<std::complex<double>>& points,
                                                      double maxWidth) {
  std::vector<double> edges = {lo, hi};
  for (const std::complex<double>& z : points)
    if (z.real() > lo && z.real() < hi) edges.push_back(z.real());
  std::sort(edges.begin(), edges.end());
  std::vector<std::pair<double, double>> panels;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i)
    if (edges[i + 1] > edges[i]) GradedPanels(edges[i], edges[i + 1], points, maxWidth, panels);
  return panels;
}

// A Simpson panel sees a pole this many of its widths away, a branch point
// (a square-root singularity) from one width on.
constexpr double kPoleResolved = 3.0;
constexpr double kBranchResolved = 1.0;

}  // namespace

soil::Complex SurfaceIntegrand(double x, double nu, double zeta, double kappa, double r, bool stiff) {
  const soil::Complex q = AlphaOverRayleigh(x, soil::Eta2(nu), zeta);
  const double o = soil::BesselJ0(x * kappa * r) * LoadTransform(x * kappa, stiff);
  return {q.re * o, q.im * o};
}

double StaticDisplacement(double r, bool stiff) {
  const double pi = soil::kPi;
  if (stiff) return r <= 1.0 ? pi / 4.0 : 0.5 * std::asin(1.0 / r);
  if (r == 0.0) return 1.0;
  if (r < 1.0) return 2.0 / pi * std::comp_ellint_2(r);
  if (r == 1.0) return 2.0 / pi;
  const double k = 1.0 / r;
  return 2.0 / pi * r * (std::comp_ellint_2(k) - (1.0 - k * k) * std::comp_ellint_1(k));
}

soil::Complex SegmentRuleDisplacement(double nu, double zeta, double kappa, double r, int n, bool stiff) {
  const int p = n / 50;
  const double upper = 0.001 * 0.001 * 0.25 >= r ? 4.0 / (0.001 * 0.001 * kappa) : 1.0 / (std::sqrt(r) * 0.001 * kappa);
  struct Segment {
    int panels;
    double lo, hi;
  };
  const Segment fixed[] = {{10 * p, 0.0, 1.0}, {25 * p, 1.0, 2.0}, {10 * p, 2.0, 5.0},  {2 * p, 5.0, 10.0},
                           {p, 10.0, 100.0},   {p, 100.0, 1000.0}, {p, 1000.0, 10000.0}};
  soil::Complex s;
  auto add = [&](int m, double lo, double hi) { s = s + SimpsonSegment(nu, zeta, kappa, r, stiff, m, lo, hi); };
  for (const Segment& seg : fixed) add(seg.panels, seg.lo, seg.hi);
  if (upper > 1e4) add(p, 1e4, 1e5);
  if (upper > 1e5) add(p, 1e5, 1e6);
  if (upper > 1e6) add(p, 1e6, upper);
  return Rotate(s, zeta, nu);
}

SubtractedQuadrature::SubtractedQuadrature(double nu, double zeta, double kappa, int n, bool stiff, double rMax)
    : stiff_(stiff), kappaX_(kappa) {
  const int p = n / 50;
  const double spread = kappa * (1.0 + rMax);  // the fastest oscillation of J0 Lf, per unit x
  const double first = std::ceil(spread / 2.0);
  const int firstPanels = std::max(10 * p, first > 1e9 ? 1000000000 : static_cast<int>(first));

  std::vector<double> weight;
  std::vector<std::complex<double>> points;
  for (const SingularPoint& z : SingularPoints(nu, zeta)) points.push_back(z.at);
  const std::vector<SingularPoint> singular = SingularPoints(nu, zeta);
  auto segment = [&](int m, double lo, double hi) {
    const double panel = (hi - lo) / m;
    bool resolved = true;
    for (const SingularPoint& z : singular)
      if (DistanceToInterval(z.at, lo, hi) < (z.pole ? kPoleResolved : kBranchResolved) * panel) resolved = false;
    if (!resolved) {
      // Gauss-Legendre on panels graded at the singular points, none wider
      // than two of the Simpson panels it replaces.
      for (const auto& [a, b] : GradedPanelsOf(lo, hi, points, 2.0 * panel)) {
        const double h = 0.5 * (b - a);
        for (int g = 0; g < 8; ++g) {
          x_.push_back(a + h * (1.0 + kGauss8X[g]));
          weight.push_back(h * kGauss8W[g]);
        }
      }
      return;
    }
    const double h = (hi - lo) / (2.0 * m);
    for (int k = 0; k <= 2 * m; ++k) {
      const double w = h / 3.0 * (k == 0 || k == 2 * m ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0));
      if (k == 0 && !x_.empty() && x_.back() == lo) {
        weight.back() += w;
        continue;
      }
      x_.push_back(k == 2 * m ? hi : lo + k * h);
      weight.push_back(w);
    }
  };
  // At least 2.5 panels to a period of the fastest oscillation on [1, 10],
  // at most 40n (enough up to kappa 1000 at n 1000; beyond, J0(kappa r x)
  // Lf(kappa x) is small off the centre, and the centre has its own rule).
  auto following = [&](int m, double lo, double hi) {
    const double needed = std::min(std::ceil(2.5 * (hi - lo) * spread / (2.0 * soil::kPi)), 40.0 * n);
    return std::max(m, static_cast<int>(needed));
  };
  segment(firstPanels, 0.0, 1.0);
  segment(following(25 * p, 1.0, 2.0), 1.0, 2.0);
  segment(following(10 * p, 2.0, 5.0), 2.0, 5.0);
  segment(following(2 * p, 5.0, 10.0), 5.0, 10.0);
  const double end = std::min(1e4, std::max(100.0, 100.0 / kappa));
  for (double lo = 10.0; lo < end; lo *= 10.0) {
    const double hi = lo * 10.0;
    const double needed = std::ceil(4.0 * (hi - lo) * spread / (2.0 * soil::kPi));
    const double capped = std::min(needed, 2.0 * n);
    segment(std::max(p, static_cast<int>(capped)), lo, hi);
  }

  // -1/c' [alpha/Rf + c'/x] Lf(kappa x) times the weight; at x = 0 the bracket
  // times Lf tends to c' kappa/2.
  const double eta2 = soil::Eta2(nu);
  const soil::Complex c{1.0 - nu, 2.0 * zeta * (1.0 - nu)};
  const soil::Complex minusInverse = soil::Complex{-1.0, 0.0} / c;
  re_.resize(x_.size());
  im_.resize(x_.size());
  rsx_.resize(x_.size());
  for (std::size_t i = 0; i < x_.size(); ++i) {
    const double x = x_[i];
    rsx_[i] = 1.0 / std::sqrt(x);
    soil::Complex g;
    if (x == 0.0) {
      g = (0.5 * kappa) * c;
    } else {
      const double lf = LoadTransform(kappa * x, stiff);
      const soil::Complex q = AlphaOverRayleighStable(x, eta2, zeta);
      g = lf * (q + (1.0 / x) * c);
    }
    const soil::Complex t = (weight[i]) * (minusInverse * g);
    re_[i] = t.re;
    im_[i] = t.im;
  }
  if (kappa > kCentreRuleKappa) centre_ = CentreDisplacement(nu, zeta, kappa, stiff);
}

void SubtractedQuadrature::Displacements(const double* r, std::size_t count, soil::Complex* out) const {
  std::vector<double> a(count), sr(count), si(count);
  for (std::size_t k = 0; k < count; ++k) a[k] = kappaX_ * r[k];
  detail::J0Sums(x_.data(), rsx_.data(), re_.data(), im_.data(), x_.size(), a.data(), count, sr.data(), si.data());
  for (std::size_t k = 0; k < count; ++k)
    out[k] = r[k] == 0.0 && centre_ ? *centre_ : soil::Complex{StaticDisplacement(r[k], stiff_) + sr[k], si[k]};
}

soil::Complex SubtractedQuadrature::Displacement(double r) const {
  soil::Complex w;
  Displacements(&r, 1, &w);
  return w;
}

soil::Complex SubtractedQuadrature::ScalarDisplacement(double r) const {
  if (r == 0.0 && centre_) return *centre_;
  double sr = 0.0, si = 0.0;
  const double a = kappaX_ * r;
  for (std::size_t i = 0; i < x_.size(); ++i) {
    const double j0 = soil::BesselJ0(a * x_[i]);
    sr += j0 * re_[i];
    si += j0 * im_[i];
  }
  return {StaticDisplacement(r, stiff_) + sr, si};
}

soil::Complex CentreDisplacement(double nu, double zeta, double kappa, bool stiff) {
  std::vector<std::complex<double>> points;
  for (const SingularPoint& z : SingularPoints(nu, zeta)) points.push_back(z.at);
  const double upper = std::max(3.0, 100.0 / kappa);
  const double period = 2.0 * soil::kPi / kappa;
  const double eta2 = soil::Eta2(nu);
  const soil::Complex c{1.0 - nu, 2.0 * zeta * (1.0 - nu)};
  auto q = [&](double x) { return AlphaOverRayleighStable(x, eta2, zeta) + (1.0 / x) * c; };
  soil::Complex sum;
  for (const auto& [a, b] : GradedPanelsOf(0.0, upper, points, std::min(period, 0.25))) {
    const double h = 0.5 * (b - a);
    for (int g = 0; g < 8; ++g) {
      const double x = a + h * (1.0 + kGauss8X[g]);
      sum = sum + (h * kGauss8W[g] * LoadTransform(kappa * x, stiff)) * q(x);
    }
  }
  // The tail beyond X by parts: with q, q', q'' at X (central differences),
  //   Int_X^inf q sin(kappa x) dx = q cos/kappa - q' sin/kappa^2 - q'' cos/kappa^3 + ...,
  //   Int_X^inf q J1(kappa x) dx = q J0/kappa - q' J1/kappa^2 - (q'' - q'/X) J0/kappa^3 + ...,
  // the functions of kappa X; kappa X is at least 100 and q varies on the
  // scale X, so the next terms are below 1e-4 of the last.
  const double x = upper, d = 0.01 * upper, t = kappa * upper;
  const soil::Complex q0 = q(x), qp = q(x + d), qm = q(x - d);
  const soil::Complex q1 = (0.5 / d) * (qp - qm);
  const soil::Complex q2 = (1.0 / (d * d)) * (qp - 2.0 * q0 + qm);
  soil::Complex tail;
  if (stiff) {
    tail = 0.5 * ((std::cos(t) / kappa) * q0 - (std::sin(t) / (kappa * kappa)) * q1 -
                  (std::cos(t) / (kappa * kappa * kappa)) * q2);
  } else {
    const double j0 = soil::BesselJ0(t), j1 = soil::BesselJ1(t);
    tail = (j0 / kappa) * q0 - (j1 / (kappa * kappa)) * q1 - (j0 / (kappa * kappa * kappa)) * (q2 - (1.0 / x) * q1);
  }
  const soil::Complex w = Rotate(sum + tail, zeta, nu);
  return {StaticDisplacement(0.0, stiff) + w.re, w.im};
}

soil::Complex SurfaceDisplacement(const PlateParameters& p, double r) {
  if (p.kappa > kPlainRuleKappa) {
    if (r == 0.0) return CentreDisplacement(p.nu, p.zeta, p.kappa, p.stiff);
    return SegmentRuleDisplacement(p.nu, p.zeta, p.kappa, r, p.intervalCount, p.stiff);
  }
  return SubtractedQuadrature(p.nu, p.zeta, p.kappa, p.intervalCount, p.stiff, kMeshRadiusMax).Displacement(r);
}

DisplacementField::DisplacementField(const PlateParameters& parameters, const Progress& progress)
    : parameters_(parameters) {
  const int g = parameters_.gridLines;
  if (g <= 0 || g % 2 != 0) throw std::invalid_argument("DisplacementField: the grid must be even and positive");
  const int b = g / 2;
  values_.assign(static_cast<std::size_t>(g + 1) * static_cast<std::size_t>(g + 1), {});
  const bool plain = parameters_.kappa > kPlainRuleKappa;
  std::optional<SubtractedQuadrature> quadrature;
  if (!plain)
    quadrature.emplace(parameters_.nu, parameters_.zeta, parameters_.kappa, parameters_.intervalCount,
                       parameters_.stiff, kMeshRadiusMax);
  std::vector<double> radii;
  std::vector<soil::Complex> column;
  for (int j = b; j <= g; ++j) {
    if (progress) {
      progress(j - b);
      // The progress display may have painted with 256-bit instructions.
      detail::ClearUpperVectorState();
    }
    radii.clear();
    for (int k = b; k <= j; ++k) {
      const double x = kHalfExtent * (j - b) / b, y = kHalfExtent * (k - b) / b;
      radii.push_back(std::sqrt(x * x + y * y));
    }
    column.resize(radii.size());
    if (plain) {
      for (std::size_t k = 0; k < radii.size(); ++k)
        column[k] = radii[k] == 0.0
                        ? CentreDisplacement(parameters_.nu, parameters_.zeta, parameters_.kappa, parameters_.stiff)
                        : SegmentRuleDisplacement(parameters_.nu, parameters_.zeta, parameters_.kappa, radii[k],
                                                  parameters_.intervalCount, parameters_.stiff);
    } else {
      quadrature->Displacements(radii.data(), radii.size(), column.data());
    }
    for (int k = b; k <= j; ++k) {
      const soil::Complex w = column[static_cast<std::size_t>(k - b)];
      values_[index(j, k)] = w;
      values_[index(k, j)] = w;
    }
  }
  for (int j = b; j <= g; ++j) {
    for (int k = b; k <= g; ++k) {
      const soil::Complex w = values_[index(j, k)];
      values_[index(g - j, k)] = w;
      values_[index(j, g - k)] = w;
      values_[index(g - j, g - k)] = w;
    }
  }
}

DisplacementField DisplacementField::FromValues(const PlateParameters& parameters, std::vector<soil::Complex> values) {
  const int g = parameters.gridLines;
  if (g <= 0 || g % 2 != 0 || values.size() != static_cast<std::size_t>(g + 1) * static_cast<std::size_t>(g + 1))
    throw std::invalid_argument("DisplacementField: node count does not match the grid");
  DisplacementField field;
  field.parameters_ = parameters;
  field.values_ = std::move(values);
  return field;
}

}  // namespace fennic
