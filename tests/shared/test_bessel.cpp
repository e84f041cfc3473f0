/*
 * Checks the library's four Bessel functions J0, J1, Y0 and Y1 against handbook values, odd and
 * even symmetry, the Wronskian identity and an independent long double reference. Reference picks
 * the ascending series up to x = 18 and Hankel's asymptotic expansion beyond, and one test checks
 * that the two agree at 18. Other tests probe continuity at the library's own split at 3, where
 * exactly 3 takes the large-argument form, and check that BesselAll matches the single-value
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bessel.h"

namespace {

using soil::BesselJ0;
using soil::BesselJ1;
using soil::BesselY0;
using soil::BesselY1;

// Independent reference in long double: the ascending series up to x = 18,
// Hankel's asymptotic expansion beyond; the two agree to 1e-12 at 18.
struct Ref {
  long double j0, j1, y0, y1;
};

// Each term comes from the previous one by a ratio, so no factorial is formed: for k = 1, t0
// becomes 1 * q / 1 = -x²/4. The sums s0 and s1 carry the harmonic-number parts that Y0 and Y1 add
// to the log terms.
Ref Series(long double x) {
  const long double pi = 3.14159265358979323846264338327950288L, gamma = 0.57721566490153286060651209008240243L;
  const long double q = -x * x / 4.0L;
  long double t0 = 1.0L, t1 = x / 2.0L;               // (−x²/4)^k/k!² and (x/2)(−x²/4)^k/(k!(k+1)!)
  long double j0 = 0, j1 = 0, s0 = 0, s1 = 0, h = 0;  // h = H_k
  for (int k = 0; k < 200; ++k) {
    if (k > 0) {
      t0 *= q / (static_cast<long double>(k) * k);
      t1 *= q / (static_cast<long double>(k) * (k + 1));
      h += 1.0L / k;
    }
    j0 += t0;
    j1 += t1;
    s0 -= h * t0;                         // Σ (−1)^{k+1} H_k (x²/4)^k/k!²
    s1 += (2 * h + 1.0L / (k + 1)) * t1;  // Σ (−1)^k (H_k + H_{k+1}) (x/2)^{2k+1}/(k!(k+1)!)
    // The k > 10 guard makes at least twelve terms count before the tolerance can end the loop;
    // 200 terms is the hard cap.
    if (std::fabs(t0) < 1e-30L && std::fabs(t1) < 1e-30L && k > 10) break;
  }
  // x must be positive, since both log(x/2) and 2/(pi x) need it.
  const long double l = std::log(x / 2.0L) + gamma;
  const long double y0 = (2.0L / pi) * (l * j0 + s0);
  const long double y1 = (2.0L / pi) * l * j1 - 2.0L / (pi * x) - s1 / pi;
  return {j0, j1, y0, y1};
}

// For n = 0 and 1, mu = 4n²; each term is the previous one times (mu - (2k-1)²)/(8kx), and k mod 4
// sends it to P or Q with alternating signs. For n = 0 and k = 1 the term is -1/(8x), added to Q.
// The loop stops below 1e-22 or after 60 terms.
Ref Asymptotic(long double x) {
  const long double pi = 3.14159265358979323846264338327950288L;
  Ref r{};
  for (int n = 0; n <= 1; ++n) {
    const long double mu = 4.0L * n * n;
    long double p = 0, q = 0, term = 1;  // term = a_k(n)/x^k
    for (int k = 0; k < 60; ++k) {
      if (k > 0) term *= (mu - (2.0L * k - 1) * (2.0L * k - 1)) / (8.0L * k * x);
      if (k % 4 == 0) p += term;
      if (k % 4 == 2) p -= term;
      if (k % 4 == 1) q += term;
      if (k % 4 == 3) q -= term;
      if (std::fabs(term) < 1e-22L) break;
    }
    const long double w = x - (0.5L * n + 0.25L) * pi, f = std::sqrt(2.0L / (pi * x));
    const long double j = f * (p * std::cos(w) - q * std::sin(w)), y = f * (p * std::sin(w) + q * std::cos(w));
    if (n == 0) {
      r.j0 = j;
      r.y0 = y;
    } else {
      r.j1 = j;
      r.y1 = y;
    }
  }
  return r;
}

// The boundary is inclusive: x = 18 itself uses the series.
Ref Reference(double x) {
  return x <= 18.0 ? Series(static_cast<long double>(x)) : Asymptotic(static_cast<long double>(x));
}

TEST(Bessel, ReferenceAgreesWithItselfAcrossTheSplit) {
  const Ref a = Series(18.0L), b = Asymptotic(18.0L);
  EXPECT_NEAR(double(a.j0), double(b.j0), 1e-12);
  EXPECT_NEAR(double(a.j1), double(b.j1), 1e-12);
  EXPECT_NEAR(double(a.y0), double(b.y0), 1e-12);
  EXPECT_NEAR(double(a.y1), double(b.y1), 1e-12);
}

TEST(Bessel, HandbookValuesAndSymmetry) {
  EXPECT_EQ(BesselJ0(0.0), 1.0);
  EXPECT_EQ(BesselJ1(0.0), 0.0);
  // Rounded values of the handbook's tables.
  const struct {
    double x, j0, j1, y0, y1;
  } cases[] = {
      {2.0, 0.2238908, 0.5767248, 0.5103757, -0.1070325},
      {3.0, -0.2600520, 0.3390590, 0.3768500, 0.3246744},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(BesselJ0(c.x), c.j0, 1e-7) << c.x;
    EXPECT_NEAR(BesselJ1(c.x), c.j1, 1e-7) << c.x;
    EXPECT_NEAR(BesselY0(c.x), c.y0, 1e-7) << c.x;
    EXPECT_NEAR(BesselY1(c.x), c.y1, 1e-7) << c.x;
  }
  EXPECT_EQ(BesselJ0(-2.0), BesselJ0(2.0));
  EXPECT_EQ(BesselJ1(-2.0), -BesselJ1(2.0));
  EXPECT_EQ(BesselY0(-2.0), BesselY0(2.0));
  EXPECT_EQ(BesselY1(-2.0), -BesselY1(2.0));
  EXPECT_EQ(BesselJ1(-5.0), -BesselJ1(5.0));
}

TEST(Bessel, ContinuousAtTheSplitWhereThreeTakesTheLargeForm) {
  // The largest double below 3 still takes the small-argument form, so these checks compare the
  // two forms across the split.
  const double below = std::nextafter(3.0, 0.0);
  EXPECT_NEAR(BesselJ0(below), BesselJ0(3.0), 5e-8);
  EXPECT_NEAR(BesselJ1(below), BesselJ1(3.0), 5e-8);
  EXPECT_NEAR(BesselY0(below), BesselY0(3.0), 5e-8);
  EXPECT_NEAR(BesselY1(below), BesselY1(3.0), 5e-8);
  // Exactly 3 is the large-argument form: f0 cos(theta0)/sqrt(3) at u = 1.
  const double f0 = 0.79788456 - 0.00000077 - 0.00552740 - 0.00009512 + 0.00137237 - 0.00072805 + 0.00014476;
  const double t0 = 3.0 - 0.78539816 - 0.04166397 - 0.00003954 + 0.00262573 - 0.00054125 - 0.00029333 + 0.00013558;
  EXPECT_NEAR(BesselJ0(3.0), f0 * std::cos(t0) / std::sqrt(3.0), 1e-15);
}

TEST(Bessel, WronskianAndAccuracyAgainstReference) {
  const double pi = 4.0 * std::atan(1.0);
  double worstW = 0, worstJ0 = 0, worstJ1 = 0, worstY0 = 0, worstY1small = 0, worstY1 = 0;
  for (int i = 1; i <= 50000; ++i) {
    // With i = 50000 the exponent is 1, giving x = 0.01 * 50000 = 500.
    const double x = 0.01 * std::pow(50000.0, i / 50000.0);  // 0.01 .. 500, geometric
    // J1 Y0 - J0 Y1 equals 2/(pi x) exactly, so the ratio minus 1 is the relative error.
    const double w = BesselJ1(x) * BesselY0(x) - BesselJ0(x) * BesselY1(x);
    worstW = std::max(worstW, std::fabs(w / (2.0 / (pi * x)) - 1.0));
  }
  EXPECT_LE(worstW, 2e-7);
  for (int i = 1; i <= 40000; ++i) {
    const double x = i * 200.0 / 40000;
    const Ref r = Reference(x);
    worstJ0 = std::max(worstJ0, std::fabs(BesselJ0(x) - double(r.j0)));
    worstJ1 = std::max(worstJ1, std::fabs(BesselJ1(x) - double(r.j1)));
    worstY0 = std::max(worstY0, std::fabs(BesselY0(x) - double(r.y0)));
    const double dy1 = std::fabs(BesselY1(x) - double(r.y1));
    // Below 3, Y1 grows like -2/(pi x), so its error is weighted by x to measure it against the
    // function's size.
    if (x < 3.0)
      worstY1small = std::max(worstY1small, x * dy1);
    else
      worstY1 = std::max(worstY1, dy1);
  }
  EXPECT_LE(worstJ0, 6e-8);
  EXPECT_LE(worstJ1, 6e-8);
  EXPECT_LE(worstY0, 6e-8);
  EXPECT_LE(worstY1small, 1.2e-7);
  EXPECT_LE(worstY1, 6e-8);
}

TEST(Bessel, AllFourAtOnceGiveTheSingleValues) {
  for (double x : {0.1, 1.0, 2.999, 3.0, 7.5, 150.0}) {
    const soil::BesselValues v = soil::BesselAll(x);
    EXPECT_NEAR(v.j0, BesselJ0(x), 1e-15) << x;
    EXPECT_NEAR(v.j1, BesselJ1(x), 1e-15) << x;
    EXPECT_NEAR(v.y0, BesselY0(x), 1e-15) << x;
    EXPECT_NEAR(v.y1, BesselY1(x), 1e-15) << x;
  }
}

}  // namespace
