// The moving-load solution against the closed form evaluated term by term in
// quadruple precision (__float128): the tabulated points, a grid of decades, a
// log-uniform sample, the neighbourhoods of the load and of the Rayleigh
// velocity, and the far points of the vector rows. Built where the compiler
// has quadruple precision (soil_quad_reference).
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>

#include "moving_load.h"
#include "moving_load_cases.h"
#include "moving_load_direct_forms.h"
#include "rayleigh.h"

namespace {

using dromvel::MovingLoad;
using dromvel_test::FarPoint;
using dromvel_test::kFarPoints;
using dromvel_test::kLoads;
using dromvel_test::kTabulatedPoints;
using dromvel_test::Load;
using dromvel_test::PointCase;

// The tabulated values of TabulatedValues.DisplacementAndStress.
TEST(QuadReference, TabulatedValues) {
  for (const PointCase& c : kTabulatedPoints) {
    EXPECT_NEAR(direct::QuadW(c.nu, c.zeta, c.vc, c.x, c.z), c.w, 1e-6);
    EXPECT_NEAR(direct::QuadSzz(c.nu, c.zeta, c.vc, c.x, c.z), c.szz, 1e-6);
  }
}

struct Worst {
  double error = 0;
  double nu = 0, zeta = 0, vc = 0, x = 0, z = 0, got = 0, ref = 0;
  void Take(double e, double n, double zt, double v, double xx, double zz, double g, double r) {
    if (e > error) *this = Worst{e, n, zt, v, xx, zz, g, r};
  }
};
std::ostream& operator<<(std::ostream& o, const Worst& w) {
  return o << "error " << w.error << " at nu " << w.nu << " zeta " << w.zeta << " v/c " << w.vc << " x " << w.x << " z "
           << w.z << ": " << w.got << " instead of " << w.ref;
}

double Excess(double got, double ref) {
  // Error over the allowance max(5e-8 |ref|, 1e-9): above 1 fails.
  return std::fabs(got - ref) / std::max(5e-8 * std::fabs(ref), 1e-9);
}

void Compare(double nu, double zeta, double vc, double x, double z, Worst& ww, Worst& ws) {
  const MovingLoad load(nu, zeta, vc);
  const double w = load.W(x, z), rw = direct::QuadW(nu, zeta, vc, x, z);
  const double s = load.Szz(x, z), rs = direct::QuadSzz(nu, zeta, vc, x, z);
  ww.Take(Excess(w, rw), nu, zeta, vc, x, z, w, rw);
  ws.Take(Excess(s, rs), nu, zeta, vc, x, z, s, rs);
}

TEST(QuadReference, GridOfDecades) {
  Worst ww, ws;
  for (double nu : {0.0, 0.25, 0.499999})
    for (double zeta : {1e-6, 1e-3, 0.01, 1.0, 1e3, 1e6})
      for (double vc : {1e-6, 1e-3, 0.3, 0.9, 0.93, 1.5, 2.0, 10.0, 1e3, 1e6})
        for (double x : {-1e6, -1e3, -1.0, -0.1, -1e-3, -1e-6, 1e-6, 1e-3, 0.1, 1.0, 1e3, 1e6})
          for (double z : {1e-6, 1e-3, 0.1, 1.0, 1e3, 1e6}) Compare(nu, zeta, vc, x, z, ww, ws);
  EXPECT_LE(ww.error, 1.0) << "w " << ww;
  EXPECT_LE(ws.error, 1.0) << "Szz " << ws;
}

TEST(QuadReference, LogUniformSample) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> decade(-6.0, 6.0), unit(0.0, 1.0);
  Worst ww, ws;
  for (int n = 0; n < 40000; ++n) {
    const double nu = 0.499999 * unit(random);
    const double zeta = std::pow(10.0, decade(random)), vc = std::pow(10.0, decade(random));
    const double x = (unit(random) < 0.5 ? -1 : 1) * std::pow(10.0, decade(random));
    const double z = std::pow(10.0, decade(random));
    Compare(nu, zeta, vc, x, z, ww, ws);
  }
  EXPECT_LE(ww.error, 1.0) << "w " << ww;
  EXPECT_LE(ws.error, 1.0) << "Szz " << ws;
}

