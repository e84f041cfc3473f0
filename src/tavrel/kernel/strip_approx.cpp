/*
 * Evaluates the large-time strip approximations. Every public function builds one Point from (x,
 * z, t) and the medium, then hands its coefficients, static parts and P- and S-pulse angle or log
 * terms to the matching approx_parts routine. The deviatoric form combines the three component
 * results.
 */
#include "strip_approx.h"

#include <cmath>

#include "approx_parts.h"
#include "pi.h"

namespace tavrel {

using namespace detail;

// Example: x = 0, b = 1, z = 1 gives (pi/4 + pi/4) / pi = 0.5. Just below the surface the angle
// tends to 1 inside the segment and to 0 outside it.
double StripAngle(double x, double b, double z) { return (std::atan2(x + b, z) - std::atan2(x - b, z)) / soil::kPi; }

namespace {
struct Point {
  PulseCoefficients c;
  StaticParts s;
  PulseDepth d;
  // Distance of the point ahead of the Rayleigh pulse, which sits at cRcs t: with cRcs = 0.9, x =
  // 5 and t = 4, u = 1.4.
  double u;
  Point(double x, double z, double t, const RayleighMedium& medium)
      : c(MakePulseCoefficients(medium)), s(MakeStaticParts(x, z)), d(MakePulseDepth(c, z)), u(x - medium.cRcs * t) {}
  double SAp() const { return PulseAngle(u, d.qpz); }
  double SAs() const { return PulseAngle(u, d.qsz); }
  double Lp() const { return PulseLog(u, d.qp2z2); }
  double Ls() const { return PulseLog(u, d.qs2z2); }
};
}  // namespace

double IsoApproximation(double x, double z, double t, const RayleighMedium& medium) {
  const Point p(x, z, t, medium);
  return IsoApprox(p.c, p.s, p.SAp());
}
double SxxApproximation(double x, double z, double t, const RayleighMedium& medium) {
  const Point p(x, z, t, medium);
  return SxxApprox(p.c, p.s, p.SAp(), p.SAs());
}
double SzzApproximation(double x, double z, double t, const RayleighMedium& medium) {
  const Point p(x, z, t, medium);
  return SzzApprox(p.c, p.s, p.SAp(), p.SAs());
}
double SxzApproximation(double x, double z, double t, const RayleighMedium& medium) {
  const Point p(x, z, t, medium);
  return SxzApprox(p.c, p.s, p.Lp(), p.Ls());
}
double DeviatoricApproximation(double x, double z, double t, const RayleighMedium& medium) {
  const Point p(x, z, t, medium);
  // One Point and one pair of pulse angles serve both normal stresses.
  const double SAp = p.SAp(), SAs = p.SAs();
  return Deviatoric(SxxApprox(p.c, p.s, SAp, SAs), SzzApprox(p.c, p.s, SAp, SAs), SxzApprox(p.c, p.s, p.Lp(), p.Ls()));
}

}  // namespace tavrel
