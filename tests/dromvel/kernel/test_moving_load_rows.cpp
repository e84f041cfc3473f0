// Rows of points in vector lanes: the same bits as one point at a time, and
// agreement with the C-library form of the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <limits>
#include <vector>

#include "colour_field.h"
#include "moving_load_cases.h"
#include "moving_load.h"
#include "moving_load_lanes.h"
#include "parameters.h"
#include "profile_figure.h"

namespace {

using dromvel::FieldKind;
using dromvel::MovingLoad;
using dromvel_test::FarPoint;
using dromvel_test::kFarPoints;
using dromvel_test::kLoads;
using dromvel_test::Load;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }


// Every row length up to 19 (so every remainder of the lanes) over points
// that include the singular points x = 0 and x = -1 on the surface, points
// next to them, coordinates beyond 2^300 and a NaN: each value is the one
// point's, to the bit.
TEST(Rows, SameBitsAsOnePointAtATime) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double xs[] = {-0.1, -1.0, -1.0 - 1e-9, -1e-6, 0.0, 1e-6, 0.37, -3e4, 1e200, -1e305, 0x1p301, nan};
  const double zs[] = {0.0, 1e-6, 0.05, 1.0, 7e3, 1e200, 0x1p301};
  for (const Load& c : kLoads) {
    const MovingLoad load(c.nu, c.zeta, c.vc);
    std::vector<double> x, z;
    for (double zz : zs)
      for (double xx : xs) {
        x.push_back(xx);
        z.push_back(zz);
      }
    for (int offset = 0; offset < 4; ++offset)
      for (int n = 0; n <= 19; ++n)
        for (int start = offset; start + n <= int(x.size()); start += 19) {
          std::vector<double> w(n + 1, -7.0), s(n + 1, -7.0);
          load.W(x.data() + start, z.data() + start, n, w.data());
          load.Szz(x.data() + start, z.data() + start, n, s.data());
          EXPECT_EQ(w[n], -7.0);
          EXPECT_EQ(s[n], -7.0);
          for (int i = 0; i < n; ++i) {
            const double xx = x[start + i], zz = z[start + i];
            ASSERT_TRUE(SameBits(w[i], load.W(xx, zz))) << xx << " " << zz << ": " << w[i];
            ASSERT_TRUE(SameBits(s[i], load.Szz(xx, zz))) << xx << " " << zz << ": " << s[i];
          }
        }
  }
}

// The lane forms (polynomial logarithms and arc tangents, reciprocals in
// place of quotients) agree with the C-library form to rounding: within
// 1e-13 of the largest value of the default colour field and of each default
// profile; over a grid of decades, where terms cancel to many digits and with
// little damping the values are as sensitive to the last bits of every term
// as 1/zeta, within half the quad reference's allowance max(5e-8 |value|, 1e-9).
TEST(Rows, AgreeWithTheLibraryForm) {
  const dromvel::Parameters p;
  const MovingLoad load(p.nu, p.zeta, p.vc);
  auto value = [](const MovingLoad& m, FieldKind kind, double x, double z) {
    return kind == FieldKind::Displacement ? m.W(x, z) : m.Szz(x, z);
  };
  auto library = [](const MovingLoad& m, FieldKind kind, double x, double z) {
    return kind == FieldKind::Displacement ? m.WByLibrary(x, z) : m.SzzByLibrary(x, z);
  };
  const int r = 900, h = 551;
  for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
    double largest = 0.0, worst = 0.0;
    for (int c = 0; c < 2 * r; ++c)
      for (int k = dromvel::kFirstFieldRow; k < h; ++k) {
        const dromvel::Point pt = dromvel::PixelToPoint(kind, c, k, r);
        const double ref = library(load, kind, pt.x, pt.z);
        largest = std::max(largest, std::fabs(ref));
        worst = std::max(worst, std::fabs(value(load, kind, pt.x, pt.z) - ref));
      }
    EXPECT_LE(worst, 1e-13 * largest);
    const dromvel::ProfileRange range = dromvel::Profiles(kind, dromvel::FigureCanvas::Screen);
    for (int i = range.first; i <= range.last; ++i) {
      const double z = dromvel::ProfileDepth(kind, dromvel::FigureCanvas::Screen, i, 23);
      double largestHere = 0.0, worstHere = 0.0;
      for (int j = -range.pointsPerHalf; j <= range.pointsPerHalf; ++j) {
        const double x = dromvel::ProfileX(j, range.pointsPerHalf);
        const double ref = library(load, kind, x, z);
        largestHere = std::max(largestHere, std::fabs(ref));
        worstHere = std::max(worstHere, std::fabs(value(load, kind, x, z) - ref));
      }
      EXPECT_LE(worstHere, 1e-13 * largestHere) << "profile " << i;
    }
  }
  double worst = 0.0;
  for (double nu : {0.0, 0.25, 0.499999})
    for (double zeta : {1e-6, 1e-3, 0.01, 1.0, 1e3, 1e6})
      for (double vc : {1e-6, 1e-3, 0.3, 0.9, 0.93, 1.5, 2.0, 10.0, 1e3, 1e6}) {
        const MovingLoad m(nu, zeta, vc);
        for (double x : {-1e6, -1e3, -1.0, -0.1, -1e-3, -1e-6, 1e-6, 1e-3, 0.1, 1.0, 1e3, 1e6})
          for (double z : {1e-6, 1e-3, 0.1, 1.0, 1e3, 1e6})
            for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
              const double ref = library(m, kind, x, z);
              const double change = std::fabs(value(m, kind, x, z) - ref);
              worst = std::max(worst, change / std::max(5e-8 * std::fabs(ref), 1e-9));
            }
      }
  EXPECT_LE(worst, 0.5);
}

