// Cases the moving-load tests share with the quadruple-precision reference
// checks (test_quad_reference.cpp).
#pragma once

namespace dromvel_test {

// A point with its tabulated displacement and stress.
struct PointCase {
  double nu, zeta, vc, x, z;
  double w, szz;
};
inline constexpr PointCase kTabulatedPoints[] = {{0.0, 0.01, 2.0, 0.1, 0.001, -0.002648694, -0.000433037},
                                                 {0.25, 0.05, 0.5, -0.03, 0.02, 1.150914, -2.129582},
                                                 {0.4, 0.001, 0.9, 0.0, 0.05, 5.796815, -68.051636},
                                                 {0.0, 0.001, 0.001, -0.1, 0.1, 0.670292, -1.591549},
                                                 {0.0, 0.01, 1e-6, 0.1, 0.001, 0.762998, -6.364925e-6}};

// The loads of the row tests: Poisson's ratio, damping and v/c.
struct Load {
  double nu, zeta, vc;
};
inline constexpr Load kLoads[] = {{0.0, 0.01, 2.0},
                                  {0.25, 0.05, 0.5},
                                  {0.499999, 1e6, 1e-6},
                                  {0.1, 1e-6, 1e6},
                                  {0.3, 1e-4, 0.9194}};

// Points nearer the load than 2^-300 and beyond 2^300 (huge).
struct FarPoint {
  double x, z;
  bool huge;
};
inline constexpr FarPoint kFarPoints[] = {{1e-160, 1e-160, false}, {-3e-170, 1e-165, false},
                                          {2e-200, 1e-300, false}, {-1e-250, 4e-155, false},
                                          {1e-160, 0.0, false},    {-0x1p-301, 0x1p-302, false},
                                          {0.3, 0x1p301, true},    {-2.0, 1e305, true},
                                          {1e200, 0x1p302, true},  {-1e301, 1e300, true},
                                          {5e299, 3e299, true}};

}  // namespace dromvel_test
