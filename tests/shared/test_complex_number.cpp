#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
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

// The polar root of (p + iq)/g is the principal root of the upper half
// plane to rounding, both parts non-negative, for parts from 1e-150 to 1e150
// (where their squares neither overflow nor underflow); on the negative real
// axis (q = 0) the angle folds to 0 and the root is real.
TEST(ComplexPolarSqrt, AgreesWithTheAlgebraicRootAboveTheRealAxis) {
  std::vector<double> ps = {0.0, 1.0, -1.0, 4.0, -4.0, 1e-150, -1e-150, 1e150, -1e150, 0.3, -2.7e5};
  for (double v = -7.0; v <= 7.0; v += 0.61) ps.push_back(v * std::exp(v));
  for (double g : {1.0, 1.0 + 4.0 * 0.3 * 0.3, 4e4})
    for (double p : ps)
      for (double q : {1e-150, 1e-6, 0.02, 1.0, 3.5e3, 1e150}) {
        const soil::Complex r = soil::PolarSqrt(p, q, g);
        const soil::Complex a = soil::Sqrt(soil::Complex{p, q} / soil::Complex{g, 0.0});
        const double s = std::sqrt(std::hypot(p, q) / g);
        EXPECT_NEAR(r.re, a.re, 1e-15 * s) << p << " " << q << " " << g;
        EXPECT_NEAR(r.im, a.im, 1e-15 * s) << p << " " << q << " " << g;
        EXPECT_GE(r.re, 0.0);
        EXPECT_GE(r.im, 0.0);
      }
  EXPECT_EQ(soil::PolarSqrt(4.0, 0.0, 1.0).re, 2.0);
  EXPECT_EQ(soil::PolarSqrt(-4.0, 0.0, 1.0).re, 2.0);
  EXPECT_EQ(soil::PolarSqrt(-4.0, 0.0, 1.0).im, 0.0);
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

// The principal root of (re, im) in long double, whose range holds the
// squares of every double: t = sqrt((|w| + |re|)/2), and the other part
// |im|/(2t), with no difference of nearly equal terms (near the cut the
// polar form's cos(phi/2) would lose digits to the rounding of phi).
struct LongRoot {
  long double re, im;
};
LongRoot LongDoubleRoot(double re, double im) {
  const long double r = re, i = im;
  const long double m = std::sqrt(r * r + i * i);
  if (m == 0.0L) return {0.0L, 0.0L};
  const long double t = std::sqrt((m + std::fabs(r)) / 2), o = std::fabs(i) / (2 * t);
  return r >= 0 ? LongRoot{t, std::signbit(im) ? -o : o} : LongRoot{o, std::signbit(im) ? -t : t};
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Moduli from 1e-300 to 1e300, on the four half axes, at the cut from both
// sides (im = +0 and -0), and at angles between: each part of the root within
// 1e-15 of its own size of the long double root (a part that is 0 exactly 0),
// with the sign of im on the cut.
TEST(ComplexSqrt, WholeRangeOfModuliAgreesWithLongDouble) {
  const double pi = 3.14159265358979323846;
  std::vector<double> moduli;
  for (int e = -300; e <= 300; e += 10) moduli.push_back(std::pow(10.0, e));
  for (double m : {1e-170, 1e-160, 1e-155, 1e-154, 1e-153, 1e153, 1e154, 1e155, 1e160, 1e170, 3.7e-299, 2.9e299})
    moduli.push_back(m);
  const double angles[] = {1e-12, 0.3,       pi / 4, 1.0,  pi / 2 - 1e-9,  2.0,  3 * pi / 4,
                           3.0,   pi - 1e-9, -1e-12, -0.7, -pi / 2 + 1e-9, -2.5, -pi + 1e-9};
  struct W {
    double re, im;
  };
  for (double m : moduli) {
    std::vector<W> ws = {{m, 0.0}, {m, -0.0}, {0.0, m}, {0.0, -m}, {-m, 0.0}, {-m, -0.0}};
    for (double a : angles) ws.push_back({m * std::cos(a), m * std::sin(a)});
    for (const W& w : ws) {
      const soil::Complex r = soil::Sqrt({w.re, w.im});
      // On the real axis the root lies on an axis: sqrt(m), or i sqrt(m) with
      // the sign of the zero imaginary part.
      LongRoot want = LongDoubleRoot(w.re, w.im);
      if (w.im == 0.0) {
        const long double s = std::sqrt(static_cast<long double>(m));
        want = w.re > 0.0 ? LongRoot{s, 0.0L} : LongRoot{0.0L, std::signbit(w.im) ? -s : s};
      }
      const double wantRe = static_cast<double>(want.re), wantIm = static_cast<double>(want.im);
      EXPECT_NEAR(r.re, wantRe, 1e-15 * std::fabs(wantRe)) << w.re << " " << w.im;
      EXPECT_NEAR(r.im, wantIm, 1e-15 * std::fabs(wantIm)) << w.re << " " << w.im;
      EXPECT_GE(r.re, 0.0);
      EXPECT_EQ(std::signbit(r.im), std::signbit(w.im)) << w.re << " " << w.im;
    }
  }
}

// The ends of the range of doubles: the largest parts (|w| beyond the largest
// double), the smallest subnormal parts, and a part of each.
TEST(ComplexSqrt, EndsOfTheRangeOfDoubles) {
  const double big = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min(),
               least = std::numeric_limits<double>::min();
  const double parts[][2] = {{big, big},   {-big, big},   {big, -big},  {-big, -0.0}, {0.0, big},
                             {tiny, tiny}, {-tiny, tiny}, {0.0, -tiny}, {-tiny, 0.0}, {least, -least},
                             {big, tiny},  {-big, tiny},  {tiny, big},  {tiny, -big}, {-least, 1e-310}};
  for (const auto& w : parts) {
    const soil::Complex r = soil::Sqrt({w[0], w[1]});
    const LongRoot want = LongDoubleRoot(w[0], w[1]);
    const double size = static_cast<double>(std::sqrt(want.re * want.re + want.im * want.im));
    ASSERT_TRUE(std::isfinite(r.re) && std::isfinite(r.im)) << w[0] << " " << w[1];
    EXPECT_NEAR(r.re, static_cast<double>(want.re), 1e-15 * size) << w[0] << " " << w[1];
    EXPECT_NEAR(r.im, static_cast<double>(want.im), 1e-15 * size) << w[0] << " " << w[1];
    EXPECT_EQ(std::signbit(r.im), std::signbit(w[1])) << w[0] << " " << w[1];
  }
  EXPECT_EQ(soil::Sqrt({0.0, 0.0}).re, 0.0);
  EXPECT_EQ(soil::Sqrt({-0.0, -0.0}).im, 0.0);
}

// Wherever the larger part lies in [2^-480, 2^480] the root is formed without
// the scaling, and the scaled form gives the same bits there: the values the
// programs compute at ordinary magnitudes are those of the plain form.
TEST(ComplexSqrt, ScaledAndPlainFormsGiveTheSameBitsInTheirCommonRange) {
  std::mt19937_64 rng(18);
  std::uniform_real_distribution<double> expo(-479.0, 479.0), angle(-3.14159265358979, 3.14159265358979);
  for (int i = 0; i < 200000; ++i) {
    const double m = std::exp2(expo(rng)), a = angle(rng);
    soil::Complex w{m * std::cos(a), m * std::sin(a)};
    if (i % 7 == 0) w.im = i % 2 ? 0.0 : -0.0;
    if (i % 11 == 0) w.re = 0.0;
    const soil::Complex plain = soil::detail::PlainRoot(w), scaled = soil::detail::ScaledRoot(w);
    const soil::Complex used = soil::Sqrt(w);
    ASSERT_EQ(Bits(scaled.re), Bits(plain.re)) << w.re << " " << w.im;
    ASSERT_EQ(Bits(scaled.im), Bits(plain.im)) << w.re << " " << w.im;
    ASSERT_EQ(Bits(used.re), Bits(plain.re));
    ASSERT_EQ(Bits(used.im), Bits(plain.im));
    const soil::Complex lanes = soil::SqrtInRange(w);
    ASSERT_EQ(Bits(lanes.re), Bits(plain.re));
    ASSERT_EQ(Bits(lanes.im), Bits(plain.im));
  }
}

// Quotients of operands at moduli from 1e-300 to 1e300 whose quotient is a
// normal double, against the same conjugate form in long double: each part
// within 1e-15 of |n/d|; the whole quotient and its two parts alike.
TEST(ComplexQuotient, ExtremeModuliAgreeWithLongDouble) {
  const double angles[] = {0.0, 0.4, 1.5707963267948966, 2.2, 3.141592653589793, -1.1, -2.9};
  for (int en = -300; en <= 300; en += 25)
    for (int ed = -300; ed <= 300; ed += 25) {
      if (std::abs(en - ed) > 300) continue;
      for (double an : angles)
        for (double ad : angles) {
          const double mn = std::pow(10.0, en) * 1.37, md = std::pow(10.0, ed) * 0.81;
          const soil::Complex n{mn * std::cos(an), mn * std::sin(an)}, d{md * std::cos(ad), md * std::sin(ad)};
          const long double nr = n.re, ni = n.im, dr = d.re, di = d.im, dd = dr * dr + di * di;
          const long double wantRe = (nr * dr + ni * di) / dd, wantIm = (ni * dr - nr * di) / dd;
          const double size = static_cast<double>(std::sqrt(wantRe * wantRe + wantIm * wantIm));
          const soil::Complex q = n / d;
          EXPECT_NEAR(q.re, static_cast<double>(wantRe), 1e-15 * size) << en << " " << ed << " " << an << " " << ad;
          EXPECT_NEAR(q.im, static_cast<double>(wantIm), 1e-15 * size) << en << " " << ed << " " << an << " " << ad;
          EXPECT_EQ(Bits(soil::ReOfQuotient(n, d)), Bits(q.re));
          EXPECT_EQ(Bits(soil::ImOfQuotient(n, d)), Bits(q.im));
        }
    }
  // A part far below the other keeps its digits: (1e300 + 1e-10 i) / 1.
  const soil::Complex q = soil::Complex{1e300, 1e-10} / soil::Complex{1.0, 0.0};
  EXPECT_EQ(q.re, 1e300);
  EXPECT_EQ(q.im, 1e-10);
  const soil::Complex z = soil::Complex{0.0, 0.0} / soil::Complex{1e-300, 1e-300};
  EXPECT_EQ(z.re, 0.0);
  EXPECT_EQ(z.im, 0.0);
}

// At ordinary magnitudes the quotient is the plain conjugate form, bit for
// bit.
TEST(ComplexQuotient, PlainFormAtOrdinaryMagnitudes) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> expo(-400.0, 400.0), part(-1.0, 1.0);
  for (int i = 0; i < 100000; ++i) {
    const double sn = std::exp2(expo(rng)), sd = std::exp2(expo(rng));
    const soil::Complex n{sn * part(rng), sn * part(rng)}, d{sd * part(rng), sd * part(rng)};
    const double m = d.re * d.re + d.im * d.im;
    const soil::Complex q = n / d;
    ASSERT_EQ(Bits(q.re), Bits((n.re * d.re + n.im * d.im) / m));
    ASSERT_EQ(Bits(q.im), Bits((n.im * d.re - n.re * d.im) / m));
  }
}

}  // namespace