// The lanes' arc tangent on both branches (|y| > |x| reduced through
// pi/2 - atan(|x|/|y|)), in all four quadrants and about the diagonal: within
// one unit in the last place of the C library's atan2, and a vector of two
// lanes gives the bits of one.
TEST(Lanes, ArcTangentOnBothBranches) {
  namespace ln = dromvel::lanes;
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), decade(-40.0, 40.0);
  int steep = 0;
  for (int n = 0; n < 200000; ++n) {
    double x = unit(random) * std::pow(2.0, decade(random)), y = unit(random) * std::pow(2.0, decade(random));
    if (n % 4 == 0) y = x * (1 + 1e-9 * unit(random));          // next to the diagonal
    if (n % 4 == 1) y = unit(random), x = 0.01 * unit(random);  // steep, next to +-pi/2
    steep += std::fabs(y) > std::fabs(x);
    const double mine = ln::Atan2Core<double>(y, x), lib = std::atan2(y, x);
    const double ulp = std::nextafter(std::fabs(lib), INFINITY) - std::fabs(lib);
    ASSERT_LE(std::fabs(mine - lib), ulp) << "atan2(" << y << ", " << x << ") = " << mine << ", not " << lib;
    const ln::V2 v = ln::Atan2Core(ln::V2{y, -y}, ln::V2{x, x});
    ASSERT_TRUE(SameBits(v[0], mine)) << y << " " << x;
    ASSERT_TRUE(SameBits(v[1], ln::Atan2Core<double>(-y, x))) << y << " " << x;
  }
  EXPECT_GT(steep, 80000);
}

// Points nearer the load than 2^-300 (whose squares the lanes cannot hold)
// and depths beyond 2^300 go to the one-point form, also where they stand
// among points of ordinary size in a group of lanes: each value is the one
// point's, finite, and at large coordinates half the value at twice the
// distance (and that of the quad evaluation of the closed form:
// QuadReference.FarPointsOfTheRows).
TEST(Rows, TinyAndHugeCoordinatesTakeTheOnePointForm) {
  for (const Load& c : kLoads) {
    const MovingLoad load(c.nu, c.zeta, c.vc);
    for (const FarPoint& pt : kFarPoints)
      for (int lane = 0; lane < 8; ++lane) {
        // The far point in one lane of a row of eight ordinary ones.
        double x[8], z[8], w[8], s[8];
        for (int k = 0; k < 8; ++k) {
          x[k] = k == lane ? pt.x : 0.01 * (k + 1);
          z[k] = k == lane ? pt.z : 0.02;
        }
        load.W(x, z, 8, w);
        load.Szz(x, z, 8, s);
        const double w1 = load.W(pt.x, pt.z), s1 = load.Szz(pt.x, pt.z);
        ASSERT_TRUE(std::isfinite(w1)) << pt.x << " " << pt.z;
        ASSERT_TRUE(SameBits(w[lane], w1)) << pt.x << " " << pt.z;
        if (pt.z > 0) {
          ASSERT_TRUE(std::isfinite(s1)) << pt.x << " " << pt.z;
          ASSERT_TRUE(SameBits(s[lane], s1)) << pt.x << " " << pt.z;
        }
        for (int k = 0; k < 8; ++k) {
          if (k != lane) {
            ASSERT_TRUE(SameBits(w[k], load.W(x[k], z[k])));
          }
        }
        if (!pt.huge) continue;
        // Far from the load both fall off like 1/distance.
        ASSERT_NEAR(2 * load.W(2 * pt.x, 2 * pt.z), w1, 1e-12 * std::fabs(w1) + 1e-300) << pt.x << " " << pt.z;
        ASSERT_NEAR(2 * load.Szz(2 * pt.x, 2 * pt.z), s1, 1e-12 * std::fabs(s1) + 1e-300) << pt.x << " " << pt.z;
      }
  }
}

}  // namespace