// Near the load, near the second point of the displacement difference, and
// about the Rayleigh velocity. There, with little damping, R grows like
// 1/zeta and the values are as sensitive to the last bits of v/c and zeta
// (which no double evaluation of u = (v/c)^2/(1 + 2 i zeta) keeps): the
// allowance also covers the spread of the quad values over inputs moved by
// four units in the last place.
TEST(QuadReference, NearTheLoadAndTheRayleighVelocity) {
  Worst ww, ws;
  for (double nu : {0.0, 0.25, 0.499999}) {
    const double cr = soil::RayleighVelocityRatio(nu);
    for (double zeta : {1e-6, 1e-4, 0.01})
      for (double vc : {cr * (1 - 1e-3), cr, cr * (1 + 1e-3), 1e-6, 2.0})
        for (double x : {-1.0 - 1e-6, -1.0, -1.0 + 1e-6, -1e-6, 0.0, 1e-6})
          for (double z : {1e-6, 1e-4}) {
            const MovingLoad load(nu, zeta, vc);
            const double w = load.W(x, z), s = load.Szz(x, z);
            const double rw = direct::QuadW(nu, zeta, vc, x, z), rs = direct::QuadSzz(nu, zeta, vc, x, z);
            double spreadW = 0, spreadS = 0;
            for (double m : {1 - 4 * DBL_EPSILON, 1 + 4 * DBL_EPSILON}) {
              spreadW = std::max({spreadW, std::fabs(direct::QuadW(nu, zeta * m, vc, x, z) - rw),
                                  std::fabs(direct::QuadW(nu, zeta, vc * m, x, z) - rw)});
              spreadS = std::max({spreadS, std::fabs(direct::QuadSzz(nu, zeta * m, vc, x, z) - rs),
                                  std::fabs(direct::QuadSzz(nu, zeta, vc * m, x, z) - rs)});
            }
            const double allowW = std::max({5e-8 * std::fabs(rw), 1e-9, spreadW});
            const double allowS = std::max({5e-8 * std::fabs(rs), 1e-9, spreadS});
            ww.Take(std::fabs(w - rw) / allowW, nu, zeta, vc, x, z, w, rw);
            ws.Take(std::fabs(s - rs) / allowS, nu, zeta, vc, x, z, s, rs);
          }
  }
  EXPECT_LE(ww.error, 1.0) << "w " << ww;
  EXPECT_LE(ws.error, 1.0) << "Szz " << ws;
}

// At the huge coordinates of Rows.TinyAndHugeCoordinatesTakeTheOnePointForm.
// (Next to the load the quad form's angles lose their digits; there
// DisplacementW.NextToTheLoadTheLogarithmOfTheFourierSolution and
// StressSzz.ScalesInverselyWithLength hold the values.)
TEST(QuadReference, FarPointsOfTheRows) {
  for (const Load& c : kLoads) {
    // The quad form's terms cancel to more than its digits for the fastest
    // load.
    if (c.vc > 1e3) continue;
    const MovingLoad load(c.nu, c.zeta, c.vc);
    for (const FarPoint& pt : kFarPoints) {
      if (!pt.huge) continue;
      const double w1 = load.W(pt.x, pt.z), s1 = load.Szz(pt.x, pt.z);
      const double rw = direct::QuadW(c.nu, c.zeta, c.vc, pt.x, pt.z);
      const double rs = direct::QuadSzz(c.nu, c.zeta, c.vc, pt.x, pt.z);
      ASSERT_NEAR(w1, rw, 5e-8 * std::fabs(rw) + 1e-300)
          << "w, nu " << c.nu << " zeta " << c.zeta << " v/c " << c.vc << " at " << pt.x << ", " << pt.z;
      ASSERT_NEAR(s1, rs, 5e-8 * std::fabs(rs) + 1e-300)
          << "Szz, nu " << c.nu << " zeta " << c.zeta << " v/c " << c.vc << " at " << pt.x << ", " << pt.z;
    }
  }
}

}  // namespace
