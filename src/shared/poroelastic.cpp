#include "poroelastic.h"

#include <algorithm>
#include <cmath>

namespace soil {

PoroelasticConstants ComputePoroelasticConstants(const PoroelasticSoil& p) {
  PoroelasticConstants c;
  c.rho = p.n * p.rhoF + (1.0 - p.n) * p.rhoS;
  c.rs = p.rhoS / c.rho;
  c.rf = p.rhoF / c.rho;
  c.mv = 1.0e-6 * p.mvPrime;
  c.S = (p.n * p.cf + (p.alpha - p.n) * p.cs) * 1.0e-6;
  c.cDry = std::sqrt(1.0 / (c.mv * c.rho));
  c.cUnd = std::sqrt((1.0 / c.mv + p.alpha * p.alpha / c.S) / c.rho);
  const double s = c.S / c.mv;
  const double radicand = p.n * (1.0 - p.alpha + s) / (c.S * p.rhoF * (p.alpha - p.n + p.a + (1.0 + p.a) * s));
  if (std::isfinite(radicand) && radicand >= 0.0) c.c2 = std::sqrt(radicand);
  return c;
}

double FastestWaveSpeed(const PoroelasticSoil& p) {
  const PoroelasticConstants c = ComputePoroelasticConstants(p);
  double fastest = c.cUnd;
  if (c.c2 && *c.c2 > fastest) fastest = *c.c2;
  // The undamped quadratic n z^2 + B0 z + C0 = 0 in z = (c_dry / c)^2; its
  // roots are real and positive for a stable soil. The larger root from the
  // sum of like signs, the smaller as C0 / (n z_large).
  const double s = c.S / c.mv;
  const double solidShare = 1.0 - p.n * c.rf;  // (1 - n) rs
  const double B0 = -((p.alpha - p.n) * (p.alpha - p.n) + p.alpha * p.alpha * p.a) * c.rf - p.n * solidShare -
                    (1.0 + p.a) * c.rf * s;
  const double C0 = (solidShare + p.a) * c.rf * s;
  const double D = B0 * B0 - 4.0 * p.n * C0;
  if (D >= 0.0 && p.n > 0.0) {
    const double zLarge = (-B0 + std::copysign(std::sqrt(D), -B0)) / (2.0 * p.n);
    const double zSmall = C0 / (p.n * zLarge);
    const double zMin = std::min(std::fabs(zSmall), std::fabs(zLarge));
    if (zMin > 0.0 && std::isfinite(zMin)) fastest = std::max(fastest, c.cDry / std::sqrt(zMin));
  }
  return fastest;
}

}  // namespace soil
