// Vertical displacement amplitude of the surface of a half space with
// hysteretic damping around a circular plate (radius a) under a periodic load
// of unit total amplitude, at the radius r (in plate radii):
//   w(r) = -1/c' Int_0^inf alpha/Rf J0(kappa r x) Lf(kappa x) dx,
//   c' = (1 + 2i zeta)(1 - nu),
// with the wave numbers beta = sqrt(x^2 - 1/(1 + 2i zeta)) (shear),
// alpha = sqrt(x^2 - eta2/(1 + 2i zeta)) (compression), the Rayleigh function
// Rf = (x^2 + beta^2)^2 - 4 x^2 alpha beta and the load transform
// Lf(t) = J1(t) for the flexible plate, sin(t)/2 for the stiff plate.
//
// Accuracy. Tested: within 1e-5 of values agreed by three independent integration routes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "complex_number.h"
#include "plate_parameters.h"

namespace fennic {

// The integrand alpha/Rf J0(kappa r x) Lf(kappa x) at the wave number x, the
// roots taken with the modulus sqrt|z| and half the angle AngleZeroToPi of z.
soil::Complex SurfaceIntegrand(double x, double nu, double zeta, double kappa, double r, bool stiff);

// The static displacement W0(r) = Int_0^inf J0(r t) Lf(t)/t dt in closed form
// (complete elliptic integrals for the flexible plate, an arc sine for the
// stiff one): the limit of w for kappa -> 0 (for every nu and zeta: the
// remainder below is of the order kappa), and the part of w that the
// quadrature below subtracts. Its two branches meet at the plate's edge r = 1.
double StaticDisplacement(double r, bool stiff);

// The plain segment rule: composite Simpson over [0,1], [1,2], [2,5], [5,10],
// [10,100], [100,1e3], [1e3,1e4] with 10p, 25p, 10p, 2p, p, p, p panels
// (p = n/50), then [1e4,1e5], [1e5,1e6], [1e6,X] with p panels each while the
// upper limit X (4e6/kappa at the centre, 1e3/(kappa sqrt r) elsewhere)
// reaches into them. The segments beyond x = 10 do not resolve the
// oscillation of J0 Lf; the field uses this rule only where the subtracted
// form below cannot resolve [0,1] (kappa above kPlainRuleKappa), and there
// only off the centre (r > 0), where J0(kappa r x) damps what it aliases.
soil::Complex SegmentRuleDisplacement(double nu, double zeta, double kappa, double r, int n, bool stiff);

// Above this frequency the first segment of the subtracted form would need
// more panels than the largest effort gives, and the plain rule is used.
inline constexpr double kPlainRuleKappa = 22260.0;

// w(0), the centre of the plate, for any kappa: W0(0) - 1/c' Int_0^inf
// [alpha/Rf + c'/x] Lf(kappa x) dx by 8-point Gauss-Legendre on panels at most
// a period of Lf(kappa x) wide and graded at the singular points of
// alpha/Rf (the Rayleigh pole and the branch points, about zeta x below the
// real axis) up to X = max(3, 100/kappa), beyond the singular points, and the
// oscillating tail beyond X in closed form by integration by parts (kappa X
// >= 100). Free of the effort n; for large kappa it tends to the plane-wave
// value eta sqrt(1 + 2i zeta)/(2i kappa (1 - nu)) (stiff plate; twice that
// for the flexible one), eta = sqrt(eta2) = cs/cp.
soil::Complex CentreDisplacement(double nu, double zeta, double kappa, bool stiff);

// Above this frequency the centre node is taken by CentreDisplacement; up to
// it the subtracted form's panels resolve Lf(kappa x) at r = 0.
inline constexpr double kCentreRuleKappa = 4.0;

// The subtracted form w(r) = W0(r) - 1/c' Int_0^inf [alpha/Rf + c'/x]
// J0(kappa r x) Lf(kappa x) dx (alpha/Rf -> -c'/x for large x, so the
// remainder decays like x^-3; at x = 0 it tends to c' kappa/2), by composite
// Simpson over [0,1], [1,2], [2,5], [5,10] with 10p (at least
// ceil(kappa (1 + rMax)/2)), 25p, 10p, 2p panels (each of the last three at
// least 2.5 to a period of the fastest oscillation, 2 pi/(kappa (1 + rMax)),
// up to 40n),
// then the decades from 10 up to min(1e4, max(100, 100/kappa)) with max(p,
// ceil(4 L kappa (1 + rMax)/(2 pi))) panels each (L the decade's length), at
// most 2n. A segment whose Simpson panels are wider than a third of their
// distance to the Rayleigh pole, or than their distance to a branch point,
// takes 8-point Gauss-Legendre on panels graded at the singular points
// instead (light damping), so that the pole is resolved whatever n is. Above
// kCentreRuleKappa the centre r = 0 is CentreDisplacement. The nodes, the
// weights and everything but J0(kappa r x) are the same for every radius up
// to rMax: they are computed once here, and each radius adds J0 times them,
// several radii per instruction (J0 the handbook form of soil::BesselJ0, its
// cosine computed in the vector lanes).
class SubtractedQuadrature {
 public:
  SubtractedQuadrature(double nu, double zeta, double kappa, int n, bool stiff, double rMax);
  soil::Complex Displacement(double r) const;
  // w at the radii r[k], k < count, into out[k].
  void Displacements(const double* r, std::size_t count, soil::Complex* out) const;
  // w(r) with soil::BesselJ0 one node after the other (the values the lanes
  // follow within 1e-12).
  soil::Complex ScalarDisplacement(double r) const;
  int NodeCount() const { return static_cast<int>(x_.size()); }

