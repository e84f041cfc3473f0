#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "complex_number.h"

namespace {

// The algebraic root against the polar form sqrt|w| (cos phi/2, sin phi/2),
// phi = atan2(im, re): the same function to a few units in the last place,
// with the same side of the cut on the negative real axis, over the axes,
// zero and moduli from tiny to huge.
TEST(ComplexSqrt, AgreesWithThePolarForm) {
  std::vector<double> parts = {0.0, -0.0, 1.0, -1.0, 4.0, -4.0, 1e-300, -1e-300, 1e150, -1e150, 0.3, -2.7e5};
  for (double v = -7.0; v <= 7.0; v += 0.61) parts.push_back(v * std::exp(v));
  for (double re : parts)
    for (double im : parts) {
      const soil::Complex r = soil::Sqrt({re, im});
      const double m = std::hypot(re, im);
      if (m == 0.0) {
        EXPECT_EQ(r.re, 0.0);
        EXPECT_EQ(r.im, 0.0);
        continue;
      }
      const double phi = std::atan2(im, re), s = std::sqrt(m);
      const double pre = s * std::cos(0.5 * phi), pim = s * std::sin(0.5 * phi);
      EXPECT_NEAR(r.re, pre, 4e-16 * s) << re << " " << im;
      EXPECT_NEAR(r.im, pim, 4e-16 * s) << re << " " << im;
      EXPECT_GE(r.re, 0.0);
      if (pim != 0.0) {
        EXPECT_EQ(std::signbit(r.im), std::signbit(pim)) << re << " " << im;
      }
      // Squared, the root gives w back.
      const soil::Complex sq = r * r;
      EXPECT_NEAR(sq.re, re, 4e-15 * m) << re << " " << im;
      EXPECT_NEAR(sq.im, im, 4e-15 * m) << re << " " << im;
    }
  // The two sides of the cut: -4 + 0i and -4 - 0i.
  EXPECT_EQ(soil::Sqrt({-4.0, 0.0}).im, 2.0);
  EXPECT_EQ(soil::Sqrt({-4.0, -0.0}).im, -2.0);
  EXPECT_EQ(soil::Sqrt({-4.0, 0.0}).re, 0.0);
}

// Quotients multiply by the conjugate and divide by the squared modulus.
TEST(ComplexQuotient, ByTheConjugate) {
  const soil::Complex n{3.0, -2.0}, d{1.5, 0.5};
  const soil::Complex q = n / d;
  const double m = 1.5 * 1.5 + 0.5 * 0.5;
  EXPECT_EQ(q.re, (3.0 * 1.5 + -2.0 * 0.5) / m);
  EXPECT_EQ(q.im, (-2.0 * 1.5 - 3.0 * 0.5) / m);
  EXPECT_EQ(soil::ReOfQuotient(n, d), q.re);
  EXPECT_EQ(soil::ImOfQuotient(n, d), q.im);
}

}  // namespace
