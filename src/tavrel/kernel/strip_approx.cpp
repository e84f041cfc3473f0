#include "strip_approx.h"

#include <cmath>

#include "approx_parts.h"

namespace tavrel {

using namespace detail;

namespace {
struct Point {
  PulseCoefficients c;
  StaticParts s;
  PulseDepth d;
  double u;
  Point(double x, double z, double t, double nu, double cRcs, double K)
      : c(MakePulseCoefficients(nu, cRcs, K)), s(MakeStaticParts(x, z)), d(MakePulseDepth(c, z)), u(x - cRcs * t) {}
  double SAp() const { return PulseAngle(u, d.qpz); }
  double SAs() const { return PulseAngle(u, d.qsz); }
  double Lp() const { return PulseLog(u, d.qp2z2); }
  double Ls() const { return PulseLog(u, d.qs2z2); }
};
}  // namespace

double IsoApproximation(double x, double z, double t, double nu, double cRcs, double K) {
  const Point p(x, z, t, nu, cRcs, K);
  return IsoApprox(p.c, p.s, p.SAp());
}
double SxxApproximation(double x, double z, double t, double nu, double cRcs, double K) {
  const Point p(x, z, t, nu, cRcs, K);
  return SxxApprox(p.c, p.s, p.SAp(), p.SAs());
}
double SzzApproximation(double x, double z, double t, double nu, double cRcs, double K) {
  const Point p(x, z, t, nu, cRcs, K);
  return SzzApprox(p.c, p.s, p.SAp(), p.SAs());
}
double SxzApproximation(double x, double z, double t, double nu, double cRcs, double K) {
  const Point p(x, z, t, nu, cRcs, K);
  return SxzApprox(p.c, p.s, p.Lp(), p.Ls());
}
double DeviatoricApproximation(double x, double z, double t, double nu, double cRcs, double K) {
  const Point p(x, z, t, nu, cRcs, K);
  const double SAp = p.SAp(), SAs = p.SAs();
  return Deviatoric(SxxApprox(p.c, p.s, SAp, SAs), SzzApprox(p.c, p.s, SAp, SAs), SxzApprox(p.c, p.s, p.Lp(), p.Ls()));
}

// ---- the older deviatoric form ----
namespace {
struct DevPoint {
  double eta2, c2, qp, qs, K, SAp, SAs, Tp, Tm, x, z, u;
  DevPoint(double x_, double z_, double t, double nu, double cRcs, double K_) : K(K_), x(x_), z(z_) {
    eta2 = soil::Eta2(nu);
    c2 = cRcs * cRcs;
    qp = std::sqrt(1.0 - eta2 * c2);
    qs = std::sqrt(1.0 - c2);
    u = x - cRcs * t;
    SAp = PulseAngle(u, qp * z);
    SAs = PulseAngle(u, qs * z);
    Tp = (x + 1.0) * z / ((x + 1.0) * (x + 1.0) + z * z);
    Tm = (x - 1.0) * z / ((x - 1.0) * (x - 1.0) + z * z);
  }
};
}  // namespace

double DevApproxSxx(double x, double z, double t, double nu, double cRcs, double K) {
  const DevPoint d(x, z, t, nu, cRcs, K);
  const double F1 = ((2.0 + d.c2) - 2.0 * d.eta2 * d.c2) * (2.0 - d.c2) / (2.0 * K * d.qp);
  const double F2 = 2.0 * d.qp / K;
  return ((F1 * d.qp * d.SAp - F2 * d.qs * d.SAs) + (d.Tp - d.Tm)) / kPi;
}
double DevApproxSzz(double x, double z, double t, double nu, double cRcs, double K) {
  const DevPoint d(x, z, t, nu, cRcs, K);
  const double G1 = (2.0 - d.c2) * (2.0 - d.c2) / (2.0 * K * d.qp);
  const double G2 = 2.0 * d.qp / K;
  return ((G2 * d.qs * d.SAs - G1 * d.qp * d.SAp) + (d.Tm - d.Tp)) / kPi;
}
double DevApproxShear(double x, double z, double t, double nu, double cRcs, double K) {
  const DevPoint d(x, z, t, nu, cRcs, K);
  const double H1 = (2.0 - d.c2) / (2.0 * K);
  const double H2 = (2.0 - d.c2) * d.qp / (2.0 * K * d.qs);
  const double Lp = PulseLog(d.u, d.qp * d.qp * z * z);
  const double Ls = PulseLog(d.u, d.qs * d.qs * z * z);
  return (z * z / ((x + 1.0) * (x + 1.0) + z * z) - z * z / ((x - 1.0) * (x - 1.0) + z * z) - H1 * d.qp * Lp +
          H2 * d.qs * Ls) /
         kPi;
}
double DevApproximation(double x, double z, double t, double nu, double cRcs, double K) {
  return Deviatoric(DevApproxSxx(x, z, t, nu, cRcs, K), DevApproxSzz(x, z, t, nu, cRcs, K),
                    DevApproxShear(x, z, t, nu, cRcs, K));
}

}  // namespace tavrel
