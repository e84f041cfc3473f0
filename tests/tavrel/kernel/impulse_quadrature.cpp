#include "impulse_quadrature.h"

#include <cmath>
#include <complex>
#include <algorithm>
#include <functional>
#include <vector>

namespace tavrel_test {

namespace {

using C = std::complex<double>;
const double kPi = 4.0 * std::atan(1.0);

// ---- adaptive Gauss-Kronrod (7-point Gauss, 15-point Kronrod) ----

const double kNodes[8] = {0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440,
                          0.586087235467691130, 0.405845151377397167, 0.207784955007898468, 0.0};
const double kKronrod[8] = {0.022935322010529225, 0.063092092629978553, 0.104790010322250184, 0.140653259715525919,
                            0.169004726639267903, 0.190350578064785410, 0.204432940075298892, 0.209482141084727828};
const double kGauss[4] = {0.129484966168869693, 0.279705391489276668, 0.381830050505118945, 0.417959183673469388};

struct Piece {
  double a, b, value, error;
};

Piece Kronrod(const std::function<double(double)>& f, double a, double b) {
  const double c = 0.5 * (a + b), h = 0.5 * (b - a);
  double k = kKronrod[7] * f(c), g = kGauss[3] * f(c);
  for (int i = 0; i < 7; ++i) {
    const double s = f(c - h * kNodes[i]) + f(c + h * kNodes[i]);
    k += kKronrod[i] * s;
    if (i % 2 == 1) g += kGauss[i / 2] * s;
  }
  return {a, b, k * h, std::fabs(k - g) * h};
}

// Globally adaptive: the piece with the largest error estimate is halved
// until the estimates add up to less than 1e-12 (or 4000 pieces are used).
double Integrate(const std::function<double(double)>& f, double a, double b) {
  if (!(b > a)) return 0.0;
  std::vector<Piece> pieces;
  const int start = 8;
  for (int k = 0; k < start; ++k) pieces.push_back(Kronrod(f, a + (b - a) * k / start, a + (b - a) * (k + 1) / start));
  auto worse = [](const Piece& p, const Piece& q) { return p.error < q.error; };
  std::make_heap(pieces.begin(), pieces.end(), worse);
  for (int n = 0; n < 4000; ++n) {
    double error = 0.0;
    for (const Piece& p : pieces) error += p.error;
    if (error < 1e-12) break;
    std::pop_heap(pieces.begin(), pieces.end(), worse);
    const Piece p = pieces.back();
    pieces.pop_back();
    const double m = 0.5 * (p.a + p.b);
    pieces.push_back(Kronrod(f, p.a, m));
    std::push_heap(pieces.begin(), pieces.end(), worse);
    pieces.push_back(Kronrod(f, m, p.b));
    std::push_heap(pieces.begin(), pieces.end(), worse);
  }
  double sum = 0.0;
  for (const Piece& p : pieces) sum += p.value;
  return sum;
}

// ---- impulse responses ----

C Rayleigh(C p2, C sp, C ss) {
  const C c = 1.0 - 2.0 * p2;
  return c * c + 4.0 * p2 * sp * ss;
}

// P wave at time t with root = sqrt(t^2 - eta2 r^2) > 0 given apart, so that
// it keeps its accuracy next to the front.
double PImpulse(Stress s, double x, double z, double t, double root, double eta2) {
  const double r2 = x * x + z * z;
  const C p(t * x / r2, root * z / r2);
  const C p2 = p * p;
  const C sp = std::sqrt(eta2 - p2), ss = std::sqrt(1.0 - p2);
  const C R = Rayleigh(p2, sp, ss);
  const C c = 1.0 - 2.0 * p2;
  const C A(t * root, eta2 * x * z);
  switch (s) {
    case Stress::Iso:
      return std::imag(A * c / R) / kPi;
    case Stress::Sxx:
      return std::imag(A * c * (1.0 + 2.0 * p2 - 2.0 * eta2) / R) / kPi;
    case Stress::Szz:
      return std::imag(A * c * c / R) / kPi;
    case Stress::Sxz:
      return 2.0 * std::real(c * (eta2 - p2) / R) / kPi;
  }
  return 0.0;
}

// S wave, root = sqrt(t^2 - r^2) > 0; the shear stress takes |x|.
double SImpulse(Stress s, double x, double z, double t, double root, double eta2) {
  if (s == Stress::Sxz) x = std::fabs(x);
  const double r2 = x * x + z * z;
  const C q(t * x / r2, root * z / r2);
  const C q2 = q * q;
  const C sp = std::sqrt(eta2 - q2), ss = std::sqrt(1.0 - q2);
  const C R = Rayleigh(q2, sp, ss);
  switch (s) {
    case Stress::Iso:
      return 0.0;
    case Stress::Sxx:
      return -std::real(4.0 * q * (1.0 - q2) * sp / R) / kPi;
    case Stress::Szz:
      return std::real(4.0 * q * (1.0 - q2) * sp / R) / kPi;
    case Stress::Sxz:
      return -2.0 * std::real(sp * ss * (1.0 - 2.0 * q2) / R) / kPi;
  }
  return 0.0;
}

// Head wave times sqrt(r^2 - t^2), w = sqrt(r^2 - t^2); the path parameter is
// real, ph = (t |x| - z w) / r^2 with the sign of x.
double HeadTimesRoot(Stress s, double x, double z, double t, double w, double eta2) {
  const double r2 = x * x + z * z;
  const double ax = std::fabs(x);
  const double ph = std::copysign((t * ax - z * w) / r2, x > 0.0 ? 1.0 : -1.0);
  const double P2 = ph * ph;
  const double c2 = (1.0 - 2.0 * P2) * (1.0 - 2.0 * P2);
  const double den = 16.0 * P2 * P2 * (1.0 - P2) * (P2 - eta2) + c2 * c2;
  const double root = std::sqrt(std::fmax(P2 - eta2, 0.0));
  switch (s) {
    case Stress::Iso:
      return 0.0;
    case Stress::Sxx:
      return root * 4.0 * ph * (1.0 - P2) * c2 / (kPi * den);
    case Stress::Szz:
      return -root * 4.0 * ph * (1.0 - P2) * c2 / (kPi * den);
    case Stress::Sxz:
      return 2.0 * root * std::sqrt(1.0 - P2) * (1.0 - 2.0 * P2) * c2 / (kPi * den);
  }
  return 0.0;
}

double Eta2(double nu) { return (1.0 - 2.0 * nu) / ((1.0 - nu) * 2.0); }

double JumpValue(Stress s, double eta2) {
  switch (s) {
    case Stress::Iso:
    case Stress::Szz:
      return 1.0;
    case Stress::Sxx:
      return 1.0 - 2.0 * eta2;
    case Stress::Sxz:
      return 0.0;
  }
  return 0.0;
}

}  // namespace

EdgeIntegrals QuadratureEdge(Stress s, double u, double z, double t, double nu) {
  const double eta2 = Eta2(nu), eta = std::sqrt(eta2);
  const double r2 = u * u + z * z, r = std::sqrt(r2);
  EdgeIntegrals e;

  // P wave from its front f = eta r: t' = f + s^2, dt' / sqrt(t'^2 - f^2) =
  // 2 ds / sqrt(t' + f); the normal stresses carry 1 / (t'^2 - eta2 z^2).
  const double f = eta * r;
  if (t > f) {
    e.p = Integrate(
        [&](double sv) {
          const double tp = f + sv * sv;
          const double root = sv * std::sqrt(tp + f);
          double v = 2.0 * PImpulse(s, u, z, tp, root, eta2) / std::sqrt(tp + f);
          if (s != Stress::Sxz) v /= tp * tp - eta2 * z * z;
          return v;
        },
        0.0, std::sqrt(t - f));
  }
  if (s == Stress::Iso) return e;

  // S wave from its front r: t' = r + s^2.
  if (t > r) {
    e.s = Integrate(
        [&](double sv) {
          const double tp = r + sv * sv;
          const double root = sv * std::sqrt(tp + r);
          return 2.0 * SImpulse(s, u, z, tp, root, eta2) / std::sqrt(tp + r);
        },
        0.0, std::sqrt(t - r));
  }

  // Head wave beyond the critical angle, from th to min(t, r):
  // t' = th + (r - th) sin^2(theta).
  const double th = std::fabs(eta * u) + std::sqrt(1.0 - eta2) * z;
  if (eta2 * r2 < u * u && t > th && r > th) {
    const double d = r - th;
    const double end = std::fmin(t, r);
    const double thetaMax = std::asin(std::sqrt(std::fmin((end - th) / d, 1.0)));
    e.head = Integrate(
        [&](double theta) {
          const double sn = std::sin(theta), cs = std::cos(theta);
          const double tp = th + d * sn * sn;
          const double w = std::sqrt(d) * cs * std::sqrt(r + tp);  // sqrt(r^2 - t'^2)
          return HeadTimesRoot(s, u, z, tp, w, eta2) * 2.0 * std::sqrt(d) * sn / std::sqrt(r + tp);
        },
        0.0, thetaMax);
  }
  return e;
}

double QuadratureStress(Stress s, double x, double z, double t, double nu) {
  // On the edge itself (x/a = 1) the P waves of the normal stresses jump by
  // the plane wave that the jump term adds on the loaded side: the stress,
  // continuous, is the mean of its values just beside the edge.
  if (std::fabs(x - 1.0) < 1e-9) {
    const double d = 1e-5;
    return 0.5 * (QuadratureStress(s, 1.0 - d, z, t, nu) + QuadratureStress(s, 1.0 + d, z, t, nu));
  }
  const double eta2 = Eta2(nu);
  auto edge = [&](double u) {
    const EdgeIntegrals e = QuadratureEdge(s, u, z, t, nu);
    const double jump = (std::sqrt(eta2) * z < t && u < 0.0) ? JumpValue(s, eta2) : 0.0;
    return e.p + e.s + e.head + jump;
  };
  const double v = edge(x + 1.0) - edge(x - 1.0);
  return s == Stress::Iso ? (1.0 - eta2) * v : v;
}

double QuadratureDeviatoric(double x, double z, double t, double nu) {
  const double sxx = QuadratureStress(Stress::Sxx, x, z, t, nu);
  const double szz = QuadratureStress(Stress::Szz, x, z, t, nu);
  const double sxz = QuadratureStress(Stress::Sxz, x, z, t, nu);
  const double d = (szz - sxx) * 0.5;
  return std::sqrt(d * d + sxz * sxz);
}

}  // namespace tavrel_test
