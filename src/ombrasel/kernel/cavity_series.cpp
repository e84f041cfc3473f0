/*
 * Builds the time-independent factors of the cavity's Fourier series, one CavityTerm per odd k,
 * and evaluates the series either at one time or along a curve. For each term the Bessel values at
 * x and at xR come from BesselAll below an argument of 3 and from the large-argument forms of
 * Rotor from 3 on. Those forms take e^{ix} and e^{ixR} from two Phase rotations, which advance
 * once per term in the same loop. TermAsWritten computes a single term independently, with the
 * separate Bessel functions, so the two routes can be compared.
 */
#include "cavity_series.h"

#include <cmath>

#include "bessel.h"
#include "pi.h"

namespace ombrasel {

using soil::kPi;

// m = (1 - nu)/(1 - 2 nu): nu = 0 gives 1 and nu = 0.25 gives 0.75/0.5 = 1.5.
double ModulusRatio(double nu) { return (1.0 - nu) / (1.0 - 2.0 * nu); }

double SmallTime(double t, double R, double m) {
  // The front reaches r/a = R at t = R - 1; for example R = 2 and t = 0.5 give 0.
  if (R - 1.0 > t) return 0.0;
  // For example R = 4, m = 1 and t = 4: (1 - e^{-1})/2, about 0.316.
  return (1.0 - std::exp(-(t - (R - 1.0)) / m)) / std::sqrt(R);
}

CavitySeries::CavitySeries(const CavityParams& p)
    : CavitySeries(p.termCount, p.blockLength, p.ra, ModulusRatio(p.nu)) {}

namespace {

// e^{ip} for |p| <= 0.13 by its Taylor series (error below 1e-17).
void SmallPhase(double p, double& c, double& s) {
  // Horner's scheme in q = p^2, with terms up to p^12 for the cosine and p^13 for the sine.
  const double q = p * p;
  c = 1 + q * (-1.0 / 2 + q * (1.0 / 24 + q * (-1.0 / 720 + q * (1.0 / 40320 + q * (-1.0 / 3628800 + q / 479001600)))));
  s = p * (1 + q * (-1.0 / 6 +
                    q * (1.0 / 120 + q * (-1.0 / 5040 + q * (1.0 / 362880 + q * (-1.0 / 39916800 + q / 6227020800))))));
}

// The handbook's large-argument forms (a >= 3) with e^{ia} given: the phases
// theta = a - c + p(3/a) are turned from e^{ia} by the constant -c and the
// small p, so no trigonometric function of a is needed.
struct Rotor {
  double ec0, es0, ec1, es1;  // e^{-i c0}, e^{-i c1}
  // Each constant c is held as cos c and -sin c, so turning by -c is one complex product.
  Rotor()
      : ec0(std::cos(0.78539816)), es0(-std::sin(0.78539816)), ec1(std::cos(2.35619449)), es1(-std::sin(2.35619449)) {}
  soil::BesselValues Large(double a, double ca, double sa) const {
    // From a >= 3 it follows that u = 3/a lies in (0, 1]; r gives the amplitudes their 1/sqrt(a)
    // decay.
    const double u = 3.0 / a, r = 1.0 / std::sqrt(a);
    const double f0 = r * (0.79788456 +
                           u * (-0.00000077 +
                                u * (-0.00552740 +
                                     u * (-0.00009512 + u * (0.00137237 + u * (-0.00072805 + u * 0.00014476))))));
    const double f1 = r * (0.79788456 +
                           u * (0.00000156 +
                                u * (0.01659667 +
                                     u * (0.00017105 + u * (-0.00249511 + u * (0.00113653 + u * -0.00020033))))));
    // At u = 1 (a = 3) the polynomials sum to about -0.0398 for p0 and 0.1193 for p1, both inside
    // the |p| <= 0.13 that SmallPhase needs.
    const double p0 = u *
                      (-0.04166397 +
                       u * (-0.00003954 + u * (0.00262573 + u * (-0.00054125 + u * (-0.00029333 + u * 0.00013558)))));
    const double p1 = u * (0.12499612 + u * (0.00005650 + u * (-0.00637879 +
                                                               u * (0.00074348 + u * (0.00079824 + u * -0.00029166)))));
    double c0, s0, c1, s1;
    SmallPhase(p0, c0, s0);
    SmallPhase(p1, c1, s1);
    // e^{i theta} = e^{ia} e^{-ic} e^{ip}
    const double k0r = ca * ec0 - sa * es0, k0i = ca * es0 + sa * ec0;
    const double k1r = ca * ec1 - sa * es1, k1i = ca * es1 + sa * ec1;
    const double t0r = k0r * c0 - k0i * s0, t0i = k0r * s0 + k0i * c0;
    const double t1r = k1r * c1 - k1i * s1, t1i = k1r * s1 + k1i * c1;
    // The real parts of f e^{i theta} for orders 0 and 1, then the imaginary parts.
    return {f0 * t0r, f1 * t1r, f0 * t0i, f1 * t1i};
  }
};

// e^{i a} along equally spaced a: turned by e^{i step}, and taken afresh
// every 64 steps so that the rounding of the turns stays below 1e-14.
struct Phase {
  double first, step;
  double c = 1, s = 0, wc = 1, ws = 0;
  Phase(double a0, double da) : first(a0), step(da), wc(std::cos(da)), ws(std::sin(da)) {}
  // The rotation turns the previous state, so the caller must pass 0, 1, 2, ... in order; i = 0
  // sets the first value directly.
  void At(int i) {  // i counts up from 0, one step at a time
    if (i % 64 == 0) {
      const double a = first + i * step;
      c = std::cos(a);
      s = std::sin(a);
    } else {
      const double nc = c * wc - s * ws;
      s = c * ws + s * wc;
      c = nc;
    }
  }
};

}  // namespace

// The mean 1/2 of the block wave gives the constant 1/(2R).
CavitySeries::CavitySeries(int termCount, int blockLength, double R, double m) : mean_(1.0 / (2.0 * R)) {
  // A termCount of zero or less leaves the series with no terms.
  terms_.reserve(termCount > 0 ? termCount : 0);
  static const Rotor rotor;
  // k goes up by 2, so consecutive x differ by 2 x1; with T = 500, x1 is about 0.01257.
  const double x1 = 2.0 * kPi / blockLength, dx = 2.0 * x1;
  // at follows e^{ix} and far follows e^{ixR}, with the same term index i.
  Phase at(x1, dx), far(x1 * R, dx * R);
  // i runs 0..N-1 alongside k = 1, 3, ..., 2N - 1.
  for (int i = 0, k = 1; k < 2 * termCount; ++i, k += 2) {
    const double x = 2.0 * kPi * k / blockLength, xr = x * R;
    // Both rotations advance on every term, even those whose Bessel values come from BesselAll, so
    // that they stay in step with k.
    at.At(i);
    far.At(i);
    // With T = 500, x reaches 3 from k = 239 on.
    const soil::BesselValues a = x >= 3.0 ? rotor.Large(x, at.c, at.s) : soil::BesselAll(x);
    const soil::BesselValues r = xr >= 3.0 ? rotor.Large(xr, far.c, far.s) : soil::BesselAll(xr);
    // D = |H1(x)|^2; A + iB is (H1(x) - m x H0(x))/H1(x), whose imaginary part reduces by the
    // Wronskian of J and Y to 2m/(pi D).
    const double D = a.j1 * a.j1 + a.y1 * a.y1;
    const double A = 1.0 - (a.j1 * a.j0 + a.y1 * a.y0) * x * m / D;
    const double B = 2.0 * m / (kPi * D);
    // c + id = 1/(A + iB).
    const double M = A * A + B * B, c = A / M, d = -B / M;
    // P - iQ = H1(xR)/H1(x).
    const double P = (r.j1 * a.j1 + r.y1 * a.y1) / D, Q = (r.y1 * a.j1 - r.j1 * a.y1) / D;
    const double f = 2.0 / (k * kPi);
    // Im[(P - iQ)(c + id) e^{ixt}] expands to (Pc + Qd) sin xt + (Pd - Qc) cos xt, which gives
    // alpha and beta.
    terms_.push_back({x, f * (P * c + Q * d), f * (P * d - Q * c)});
  }
}

double CavitySeries::At(double t) const {
  double u = mean_;
  // Two trigonometric calls per term, for every term, at every call.
  for (const CavityTerm& k : terms_) u += k.alpha * std::sin(k.x * t) + k.beta * std::cos(k.x * t);
  return u;
}

std::vector<double> CavitySeries::Curve(int tmax, int points) const {
  // points + 1 values, for t = 0 through tmax.
  std::vector<double> u(points + 1);
  Curve(tmax, points, u.data());
  return u;
}

double TermAsWritten(int k, double t, int blockLength, double R, double m) {
  using namespace soil;
  const double x = 2.0 * kPi * k / blockLength;
  // Calls the separate Bessel functions on every call, with no large-argument forms and no phase
  // rotation.
  const double J0 = BesselJ0(x), J1 = BesselJ1(x), Y0 = BesselY0(x), Y1 = BesselY1(x);
  const double D = J1 * J1 + Y1 * Y1;
  const double A = 1.0 - (J1 * J0 + Y1 * Y0) * x * m / D, B = 2.0 * m / (kPi * D);
  const double M = A * A + B * B, c = A / M, d = -B / M;
  // s1 and s2 are the imaginary and real parts of (c + id) e^{ixt}.
  const double s1 = std::sin(x * t) * c + std::cos(x * t) * d, s2 = std::cos(x * t) * c - std::sin(x * t) * d;
  const double j1 = BesselJ1(x * R), y1 = BesselY1(x * R);
  const double P = (j1 * J1 + y1 * Y1) / D, Q = (y1 * J1 - j1 * Y1) / D;
  // P s1 - Q s2 is Im[(P - iQ)(s2 + i s1)], the same term as alpha sin xt + beta cos xt.
  return (2.0 / (k * kPi)) * (P * s1 - Q * s2);
}

}  // namespace ombrasel
