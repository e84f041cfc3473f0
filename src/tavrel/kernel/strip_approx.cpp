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

}  // namespace tavrel
