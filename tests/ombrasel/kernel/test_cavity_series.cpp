/*
 * Checks CavitySeries, a sum of N sine–cosine terms whose value At(t) is compared with heights
 * read from the default figure, with numerical Laplace-inversion values, and term by term with a
 * closed form in Hankel functions given by TermAsWritten. Each term is stored as a CavityTerm
 * holding a frequency x and sine and cosine factors alpha and beta, so the tests rebuild a term
 * from its factors and compare it with the written form. Curve must match At sample by sample, and
 * values must stay finite at the largest radius. The small-time, large-time and modulus-ratio
 * helpers are checked on worked cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "bessel.h"
#include "cavity_series.h"

namespace {

using namespace ombrasel;

// Pi comes from the arctangent, so the constant does not rely on the nonstandard M_PI macro.
const double kPi = 4.0 * std::atan(1.0);

// The default CavityParams are N 1000, cT/a 500, ctmax/a 20, r/a 2 and ν 0, as the default picture
// caption in the picture tests shows.
TEST(CavitySeries, DefaultFigureFollowsTheFrontAndSettlesAtTheStaticValue) {
  const CavitySeries s(CavityParams{});
  EXPECT_DOUBLE_EQ(s.Mean(), 0.25);
  EXPECT_EQ(s.Terms().size(), 1000u);
  // Picture heights 200 u at ct/a 0, 1, 2, 3, 10 and 20, as the figure gives them.
  const struct { double t, y; } cases[] = {{0, 0.0}, {1, 1.8}, {2, 97.4}, {3, 130.4}, {10, 102.0}, {20, 100.6}};
  // The tolerance 0.05 is half the last digit of the picture's one-decimal heights, so At scaled
  // by 200 must round to the figure; the values at 0 and 1 check the curve before its rise.
  for (const auto& c : cases) EXPECT_NEAR(200.0 * s.At(c.t), c.y, 0.05) << c.t;
  // The same curve read to two and three figures; at ct/a 20 the value 0.503 lies just above the
  // static value a/r = 0.5.
  EXPECT_NEAR(s.At(2), 0.49, 0.005);
  EXPECT_NEAR(s.At(3), 0.65, 0.005);
  EXPECT_NEAR(s.At(20), 0.503, 0.0005);
}

// Uses the constructor taking N, cT/a, r/a and m, with m 1, the modulus ratio for ν 0; r/a 1 puts
// the point on the cavity wall, where the value rises above 1 before settling near 1.
TEST(CavitySeries, AgreesWithTheLaplaceInversion) {
  // Values of the exact step response by numerical Laplace inversion.
  const struct {
    double R, t, u;
  } cases[] = {{2, 2, 0.487100}, {2, 3, 0.652223}, {2, 20, 0.503075}, {1, 2, 1.075925}, {1, 20, 1.002447}};
  for (const auto& c : cases) {
    const CavitySeries s(1000, 500, c.R, 1.0);
    // The tolerance 3e-5 allows for truncating the series at 1000 terms and for the reference
    // values given to six decimals.
    EXPECT_NEAR(s.At(c.t), c.u, 3e-5) << "r/a " << c.R << " t " << c.t;
  }
}

// TermAsWritten(k, t, T, R, m) is compared with 2/(kπ)·Im[H1(xR)·e^{ixt}/(H1(x) − m·x·H0(x))] at x
// = 2πk/T, where H0 and H1 are built as J − iY, the Hankel functions of the second kind; for
// example k 7 and T 500 give x = 14π/500 ≈ 0.088. The cases reach k 1999 and r/a 1000.
TEST(CavitySeries, EachTermIsTheHarmonicResponseInHankelFunctions) {
  using C = std::complex<double>;
  const C i(0, 1);
  const struct {
    int k, T;
    double R, m, t;
  } cases[] = {{1, 500, 2.0, 1.0, 3.0},
               {7, 500, 2.0, 25.5, 11.0},
               {1999, 500, 1.0, 1.0, 2.5},
               {3, 40, 1000.0, 2.0, 19.0}};
  for (const auto& c : cases) {
    const double x = 2 * kPi * c.k / c.T;
    auto H0 = [&](double z) { return C(soil::BesselJ0(z), -soil::BesselY0(z)); };
    auto H1 = [&](double z) { return C(soil::BesselJ1(z), -soil::BesselY1(z)); };
    const double expected = 2.0 / (c.k * kPi) *
                            std::imag(H1(x * c.R) * std::exp(i * x * c.t) / (H1(x) - c.m * x * H0(x)));
    const double written = TermAsWritten(c.k, c.t, c.T, c.R, c.m);
    // B = 2m/(pi D) stands for the Wronskian 2/(pi x), which the handbook
    // functions satisfy to 2e-7 relative.
    EXPECT_NEAR(written, expected, 2e-7 * std::fabs(expected) + 1e-12) << c.k;
    // The per-term factors give the same term.
    const CavitySeries s((c.k + 1) / 2, c.T, c.R, c.m);
    // A series of (k + 1)/2 terms ends with harmonic k, because term i holds the odd harmonic 2i +
    // 1; for example k 7 gives 4 terms, the last being k 7.
    const CavityTerm& f = s.Terms().back();
    // The factors reproduce the term to 1e-12, so alpha and beta carry the whole time-independent
    // part and only sin(xt) and cos(xt) vary with t.
    EXPECT_NEAR(f.alpha * std::sin(f.x * c.t) + f.beta * std::cos(f.x * c.t), written, 1e-12) << c.k;
  }
}

// Checks all 1000 terms, harmonic k = 2i + 1, in three cases from T 1 (large frequencies) to T 37
// with small t; ASSERT_NEAR stops at the first mismatch rather than reporting up to 3000 failures.
TEST(CavitySeries, FactorsOfEveryTermGiveTheTermAsWritten) {
  const struct {
    int T;
    double R, m, t;
  } cases[] = {{500, 2.0, 1.0, 7.3}, {1, 1000.0, 25.5, 999.0}, {37, 1.0, 2.0, 0.4}};
  for (const auto& c : cases) {
    const CavitySeries s(1000, c.T, c.R, c.m);
    for (int i = 0; i < 1000; ++i) {
      const CavityTerm& f = s.Terms()[i];
      ASSERT_NEAR(f.alpha * std::sin(f.x * c.t) + f.beta * std::cos(f.x * c.t),
                  TermAsWritten(2 * i + 1, c.t, c.T, c.R, c.m), 1e-12)
          << "T " << c.T << " k " << 2 * i + 1;
    }
  }
}

// Curve(tmax, 200) must return 201 samples at t = i·tmax/200, both ends included, that agree with
// At to 1e-9. The cases include a two-term series, T 1 and T 3, and r/a 1000.
TEST(CavitySeries, RotatedCurveEqualsTheDirectSum) {
  const struct {
    int N, T, tmax;
    double R, nu;
  } cases[] = {{1000, 500, 20, 2.0, 0.0},
               {2, 500, 20, 2.0, 0.0},
               {37, 3, 1000, 1.0, 0.49},
               {1000, 1, 1000, 1000.0, 0.3}};
  for (const auto& c : cases) {
    // ModulusRatio turns Poisson's ratio into the m of the terms; the helper test below gives 1
    // for ν 0 and 25.5 for ν 0.49.
    const CavitySeries s(c.N, c.T, c.R, ModulusRatio(c.nu));
    const std::vector<double> u = s.Curve(c.tmax, 200);
    ASSERT_EQ(u.size(), 201u);
    for (int i = 0; i <= 200; ++i) EXPECT_NEAR(u[i], s.At(i * double(c.tmax) / 200), 1e-9) << c.N << " " << i;
  }
}

TEST(CavitySeries, FiniteAtTheLargestDistance) {
  // The front reaches r/a 1000 after every figure: the values stay tiny.
  for (int T : {1, 500, 100000}) {
    // With N 1000 at kMaxRadius and cT/a from 1 to 100000, each of the 201 samples up to ct/a 1000
    // must be finite and at most 0.02 in size.
    const CavitySeries s(1000, T, kMaxRadius, ModulusRatio(0.49));
    for (double u : s.Curve(1000, 200)) {
      ASSERT_TRUE(std::isfinite(u));
      EXPECT_LE(std::fabs(u), 0.02);
    }
  }
}

// SmallTime is exactly zero at ct/a 0.999 and 1 for r/a 2. Both nonzero cases fit (1 − e^{−(t − R
// + 1)/m})/√R; for example t 2, R 2 and m 1 give (1 − e^{−1})/√2 ≈ 0.447. LargeTime(4) is 0.25,
// the static value a/r.
TEST(CavityApproximations, SmallAndLargeTime) {
  EXPECT_EQ(SmallTime(0.999, 2.0, 1.0), 0.0);
  EXPECT_EQ(SmallTime(1.0, 2.0, 1.0), 0.0);
  EXPECT_NEAR(SmallTime(2.0, 2.0, 1.0), (1 - std::exp(-1.0)) / std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(SmallTime(3.0, 1.0, 25.5), 1 - std::exp(-3.0 / 25.5), 1e-15);
  EXPECT_DOUBLE_EQ(LargeTime(4.0), 0.25);
  EXPECT_NEAR(ModulusRatio(0.49), 25.5, 1e-12);
  EXPECT_DOUBLE_EQ(ModulusRatio(0.0), 1.0);
}

}  // namespace