 private:
  bool stiff_;
  std::optional<soil::Complex> centre_;  // w(0) by CentreDisplacement, above kCentreRuleKappa
  double kappaX_;                        // kappa, the factor of x in the argument of J0
  std::vector<double> x_;                // quadrature abscissae
  std::vector<double> rsx_;              // 1/sqrt(x)
  std::vector<double> re_, im_;          // -weight/c' [alpha/Rf + c'/x] Lf(kappa x)
};

// The largest radius on the mesh, halfExtent sqrt 2.
inline constexpr double kMeshRadiusMax = 16.970562748477141;

// w(r) for one radius by the rule the field uses (the subtracted form up to
// kPlainRuleKappa, the plain rule above; the centre by CentreDisplacement
// above kCentreRuleKappa), with rMax = kMeshRadiusMax.
soil::Complex SurfaceDisplacement(const PlateParameters& p, double r);

// The complex displacement amplitude at every node (i, j), 0 <= i, j <=
// gridLines, of the square mesh of side 2 halfExtent around the plate: node
// (i, j) lies at x = halfExtent (i - b)/b, y = halfExtent (j - b)/b, b =
// gridLines/2. The amplitude depends on the radius only, so only the octant
// b <= j <= i is integrated and the rest follows by the mirrors y <-> x,
// x <-> -x, y <-> -y. The field keeps the parameters (the plate type
// included) it was computed with: names and captions come from here.
class DisplacementField {
 public:
  // Called before each mesh column of the octant with the number of columns
  // finished so far: 0, 1, .., gridLines/2 (the maximum of a progress bar).
  using Progress = std::function<void(int column)>;

  DisplacementField() = default;  // no field: gridLines 0, no nodes
  // Throws std::invalid_argument when gridLines is not even and positive.
  explicit DisplacementField(const PlateParameters& parameters, const Progress& progress = {});
  // A field of given node values, index i (gridLines + 1) + j, for drawing a
  // field known otherwise; throws std::invalid_argument when the count is not
  // (gridLines + 1)^2 or gridLines is not even and positive.
  static DisplacementField FromValues(const PlateParameters& parameters, std::vector<soil::Complex> values);

  bool Empty() const { return values_.empty(); }
  const PlateParameters& Parameters() const { return parameters_; }
  bool Stiff() const { return parameters_.stiff; }
  int GridLines() const { return Empty() ? 0 : parameters_.gridLines; }
  // The amplitude at node (i, j), 0 <= i, j <= GridLines().
  soil::Complex At(int i, int j) const { return values_[index(i, j)]; }

 private:
  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(parameters_.gridLines + 1) +
           static_cast<std::size_t>(j);
  }
  PlateParameters parameters_{};
  std::vector<soil::Complex> values_;
};

}  // namespace fennic
