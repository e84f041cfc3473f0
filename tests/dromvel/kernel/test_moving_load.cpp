// The moving-load solution against an independent Fourier-transform
// solution of the same problem, its static limit (Flamant's solution), its
// scaling, and finiteness at the limits of the parameters (its agreement with
// a quad-precision evaluation of the closed form is in
// test_quad_reference.cpp).
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <complex>
#include <random>

#include "case_names.h"
#include "colour_field.h"
#include "moving_load_cases.h"
#include "moving_load_direct_forms.h"
#include "fourier_solution.h"
#include "moving_load.h"
#include "parameters.h"
#include "pi.h"
#include "rayleigh.h"

namespace {

using dromvel::DisplacementW;
using dromvel::MovingLoad;
using dromvel::StressSzz;
using dromvel_test::kTabulatedPoints;
using dromvel_test::PointCase;

class TabulatedValues : public ::testing::TestWithParam<PointCase> {};

// Values at points of ordinary size; the quad evaluation of the closed form
// must give them too (QuadReference.TabulatedValues). w is that of the
// Fourier-transform solution (fourier_solution.h), which agrees with these to
// 1e-10; the slow load's w (where that quadrature loses its digits) is its
// value at v/c = 1e-3, 0.7629982, less the O((v/c)^2) part it shows between
// 1e-2 and 1e-4.
TEST_P(TabulatedValues, DisplacementAndStress) {
  const PointCase& c = GetParam();
  EXPECT_NEAR(DisplacementW(c.nu, c.zeta, c.vc, c.x, c.z), c.w, 1e-6);
  EXPECT_NEAR(StressSzz(c.nu, c.zeta, c.vc, c.x, c.z), c.szz, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Points, TabulatedValues, ::testing::ValuesIn(kTabulatedPoints), [](const auto& info) {
  const auto& c = info.param;
  return case_names::Name("nu", c.nu, "zeta", c.zeta, "vc", c.vc, "x", c.x, "z", c.z);
});

TEST(RayleighRatio, TabulatedParts) {
  EXPECT_NEAR(dromvel::RayleighRatioRe(0.25, 0.5, 0.05), -12.545277, 1e-6);
  EXPECT_NEAR(dromvel::RayleighRatioIm(0.25, 0.5, 0.05), 1.158317, 1e-6);
}

TEST(Roots, SquareRootsWithNonNegativeParts) {
  // s^2 = 1 - a^2/(1 + 2 i zeta), p^2 = 1 - a^2/(k2 (1 + 2 i zeta)).
  struct Case {
    double nu, a, zeta;
  };
  for (const Case c : {Case{0.0, 2.0, 0.01}, Case{0.25, 0.5, 0.05}, Case{0.499999, 1e6, 1e-6}, Case{0.3, 1e-6, 1e6},
                       Case{0.1, 1.0, 1e-6}}) {
    const double d = 1 + 4 * c.zeta * c.zeta;
    const double uR = c.a * c.a / d, uI = -2 * c.zeta * c.a * c.a / d;
    const double k2 = 2 * (1 - c.nu) / (1 - 2 * c.nu);
    const double sR = dromvel::ShearRootRe(c.a, c.zeta), sI = dromvel::ShearRootIm(c.a, c.zeta);
    const double pR = dromvel::PressureRootRe(c.nu, c.a, c.zeta), pI = dromvel::PressureRootIm(c.nu, c.a, c.zeta);
    EXPECT_GT(sR, 0.0);
    EXPECT_GE(sI, 0.0);
    EXPECT_GT(pR, 0.0);
    EXPECT_GE(pI, 0.0);
    // From modulus and argument: an argument next to pi (a fast load with
    // little damping) keeps its distance from pi to about 1e-16/zeta.
    const double scale = 1 + uR, scaleI = (1e-14 + 1e-15 / c.zeta) * (1 + std::fabs(uI));
    EXPECT_NEAR(sR * sR - sI * sI, 1 - uR, 1e-14 * scale);
    EXPECT_NEAR(2 * sR * sI, -uI, scaleI);
    EXPECT_NEAR(pR * pR - pI * pI, 1 - uR / k2, 1e-14 * scale);
    EXPECT_NEAR(2 * pR * pI, -uI / k2, scaleI);
  }
}

// At zeta 1e-6 and v/c 1e-6 the solution is the elastostatic one, Flamant's
// solution for a line load on a half plane in plane strain:
// Szz = -(2/pi) z^3 / r0^4 and the difference of the vertical displacement
// to the point at distance 1 to the right
// w = [(1 - nu) ln(r1^2/r0^2) + z^2/r0^2 - z^2/r1^2] / (2 pi),
// r0^2 = x^2 + z^2, r1^2 = (x + 1)^2 + z^2. The hysteretic damping of 1e-6
// itself moves w by up to about 7e-6 of its value (a term of order zeta
// times the angles of the two points).
double FlamantW(double nu, double x, double z) {
  const double r0 = x * x + z * z, r1 = (x + 1) * (x + 1) + z * z;
  return ((1 - nu) * std::log(r1 / r0) + z * z / r0 - z * z / r1) / (2 * soil::kPi);
}

struct StaticCase {
  double nu, x, z;
};

class StaticLimit : public ::testing::TestWithParam<StaticCase> {};

TEST_P(StaticLimit, SlowLoadGivesTheElastostaticSolution) {
  const StaticCase& c = GetParam();
  const double r0 = c.x * c.x + c.z * c.z;
  const double szz = -(2 / soil::kPi) * c.z * c.z * c.z / (r0 * r0);
  const double w = FlamantW(c.nu, c.x, c.z);
  EXPECT_NEAR(StressSzz(c.nu, 1e-6, 1e-6, c.x, c.z), szz, 1e-6 * std::fabs(szz));
  EXPECT_NEAR(DisplacementW(c.nu, 1e-6, 1e-6, c.x, c.z), w, 1e-5 * std::fabs(w));
}

INSTANTIATE_TEST_SUITE_P(Points, StaticLimit,
                         ::testing::Values(StaticCase{0.0, 0.1, 0.001}, StaticCase{0.0, 0.0, 1.0},
                                           StaticCase{0.25, -0.3, 0.05}, StaticCase{0.25, 2.0, 0.5},
                                           StaticCase{0.4, -1.0, 1e-3}, StaticCase{0.499999, 1e-6, 1e-6},
                                           StaticCase{0.499999, -50.0, 20.0}, StaticCase{0.1, 1e3, 1e3}),
                         [](const auto& info) {
                           return case_names::Name("nu", info.param.nu, "x", info.param.x, "z", info.param.z);
                         });

// The displacement over a table of Poisson's ratios, distances and depths:
// behind, between and beyond the two points of the difference.
TEST(StaticLimit, DisplacementIsFlamantsOverATable) {
  for (double nu : {0.0, 0.25, 0.4, 0.499999})
    for (double x : {-1.5, -1.02, -0.8, -0.3, -0.05, 1e-6, 0.1, 0.5, 2.0})
      for (double z : {1e-3, 0.02, 0.2, 0.5}) {
        const double w = FlamantW(nu, x, z);
        EXPECT_NEAR(DisplacementW(nu, 1e-6, 1e-6, x, z), w, 1e-5 * std::fabs(w))
            << "nu " << nu << " x " << x << " z " << z;
      }
}

// Moving loads: the closed form against the Fourier-transform solution
// (fourier_solution.h) below the Rayleigh velocity, next to it, between the
// shear and the compression wave velocity and above both.
TEST(MovingLoadFourier, SubsonicAndSupersonic) {
  struct Case {
    double nu, zeta, vc, x, z;
  };
  const Case cases[] = {
      {0.0, 0.01, 0.3, 0.05, 0.05},  {0.25, 0.05, 0.5, -0.03, 0.02},   {0.4, 0.02, 0.7, -1.1, 0.1},
      {0.25, 0.01, 0.9, 0.02, 0.03}, {0.499999, 0.03, 0.9, -0.5, 0.2}, {0.25, 0.05, 1.2, -0.05, 0.04},
      {0.4, 0.02, 1.5, 0.01, 0.05},  {0.0, 0.05, 2.0, -0.05, 0.05},    {0.0, 0.02, 2.0, 0.1, 0.01},
      {0.25, 0.1, 2.5, 0.03, 0.02},  {0.499999, 0.05, 3.0, -0.2, 0.1},
  };
  for (const Case& c : cases) {
    const fourier::Field f = fourier::SteadyState(c.nu, c.zeta, c.vc, c.x, c.z);
    EXPECT_NEAR(DisplacementW(c.nu, c.zeta, c.vc, c.x, c.z), f.w, 1e-8 * std::fabs(f.w) + 1e-12)
        << "nu " << c.nu << " zeta " << c.zeta << " v/c " << c.vc << " x " << c.x << " z " << c.z;
    EXPECT_NEAR(StressSzz(c.nu, c.zeta, c.vc, c.x, c.z), f.szz, 1e-8 * std::fabs(f.szz) + 1e-12)
        << "nu " << c.nu << " zeta " << c.zeta << " v/c " << c.vc << " x " << c.x << " z " << c.z;
  }
}

// Szz has the dimension 1/length: Szz(lx, lz) l = Szz(x, z) for every l.
TEST(StressSzz, ScalesInverselyWithLength) {
  struct Case {
    double nu, zeta, vc, x, z;
  };
  for (const Case c : {Case{0.0, 0.01, 2.0, 0.1, 0.001}, Case{0.25, 0.05, 0.5, -0.03, 0.02},
                       Case{0.4, 1e-6, 1e-6, 3.0, 1.0}, Case{0.3, 1e6, 1e6, -1.0, 2.0}})
    for (double l : {1e-3, 0.5, 7.0, 1e5, 0x1p400, 0x1p-290, 0x1p-310, 1e-200, 0x1p-900}) {
      const double s = StressSzz(c.nu, c.zeta, c.vc, c.x, c.z);
      EXPECT_NEAR(StressSzz(c.nu, c.zeta, c.vc, l * c.x, l * c.z) * l, s, 1e-10 * std::fabs(s))
          << c.nu << " " << c.zeta << " " << c.vc << " l " << l;
    }
}

// Within 5e-8 of the quad evaluation of the closed form (or 1e-9 where the
// value itself is that small) for zeta, v/c, |x| and z from 1e-6 to 1e6.
// Every value is finite over the corners of the parameter box and for
// coordinates up to the largest double.
TEST(Finiteness, CornersOfTheParameterBox) {
  int failures = 0;
  for (double nu : {0.0, 0.25, 0.499999})
    for (double zeta : {1e-6, 1.0, 1e6})
      for (double vc : {1e-6, 0.9, 2.0, 1e6}) {
        const MovingLoad load(nu, zeta, vc);
        for (double x : {-DBL_MAX, -1.0, -1e-6, 0.0, 1e-6, 1.0, DBL_MAX})
          for (double z : {1e-6, 1.0, DBL_MAX}) {
            const double w = load.W(x, z), s = load.Szz(x, z);
            if (!std::isfinite(w) || !std::isfinite(s)) {
              ++failures;
              ADD_FAILURE() << "nu " << nu << " zeta " << zeta << " v/c " << vc << " x " << x << " z " << z << ": w "
                            << w << " Szz " << s;
            }
          }
      }
  EXPECT_EQ(failures, 0);
}

TEST(Finiteness, RandomPointsUpToTheLargestDouble) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> decade(-6.0, 308.0), unit(0.0, 1.0);
  const MovingLoad loads[] = {MovingLoad(0.0, 1e-6, 1e6), MovingLoad(0.499999, 1e6, 1e-6), MovingLoad(0.25, 1e6, 1e6),
                              MovingLoad(0.0, 0.01, 2.0)};
  for (int n = 0; n < 20000; ++n) {
    const double x = (unit(random) < 0.5 ? -1 : 1) * std::pow(10.0, decade(random));
    const double z = std::pow(10.0, decade(random));
    for (const MovingLoad& load : loads) {
      ASSERT_TRUE(std::isfinite(load.W(x, z))) << x << " " << z;
      ASSERT_TRUE(std::isfinite(load.Szz(x, z))) << x << " " << z;
    }
  }
}

// The solution at the surface, z = 0, is the limit z -> 0+ (the first
// displacement profile of the figures lies there).
TEST(DisplacementW, SurfaceIsTheLimitFromBelow) {
  for (double x : {-0.1, -0.05, 1e-6, 0.05, 0.1}) {
    const double surface = DisplacementW(0.0, 0.01, 2.0, x, 0.0);
    ASSERT_TRUE(std::isfinite(surface)) << x;
    EXPECT_NEAR(surface, DisplacementW(0.0, 0.01, 2.0, x, 1e-12), 1e-8 * (1 + std::fabs(surface))) << x;
  }
}

// Next to the load the displacement grows like the logarithm of the distance:
// by the Fourier-transform solution (fourier_solution.h) u_z(k) tends to
// alpha/k, alpha = p (s^2 - 1)/(m F), so u_z(x) ~ -(Re alpha / pi) ln r and
// halving every coordinate adds (Re alpha / pi) ln 2 to w, at any distance
// from 2^-40 down to 2^-1000 (points nearer than 2^-300 are
// taken in scaled coordinates, in rows too), at the surface and below it.
TEST(DisplacementW, NextToTheLoadTheLogarithmOfTheFourierSolution) {
  struct Case {
    double nu, zeta, vc;
  };
  for (const Case c : {Case{0.25, 0.05, 0.5}, Case{0.0, 0.01, 2.0}, Case{0.499999, 1e-3, 0.9}, Case{0.4, 1.0, 1.5}}) {
    const std::complex<double> m(1.0, -2.0 * c.zeta);
    const double k2 = 2 * (1 - c.nu) / (1 - 2 * c.nu);
    const std::complex<double> s = std::sqrt(1.0 - c.vc * c.vc / m), p = std::sqrt(1.0 - c.vc * c.vc / (k2 * m));
    const std::complex<double> F = (1.0 + s * s) * (1.0 + s * s) - 4.0 * s * p;
    const double step = (p * (s * s - 1.0) / (m * F)).real() / soil::kPi * std::log(2.0);
    const MovingLoad load(c.nu, c.zeta, c.vc);
    for (const auto& [x0, z0] : {std::pair{0.3, 0.7}, std::pair{-0.4, 0.0}, std::pair{0.9, 0.05}, std::pair{-0.2, 1.0}})
      for (int k = 40; k <= 1000; k += 3) {
        const double t = std::ldexp(1.0, -k);
        const double x[2] = {x0 * t, 0.5 * x0 * t}, z[2] = {z0 * t, 0.5 * z0 * t};
        double row[2];
        load.W(x, z, 2, row);
        const double w = load.W(x[0], z[0]), half = load.W(x[1], z[1]);
        ASSERT_NEAR(half - w, step, 1e-9)
            << "nu " << c.nu << " zeta " << c.zeta << " v/c " << c.vc << " at " << x[0] << ", " << z[0];
        ASSERT_EQ(row[0], w);
        ASSERT_EQ(row[1], half);
      }
  }
}

// A supersonic load has not yet reached a point ahead of it: with very
// little damping the displacement there is nearly zero.
TEST(DisplacementW, NothingAheadOfASupersonicLoad) {
  EXPECT_NEAR(DisplacementW(0.0, 1e-6, 2.0, 0.1, 0.001), 0.0, 1e-5);
  EXPECT_NEAR(StressSzz(0.0, 1e-6, 2.0, 0.1, 0.001), 0.0, 1e-5);
}

// The hoisted form returns exactly what the free functions return.
TEST(MovingLoad, SameValuesAsTheFreeFunctions) {
  struct Case {
    double nu, zeta, vc;
  };
  for (const Case c : {Case{0.0, 0.01, 2.0}, Case{0.25, 0.05, 0.5}, Case{0.499999, 1e6, 1e-6}, Case{0.1, 1e-6, 1e6}}) {
    const MovingLoad load(c.nu, c.zeta, c.vc);
    for (double x : {-0.1, -1e-6, 1e-6, 0.3, 1e200})
      for (double z : {0.0, 1e-6, 0.05, 1e200}) {
        EXPECT_EQ(load.W(x, z), DisplacementW(c.nu, c.zeta, c.vc, x, z));
        if (z > 0) {
          EXPECT_EQ(load.Szz(x, z), StressSzz(c.nu, c.zeta, c.vc, x, z));
        }
      }
  }
}

// The colour fields at the default parameters show the same colours as the
// closed form evaluated term by term in double, pixel for pixel over the
// largest window.
TEST(ColourField, SameColoursAsTheTermByTermForm) {
  const dromvel::Parameters p;
  const dromvel::FieldGeometry g = dromvel::ColourFieldGeometry(1000, 800, 209);
  const MovingLoad load(p.nu, p.zeta, p.vc);
  for (dromvel::FieldKind kind : {dromvel::FieldKind::Displacement, dromvel::FieldKind::Stress}) {
    const double ref = dromvel::FieldReference(kind, g.r);
    int differing = 0, pixels = 0;
    for (int c = 0; c < 2 * g.r; ++c)
      for (int k = dromvel::kFirstFieldRow; k < g.h; ++k) {
        const dromvel::Point pt = dromvel::PixelToPoint(kind, c, k, g.r);
        const bool w = kind == dromvel::FieldKind::Displacement;
        const double mine = w ? load.W(pt.x, pt.z) : load.Szz(pt.x, pt.z);
        const double term = w ? direct::DisplacementW(p.nu, p.zeta, p.vc, pt.x, pt.z)
                              : direct::StressSzz(p.nu, p.zeta, p.vc, pt.x, pt.z);
        ++pixels;
        if (dromvel::ColourIndex(mine, ref) != dromvel::ColourIndex(term, ref)) ++differing;
      }
    EXPECT_EQ(pixels, 1800 * 530);
    EXPECT_EQ(differing, 0) << (kind == dromvel::FieldKind::Displacement ? "w" : "Szz");
  }
}

}  // namespace
