// An independent reference for the strip-load stresses: the time integrals
// of the closed-form edge impulse responses, taken by adaptive Gauss-Kronrod
// quadrature over each wave's whole support, with no frozen front values and
// no time steps.
//
// The singular ends are removed by substitution: t = front + s^2 for the P
// and S waves (1 / sqrt(t^2 - front^2)), and t = th + (r - th) sin^2(theta)
// for the head wave between its front th and the S front r, where it grows
// like sqrt(t - th) and ends like 1 / sqrt(r^2 - t^2).  The impulse responses
// are written out here with std::complex, apart from the program's kernels.
#pragma once

namespace tavrel_test {

enum class Stress { Iso, Sxx, Szz, Sxz };

// The stress over q at (x/a, z/a) and time cs t / a for Poisson's ratio nu:
// the response of the edge at x/a + 1 minus that of the edge at x/a - 1.
// At x/a = 1 the mean of the values at 1 -+ 1e-5.
double QuadratureStress(Stress s, double x, double z, double t, double nu);

// The three waves of one edge at horizontal distance u, integrated from
// their fronts to t (the plane-wave jump not included).
struct EdgeIntegrals {
  double p = 0.0, s = 0.0, head = 0.0;
};
EdgeIntegrals QuadratureEdge(Stress s, double u, double z, double t, double nu);

// Radius of Mohr's circle of the three components at one point.
double QuadratureDeviatoric(double x, double z, double t, double nu);

}  // namespace tavrel_test
