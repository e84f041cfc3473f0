/*
 * Computes the motion of a damped soil layer whose base moves as sin(omega t). SoilLayer::Step
 * marches it explicitly over elements each a fortieth of the thickness, and Restart fixes a steady
 * solution from a 4 x 4 linear system. The time step is the smallest of a phase, a wave-travel and
 * a damping limit, and it is cut further so that StabilityMeasure stays at most 1. P, Q and
 * Profile read the constants and coefficients that Restart sets, and Step carries its node and
 * element state from call to call.
 */
#include "soil_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pi.h"

namespace virad {

double LayerParams::Omega() const { return 2 * soil::kPi / period; }

StepLimits TimeStepLimits(const LayerParams& p) {
  const double omega = p.Omega(), dz = 0.025 * p.thickness, C = p.velocity;
  // dz is a fortieth of the thickness. The phase limit pi/(180 omega) is one degree of the base
  // motion, so a period of 1 s gives 1/360 s. The wave limit is the time a wave takes to cross one
  // element.
  return {soil::kPi / (180 * omega), dz / C, 0.2 * omega * dz * dz / (C * C * p.zeta)};
}

double BasicTimeStep(const LayerParams& p) {
  const StepLimits l = TimeStepLimits(p);
  // Written as !(limit >= dt) so that a NaN limit replaces dt instead of being passed over.
  double dt = l.phase;
  if (!(l.wave >= dt)) dt = l.wave;
  if (!(l.damping >= dt)) dt = l.damping;
  return dt;
}

double TimeStep(const LayerParams& p) {
  const double omega = p.Omega(), dz = 0.025 * p.thickness, C = p.velocity;
  const double c = 2 * p.zeta / omega, w = dz / C;
  // The positive root of dt^2 + 2 c dt = (dz/C)^2, written without
  // cancellation.
  const double bound = w * w / (c + std::sqrt(c * c + w * w));
  return std::min(BasicTimeStep(p), bound);
}

// This equals (dt^2 + 2 c dt)(C/dz)^2 with c = 2 zeta/omega. It is exactly 1 at the root bound of
// TimeStep and smaller for smaller steps.
double StabilityMeasure(const LayerParams& p, double dt) {
  const double omega = p.Omega(), dz = 0.025 * p.thickness, C = p.velocity;
  return dt * C * C * (dt + 4 * p.zeta / omega) / (dz * dz);
}

SteadyConstants SteadyConstantsOf(const LayerParams& p) {
  SteadyConstants s;
  s.d = p.surfaceLoad / p.thickness;
  // q is |1 + 2i zeta|^(-1/2) and phi is half the argument of 1 + 2i zeta, so a^2 + b^2 = (qK)^2.
  // With zeta = 0, a = 0 and b = K. With zeta = 0.5, q = 2^(-1/4), about 0.841, and phi = pi/8.
  s.q = std::sqrt(std::sqrt(1 / (1 + 4 * p.zeta * p.zeta)));
  s.K = p.Omega() * p.thickness / p.velocity;
  s.phi = std::atan(2 * p.zeta) / 2;
  s.a = s.q * s.K * std::sin(s.phi);
  s.b = s.q * s.K * std::cos(s.phi);
  return s;
}

// Gaussian elimination with partial pivoting on copies of m and r. It returns false, leaving x
// untouched, when the remaining pivot column is all zero. Entries below the diagonal are never
// cleared, because back substitution reads only those to the right of it.
bool Solve4(std::array<std::array<double, 4>, 4> m, std::array<double, 4> r, std::array<double, 4>& x) {
  for (int k = 0; k < 4; ++k) {
    int best = k;
    for (int i = k + 1; i < 4; ++i)
      if (std::fabs(m[i][k]) > std::fabs(m[best][k])) best = i;
    if (m[best][k] == 0) return false;
    std::swap(m[k], m[best]);
    std::swap(r[k], r[best]);
    for (int i = k + 1; i < 4; ++i) {
      const double l = m[i][k] / m[k][k];
      for (int j = k + 1; j < 4; ++j) m[i][j] -= l * m[k][j];
      r[i] -= l * r[k];
    }
  }
  for (int i = 3; i >= 0; --i) {
    double s = r[i];
    for (int j = i + 1; j < 4; ++j) s -= m[i][j] * x[j];
    x[i] = s / m[i][i];
  }
  return true;
}

void SoilLayer::Restart(const LayerParams& p) {
  nodeU.fill(0);
  nodeV.fill(0);
  elementS.fill(0);
  const SteadyConstants k = SteadyConstantsOf(p);
  const double a = k.a, b = k.b, z = p.zeta, dK2 = k.d * k.K * k.K;
  const double Em = std::exp(-a), c = std::cos(b), s = std::sin(b);
  // Unknowns y1 = x1 e^a, y2 = x2 e^a, x3, x4. Rows 1 and 2: the surface
  // (f = 0), where the shear stress balances the inertia of the load; rows 3
  // and 4: P = 0 and Q = 1 at the base (f = 1).
  const double A = a - 2 * z * b, B = b + 2 * z * a;
  std::array<std::array<double, 4>, 4> m{{
      {(A + dK2) * Em, B * Em, -A + dK2, -B},
      {-B * Em, (A + dK2) * Em, B, -A + dK2},
      {c, s, c * Em, -s * Em},
      {-s, c, s * Em, c * Em},
  }};
  std::array<double, 4> y{};
  // A singular system leaves every coefficient zero, so the steady profile lies flat at zero.
  if (!Solve4(m, {0, 0, 0, 1}, y)) y = {0, 0, 0, 0};
  // scaled_ keeps y, so the exponentials in P and Q are exp(-(1 - f) a) and exp(-f a), never above
  // 1 for 0 <= f <= 1 while a >= 0. steadyCoef holds the unscaled x1 = y1 e^-a and x2 = y2 e^-a.
  scaled_ = y;
  steadyCoef = {y[0] * Em, y[1] * Em, y[2], y[3]};
  a_ = a;
  b_ = b;
  omega_ = p.Omega();
  for (int i = 0; i < kProfilePoints; ++i) {
    const double f = i / 100.0;
    profileP_[i] = P(f);
    profileQ_[i] = Q(f);
  }
}

// At f = 1, rows 3 and 4 of Restart make P = 0 and Q = 1. Profile then gives sin(omega t) at the
// base, the same motion that Step prescribes there.
double SoilLayer::P(double f) const {
  const double Eu = std::exp(-(1 - f) * a_), Ed = std::exp(-f * a_);
  const double cf = std::cos(f * b_), sf = std::sin(f * b_);
  return scaled_[0] * Eu * cf + scaled_[1] * Eu * sf + scaled_[2] * cf * Ed - scaled_[3] * sf * Ed;
}

double SoilLayer::Q(double f) const {
  const double Eu = std::exp(-(1 - f) * a_), Ed = std::exp(-f * a_);
  const double cf = std::cos(f * b_), sf = std::sin(f * b_);
  return -scaled_[0] * Eu * sf + scaled_[1] * Eu * cf + scaled_[2] * sf * Ed + scaled_[3] * cf * Ed;
}

// The displacement P cos(omega t) + Q sin(omega t) at the depth fractions f = i/100, from the
// values Restart stored.
void SoilLayer::Profile(double t, double* u) const {
  const double co = std::cos(omega_ * t), si = std::sin(omega_ * t);
  for (int i = 0; i < kProfilePoints; ++i) u[i] = profileP_[i] * co + profileQ_[i] * si;
}

void SoilLayer::Step(const LayerParams& p, double t) {
  const double omega = p.Omega(), dz = 0.025 * p.thickness, C = p.velocity;
  const double dt = TimeStep(p);
  elementLength = dz;
  timeStep = dt;
  // g = C^2 dt / dz turns a difference of element strains into a change of velocity. c adds a part
  // proportional to the difference of node velocities.
  const double c = 2 * p.zeta / omega, g = C * C * dt / dz;
  double* u = nodeU.data();
  double* v = nodeV.data();
  double* s = elementS.data();
  // The base node is driven, not integrated: its displacement is sin(omega t) and its velocity the
  // derivative of that.
  u[kElements] = std::sin(omega * t);
  v[kElements] = omega * std::cos(omega * t);
  // The sweep runs upward from the base. Each node's velocity uses the strains s[i] and s[i-1] of
  // the previous step, since s[i] is rewritten only after it and s[i-1] later in the sweep. The
  // new s[i] uses u[i+1], which has already moved this step.
  for (int i = kElements - 1; i >= 1; --i) {
    v[i] += g * (s[i] - s[i - 1]);
    u[i] += v[i] * dt;
    s[i] = ((u[i + 1] - u[i]) + c * (v[i + 1] - v[i])) / dz;
  }
  // The surface node carries half an element and the surface load; the top
  // element's stress has the interior form.
  v[0] += C * C * dt * s[0] / (dz / 2 + p.surfaceLoad);
  u[0] += v[0] * dt;
  s[0] = ((u[1] - u[0]) + c * (v[1] - v[0])) / dz;
}

}  // namespace virad
