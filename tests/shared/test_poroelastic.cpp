#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "poroelastic.h"

using soil::ComputePoroelasticConstants;
using soil::FastestWaveSpeed;
using soil::PoroelasticSoil;

namespace {

PoroelasticSoil Defaults() { return PoroelasticSoil(); }

// The undamped (zero-drag) Biot speeds from the quadratic in z = (c_dry/c)^2,
// solved in long double with std::complex as an independent evaluation.
long double SlowestRootSpeed(const PoroelasticSoil& p, bool fast) {
  using C = std::complex<long double>;
  const long double rho = p.n * p.rhoF + (1 - p.n) * (long double)p.rhoS;
  const long double rs = p.rhoS / rho, rf = p.rhoF / rho, mv = 1e-6L * p.mvPrime;
  const long double S = (p.n * p.cf + (p.alpha - p.n) * (long double)p.cs) * 1e-6L, s = S / mv;
  const long double B = -((p.alpha - p.n) * (p.alpha - p.n) + p.alpha * p.alpha * p.a) * rf - p.n * (1 - p.n) * rs -
                        (1 + p.a) * rf * s;
  const long double Cc = ((1 - p.n) * rs + p.a) * rf * s;
  const C d = std::sqrt(C(B * B - 4 * p.n * Cc));
  const C z1 = (-B - d) / (2.0L * p.n), z2 = (-B + d) / (2.0L * p.n);
  const long double zmin = std::min(std::abs(z1), std::abs(z2)), zmax = std::max(std::abs(z1), std::abs(z2));
  const long double cDry = std::sqrt(1 / (mv * rho));
  return cDry / std::sqrt(fast ? zmin : zmax);
}

}  // namespace

// Reference values at the default soil: rho, mv, S from their definitions;
// the velocities as the column programs show them ("%12.3f").
TEST(Poroelastic, DefaultConstantsAndVelocities) {
  const auto c = ComputePoroelasticConstants(Defaults());
  EXPECT_DOUBLE_EQ(c.rho, 1990.0);
  EXPECT_NEAR(c.mv, 2e-10, 1e-24);
  EXPECT_NEAR(c.S, 2e-10, 1e-24);
  EXPECT_NEAR(0.4 * c.rf + 0.6 * c.rs, 1.0, 1e-15);
  EXPECT_NEAR(c.cDry, 1585.107, 5e-4);
  EXPECT_NEAR(c.cUnd, 2241.679, 5e-4);
  ASSERT_TRUE(c.c2.has_value());
  EXPECT_NEAR(*c.c2, 1118.034, 5e-4);
}

// The second wave is real only where its radicand is not negative; S = 0
// leaves it undefined (not a number), which also counts as not real.
TEST(Poroelastic, SecondWaveMissingWhereNotReal) {
  struct Case {
    double alpha, n, cf, cs;
    bool real;
  };
  const Case cases[] = {
      {1.0, 0.4, 0.0005, 0.0, true},
      {0.0, 0.4, 0.0001, 0.0, false},  // alpha - n + s < 0 < n (1 - alpha + s)
      {0.0, 0.4, 0.0020, 0.0, true},   // s = 4: both factors positive
      {1.0, 0.4, 0.0, 0.0, false},     // S = 0
  };
  for (const Case& k : cases) {
    PoroelasticSoil p = Defaults();
    p.alpha = k.alpha;
    p.n = k.n;
    p.cf = k.cf;
    p.cs = k.cs;
    const auto c = ComputePoroelasticConstants(p);
    EXPECT_EQ(c.c2.has_value(), k.real) << "alpha " << k.alpha << " cf " << k.cf;
    if (c.c2) {
      EXPECT_TRUE(std::isfinite(*c.c2));
    }
  }
}

// The fastest wave: the zero-drag fast Biot wave when it outruns c_und and
// c_2. 2241.6886 at the defaults and 4354.5 at n = 0.9 (where the larger of
// c_und and c_2 is only 2489.8); compared with the long-double roots.
TEST(Poroelastic, FastestWaveIsTheUndampedFastWave) {
  struct Case {
    double n, alpha, a, rhoS, expected, tol;
  };
  const Case cases[] = {
      {0.4, 1.0, 0.0, 2650.0, 2241.6886, 1e-4},
      {0.9, 1.0, 0.0, 2650.0, 4354.5, 0.05},
      {0.3, 0.7, 0.5, 2700.0, 0.0, 0.0},
      {0.5, 0.9, 1.0, 3000.0, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    PoroelasticSoil p = Defaults();
    p.n = k.n;
    p.alpha = k.alpha;
    p.a = k.a;
    p.rhoS = k.rhoS;
    const double fastest = FastestWaveSpeed(p);
    const auto c = ComputePoroelasticConstants(p);
    EXPECT_GE(fastest, c.cUnd);
    if (c.c2) {
      EXPECT_GE(fastest, *c.c2);
    }
    EXPECT_GE(fastest, (double)SlowestRootSpeed(p, true) * (1 - 1e-12));
    EXPECT_NEAR(fastest, std::max<double>(c.cUnd, SlowestRootSpeed(p, true)), 1e-9 * fastest);
    if (k.tol > 0) {
      EXPECT_NEAR(fastest, k.expected, k.tol) << "n " << k.n;
    }
  }
}
