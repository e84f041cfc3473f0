/*
 * Evaluates J0, J1, Y0 and Y1 from fixed polynomials in y = (a/3)^2 below a = |x| = 3, and from
 * amplitude and phase polynomials in u = 3/a at and above it, where each function is an amplitude
 * over sqrt(a) times the cosine or sine of a phase. Below 3, Y0 and Y1 add a logarithmic term,
 * (2/pi) ln(a/2) times J0 or J1, to their polynomial. BesselAll shares one square root and the
 * amplitudes and phases of the large-argument branch among all four values.
 */
#include "bessel.h"

#include <cmath>

#include "pi.h"

namespace soil {

namespace {

// a < 3, y = a*a/9.
double J0Small(double y) {
  return 1.0 +
         y * (-2.2499997 + y * (1.2656208 + y * (-0.3163866 + y * (0.0444479 + y * (-0.0039444 + y * 0.0002100)))));
}
// Y0(a) minus (2/pi) ln(a/2) J0(a), for a < 3 and y = a*a/9, as BesselY0 adds it back.
double Y0Poly(double y) {
  return 0.36746691 +
         y * (0.60559366 +
              y * (-0.74350384 + y * (0.25300117 + y * (-0.04261214 + y * (0.00427916 + y * -0.00024846)))));
}
// J1(a)/a.
double J1Small(double y) {
  return 0.5 + y * (-0.56249985 +
                    y * (0.21093573 + y * (-0.03954289 + y * (0.00443319 + y * (-0.00031761 + y * 0.00001109)))));
}
// a*Y1(a) - (2/pi) a ln(a/2) J1(a).
double Y1Poly(double y) {
  return -0.6366198 +
         y * (0.2212091 + y * (2.1682709 + y * (-1.3164827 + y * (0.3123951 + y * (-0.0400976 + y * 0.0027873)))));
}

// a >= 3, u = 3/a: amplitudes and phases.
double F0(double u) {
  return 0.79788456 +
         u * (-0.00000077 +
              u * (-0.00552740 + u * (-0.00009512 + u * (0.00137237 + u * (-0.00072805 + u * 0.00014476)))));
}
// Phase of the order-0 pair: a minus a constant plus a correction in u; J0 takes its cosine and Y0
// its sine.
double Theta0(double a, double u) {
  return a - 0.78539816 +
         u * (-0.04166397 +
              u * (-0.00003954 + u * (0.00262573 + u * (-0.00054125 + u * (-0.00029333 + u * 0.00013558)))));
}
double F1(double u) {
  return 0.79788456 +
         u * (0.00000156 +
              u * (0.01659667 + u * (0.00017105 + u * (-0.00249511 + u * (0.00113653 + u * -0.00020033)))));
}
double Theta1(double a, double u) {
  return a - 2.35619449 +
         u * (0.12499612 +
              u * (0.00005650 + u * (-0.00637879 + u * (0.00074348 + u * (0.00079824 + u * -0.00029166)))));
}

}  // namespace

double BesselJ0(double x) {
  const double a = std::fabs(x);
  if (a >= 3.0) {
    // u = 3/a lies in (0, 1]; for example a = 6 gives u = 0.5.
    const double u = 3.0 / a;
    return F0(u) * std::cos(Theta0(a, u)) / std::sqrt(a);
  }
  // J0 is even, so the polynomial in a squared serves either sign of x.
  return J0Small(a * a * (1.0 / 9.0));
}

double BesselY0(double x) {
  const double a = std::fabs(x);
  if (a >= 3.0) {
    const double u = 3.0 / a;
    return F0(u) * std::sin(Theta0(a, u)) / std::sqrt(a);
  }
  // For example a = 2 makes log(a/2) zero, so Y0 is then the polynomial value alone.
  return (2.0 / kPi) * std::log(a / 2.0) * BesselJ0(a) + Y0Poly(a * a * (1.0 / 9.0));
}

double BesselJ1(double x) {
  const double a = std::fabs(x);
  double v;
  if (a >= 3.0) {
    const double u = 3.0 / a;
    v = F1(u) * std::cos(Theta1(a, u)) / std::sqrt(a);
  } else {
    // J1Small gives J1(a)/a, so multiplying by a restores J1(a); a = 0 gives 0.
    v = a * J1Small(a * a * (1.0 / 9.0));
  }
  // The magnitude comes from a; J1 is odd, so the sign of x is put back.
  return x < 0.0 ? -v : v;
}

double BesselY1(double x) {
  const double a = std::fabs(x);
  double v;
  if (a >= 3.0) {
    const double u = 3.0 / a;
    v = F1(u) * std::sin(Theta1(a, u)) / std::sqrt(a);
  } else {
    // Y1Poly holds a times Y1 less the logarithmic term, hence its division by a before the term
    // is added.
    v = (2.0 / kPi) * std::log(a / 2.0) * BesselJ1(a) + Y1Poly(a * a * (1.0 / 9.0)) / a;
  }
  return x < 0.0 ? -v : v;
}

BesselValues BesselAll(double x) {
  const double a = std::fabs(x);
  if (a >= 3.0) {
    const double u = 3.0 / a, r = std::sqrt(a);
    const double f0 = F0(u) / r, f1 = F1(u) / r, t0 = Theta0(a, u), t1 = Theta1(a, u);
    // The order follows the struct fields: j0, j1, y0, y1.
    return {f0 * std::cos(t0), f1 * std::cos(t1), f0 * std::sin(t0), f1 * std::sin(t1)};
  }
  // Below 3 the four are computed by separate calls; J1, Y0 and Y1 receive a = |x|.
  return {BesselJ0(x), BesselJ1(a), BesselY0(a), BesselY1(a)};
}

}  // namespace soil
