#include "cavity_series.h"

#include <cmath>

#include "bessel.h"

namespace ombrasel {

namespace {
const double kPi = 4.0 * std::atan(1.0);
}

double ModulusRatio(double nu) { return (1.0 - nu) / (1.0 - 2.0 * nu); }

double SmallTime(double t, double R, double m) {
  if (R - 1.0 > t) return 0.0;
  return (1.0 - std::exp(-(t - (R - 1.0)) / m)) / std::sqrt(R);
}

CavitySeries::CavitySeries(const CavityParams& p)
    : CavitySeries(p.termCount, p.blockLength, p.ra, ModulusRatio(p.nu)) {}

CavitySeries::CavitySeries(int termCount, int blockLength, double R, double m) : mean_(1.0 / (2.0 * R)) {
  terms_.reserve(termCount > 0 ? termCount : 0);
  for (int k = 1; k < 2 * termCount; k += 2) {
    const double x = 2.0 * kPi * k / blockLength;
    const soil::BesselValues a = soil::BesselAll(x), r = soil::BesselAll(x * R);
    const double D = a.j1 * a.j1 + a.y1 * a.y1;
    const double A = 1.0 - (a.j1 * a.j0 + a.y1 * a.y0) * x * m / D;
    const double B = 2.0 * m / (kPi * D);
    const double M = A * A + B * B, c = A / M, d = -B / M;
    const double P = (r.j1 * a.j1 + r.y1 * a.y1) / D, Q = (r.y1 * a.j1 - r.j1 * a.y1) / D;
    const double f = 2.0 / (k * kPi);
    terms_.push_back({x, f * (P * c + Q * d), f * (P * d - Q * c)});
  }
}

double CavitySeries::At(double t) const {
  double u = mean_;
  for (const CavityTerm& k : terms_) u += k.alpha * std::sin(k.x * t) + k.beta * std::cos(k.x * t);
  return u;
}

std::vector<double> CavitySeries::Curve(int tmax, int points) const {
  std::vector<double> u(points + 1);
  Curve(tmax, points, u.data());
  return u;
}

double TermAsWritten(int k, double t, int blockLength, double R, double m) {
  using namespace soil;
  const double x = 2.0 * kPi * k / blockLength;
  const double J0 = BesselJ0(x), J1 = BesselJ1(x), Y0 = BesselY0(x), Y1 = BesselY1(x);
  const double D = J1 * J1 + Y1 * Y1;
  const double A = 1.0 - (J1 * J0 + Y1 * Y0) * x * m / D, B = 2.0 * m / (kPi * D);
  const double M = A * A + B * B, c = A / M, d = -B / M;
  const double s1 = std::sin(x * t) * c + std::cos(x * t) * d, s2 = std::cos(x * t) * c - std::sin(x * t) * d;
  const double j1 = BesselJ1(x * R), y1 = BesselY1(x * R);
  const double P = (j1 * J1 + y1 * Y1) / D, Q = (y1 * J1 - j1 * Y1) / D;
  return (2.0 / (k * kPi)) * (P * s1 - Q * s2);
}

}  // namespace ombrasel
