// Test-only steady state of the moving point load, found by another road
// than the closed form: a Fourier transform in x, solved for each wave
// number and transformed back by numerical quadrature.
//
// In the frame x = X - vt that moves with the load (lengths over l, the
// shear modulus mu, the density and the shear wave velocity c all 1, the
// load P = 1 pressing into z > 0: Szz(x, 0) = -delta(x), Sxz(x, 0) = 0), a
// wave exp(i k x) = exp(i k X - i k v t) has the frequency k v. Hysteretic
// damping makes both moduli mu (1 - 2 i zeta sgn k) (the loss lags the strain
// for the time factor exp(-i omega t)); the compression modulus is k2 times
// the shear modulus, k2 = 2 (1 - nu)/(1 - 2 nu). With the potentials
// phi = A exp(i k x - |k| p z) and psi = B exp(i k x - |k| s z) of
// u_x = phi_x - psi_z, u_z = phi_z + psi_x the wave equations give
// s^2 = 1 - a^2/m, p^2 = 1 - a^2/(k2 m) (a = v/c, m = 1 - 2 i zeta for k > 0;
// the roots with positive real part decay with depth), and the two boundary
// conditions give, with F = (1 + s^2)^2 - 4 s p, for k > 0:
//   u_z(k, z) = p / (m k F) [(1 + s^2) exp(-k p z) - 2 exp(-k s z)],
//   Szz(k, z) = -[(1 + s^2)^2 exp(-k p z) - 4 s p exp(-k s z)] / F.
// A real field has the transform at -k conjugate to that at k, so
//   w(x, z) = u_z(x, z) - u_z(x + 1, z) = (1/pi) Re int_0^inf u_z(k, z) (1 - exp(i k)) exp(i k x) dk,
//   Szz(x, z) = (1/pi) Re int_0^inf Szz(k, z) exp(i k x) dk.
// The integrals are taken by 16-point Gauss-Legendre panels, each at most
// one radian of the fastest oscillation wide, out to where both exponentials
// have fallen below 1e-16 (z > 0 only).
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>

namespace fourier {

using C = std::complex<double>;

struct Field {
  double w, szz;
};

inline Field SteadyState(double nu, double zeta, double a, double x, double z) {
  const double pi = 3.14159265358979323846;
  const double k2 = 2 * (1 - nu) / (1 - 2 * nu);
  const C m(1.0, -2.0 * zeta);
  const C s = std::sqrt(1.0 - a * a / m), p = std::sqrt(1.0 - a * a / (k2 * m));
  const C s2 = 1.0 + s * s;
  const C F = s2 * s2 - 4.0 * s * p;
  const C wp = p * s2 / (m * F), ws = -2.0 * p / (m * F);
  const C sp = -s2 * s2 / F, ss = 4.0 * s * p / F;
  // The Gauss-Legendre nodes and weights on [-1, 1], 16 points.
  static const double node[8] = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274, 0.6178762444026438,
                                 0.7554044083550030, 0.8656312023878318, 0.9445750230732326, 0.9894009349916499};
  static const double weight[8] = {0.1894506104550685, 0.1826034150449236, 0.1691565193950025, 0.1495959888165767,
                                   0.1246289712555339, 0.0951585116824928, 0.0622535239386479, 0.0271524594117541};
  const double decay = std::min(s.real(), p.real()) * z;
  const double kEnd = 37.0 / decay;
  const double rate = std::fabs(x) + 1.0 + std::max(std::fabs(s.imag()), std::fabs(p.imag())) * z +
                      std::max(s.real(), p.real()) * z;
  const long panels = long(std::ceil(kEnd * rate));
  const double h = kEnd / double(panels);
  C wSum = 0.0, sSum = 0.0;
  for (long n = 0; n < panels; ++n) {
    const double mid = (n + 0.5) * h;
    for (int j = 0; j < 16; ++j) {
      const double t = j < 8 ? -node[7 - j] : node[j - 8];
      const double k = mid + 0.5 * h * t;
      const double g = 0.5 * h * weight[j < 8 ? 7 - j : j - 8];
      const C ep = std::exp(-k * z * p), es = std::exp(-k * z * s);
      const C ex = std::polar(1.0, k * x);
      // (1 - exp(i k)) / k = -2 i exp(i k/2) sin(k/2)/k, finite at k -> 0.
      const C shift = C(0.0, -1.0) * std::polar(1.0, 0.5 * k) * (std::sin(0.5 * k) / (0.5 * k));
      wSum += g * (wp * ep + ws * es) * shift * ex;
      sSum += g * (sp * ep + ss * es) * ex;
    }
  }
  return {wSum.real() / pi, sSum.real() / pi};
}

}  // namespace fourier
