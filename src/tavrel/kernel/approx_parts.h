// Pieces of the large-time approximations, shared by the single functions and
// by the stepping of a whole window (same bits either way).
#pragma once

#include <cmath>

#include "rayleigh.h"
#include "strip_approx.h"
#include "wave_paths.h"

namespace tavrel::detail {

// Coefficients of the Rayleigh pulse for one medium; the products with the
// depth factors are formed once.
struct PulseCoefficients {
  double cRcs = 0.0, qp = 0.0, qs = 0.0;
  double Fqp = 0.0, F1qp = 0.0, F2qs = 0.0, G1qp = 0.0, G2qs = 0.0, H1qp = 0.0, H2qs = 0.0;
};
inline PulseCoefficients MakePulseCoefficients(const RayleighMedium& medium) {
  const double cRcs = medium.cRcs, K = medium.poleFactor;
  const double eta2 = soil::Eta2(medium.nu);
  const double r = 1.0 / cRcs;
  const double b = r * r;  // (cs/cR)^2
  PulseCoefficients c;
  c.cRcs = cRcs;
  c.qp = std::sqrt(1.0 - eta2 / b);  // depth factor of the compression part
  c.qs = std::sqrt(1.0 - 1.0 / b);   // depth factor of the shear part
  const double twoBm1 = 2.0 * b - 1.0;
  const double F = (1.0 - eta2) * twoBm1 / (2.0 * K * b * c.qp);
  const double F1 = (1.0 + 2.0 * b - 2.0 * eta2) * twoBm1 / (2.0 * K * b * c.qp);
  const double F2 = 2.0 * b * c.qp / K;
  const double G1 = twoBm1 * twoBm1 / (2.0 * K * b * c.qp);
  const double G2 = 2.0 * b * c.qp / K;
  const double H1 = twoBm1 / (2.0 * K);
  const double H2 = twoBm1 * c.qp / (2.0 * K * c.qs);
  c.Fqp = F * c.qp;
  c.F1qp = F1 * c.qp;
  c.F2qs = F2 * c.qs;
  c.G1qp = G1 * c.qp;
  c.G2qs = G2 * c.qs;
  c.H1qp = H1 * c.qp;
  c.H2qs = H2 * c.qs;
  return c;
}

// The elastostatic pieces at (x, z).
struct StaticParts {
  double SA0 = 0.0;      // strip angle over pi: minus the static isotropic stress
  double TpMinusTm = 0;  // (Tp - Tm): half the static difference of the normal stresses
  double TmMinusTp = 0;
  double shear = 0.0;  // pi times the static shear stress
};
inline StaticParts MakeStaticParts(double x, double z) {
  StaticParts s;
  s.SA0 = StripAngle(x, 1.0, z);
  const double dp = (x + 1.0) * (x + 1.0) + z * z;
  const double dm = (x - 1.0) * (x - 1.0) + z * z;
  const double Tp = (x + 1.0) * z / (dp * kPi);
  const double Tm = (x - 1.0) * z / (dm * kPi);
  s.TpMinusTm = Tp - Tm;
  s.TmMinusTp = Tm - Tp;
  s.shear = z * z / dp - z * z / dm;
  return s;
}

// The depth-dependent constants of the pulse at depth z.
struct PulseDepth {
  double qpz = 0.0, qsz = 0.0, qp2z2 = 0.0, qs2z2 = 0.0;
};
inline PulseDepth MakePulseDepth(const PulseCoefficients& c, double z) {
  return {c.qp * z, c.qs * z, c.qp * c.qp * z * z, c.qs * c.qs * z * z};
}

// Strip angles and logarithms of the pulse at u = x - cR t.
// The strip angle over pi at depth qz > 0 as one arc tangent: the angle
// between the directions to u + 1 and u - 1, whose tangent is 2 qz /
// (qz^2 + u^2 - 1).
inline double PulseAngle(double u, double qz) { return std::atan2(2.0 * qz, qz * qz + (u * u - 1.0)) / kPi; }
inline double PulseLog(double u, double q2z2) {
  return std::log(((u + 1.0) * (u + 1.0) + q2z2) / ((u - 1.0) * (u - 1.0) + q2z2));
}

inline double IsoApprox(const PulseCoefficients& c, const StaticParts& s, double SAp) { return c.Fqp * SAp - s.SA0; }
inline double SxxApprox(const PulseCoefficients& c, const StaticParts& s, double SAp, double SAs) {
  return (c.F1qp * SAp - c.F2qs * SAs) + (s.TpMinusTm - s.SA0);
}
inline double SzzApprox(const PulseCoefficients& c, const StaticParts& s, double SAp, double SAs) {
  return (c.G2qs * SAs - c.G1qp * SAp) + (s.TmMinusTp - s.SA0);
}
inline double SxzApprox(const PulseCoefficients& c, const StaticParts& s, double Lp, double Ls) {
  return (s.shear - c.H1qp * Lp + c.H2qs * Ls) / kPi;
}
inline double Deviatoric(double sxx, double szz, double sxz) {
  const double d = (szz - sxx) * 0.5;
  return std::sqrt(d * d + sxz * sxz);
}

}  // namespace tavrel::detail
