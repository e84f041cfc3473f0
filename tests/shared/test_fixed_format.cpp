#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "c_format.h"

namespace {

// What snprintf writes for "%<width>.<precision>f" (the test runs in the C
// locale, as the programs' files are written).
std::string Printf(double v, int width, int precision) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, v);
  return std::string(buffer, std::size_t(n));
}

std::string Fixed(double v, int width, int precision) {
  std::string out = "<";  // appended to what is there already
  soil::AppendFixed(out, v, width, precision);
  return out.substr(1);
}

// Every value at every precision 0..9, in turn in the widths the files use,
// none, and one wider than most numbers here, against snprintf.
void ExpectAsPrintf(const std::vector<double>& values, const char* what) {
  int mismatches = 0;
  const int widths[] = {0, 6, 8, 40};
  for (std::size_t i = 0; i < values.size(); ++i)
    for (int precision = 0; precision <= 9; ++precision) {
      const double v = values[i];
      const int width = widths[(i + std::size_t(precision)) % 4];
      const std::string want = Printf(v, width, precision), got = Fixed(v, width, precision);
      if (got != want && ++mismatches <= 10)
        ADD_FAILURE() << what << ": " << std::hexfloat << v << std::defaultfloat << " %" << width << "." << precision
                      << "f gives \"" << got << "\", snprintf \"" << want << "\"";
    }
  EXPECT_EQ(mismatches, 0) << what;
}

// Uniform and log-uniform draws over the range a snapshot holds and far
// beyond, both signs, and random bit patterns over all finite doubles.
TEST(AppendFixed, RandomValuesAsPrintf) {
  std::mt19937_64 random(20240611);
  std::vector<double> values;
  std::uniform_real_distribution<double> plot(-2000.0, 2000.0), exponent(-12.0, 16.5);
  for (int i = 0; i < 40000; ++i) values.push_back(plot(random));
  for (int i = 0; i < 40000; ++i) values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
  for (int i = 0; i < 5000; ++i) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) values.push_back(v);
  }
  // Two decimals of dots on a plot: whole pixels plus fractions.
  for (int i = 0; i < 20000; ++i) values.push_back(int(plot(random)) + (random() % 100000) / 100000.0);
  ExpectAsPrintf(values, "random");
}

// Halves of the last decimal at every precision, given as decimal texts
// (the nearest double lies a little above or below) and as exact binary
// fractions (a true tie, to the even digit), with their neighbouring
// doubles on either side; values that round up to a new leading digit.
TEST(AppendFixed, HalfwayCasesAndCarriesAsPrintf) {
  std::vector<double> values;
  auto WithNeighbours = [&](double v) {
    for (double s : {v, -v}) {
      values.push_back(s);
      values.push_back(std::nextafter(s, INFINITY));
      values.push_back(std::nextafter(s, -INFINITY));
    }
  };
  for (int p = 0; p <= 9; ++p) {
    for (int k = 0; k < 200; ++k) {
      for (const char* whole : {"0", "1", "7", "42", "299", "1234", "65535", "12345678"}) {
        // whole.<k as p digits>5 (whole.5 for no decimals)
        char text[64];
        if (p == 0)
          std::snprintf(text, sizeof text, "%s.5", whole);
        else
          std::snprintf(text, sizeof text, "%s.%0*d5", whole, p, k % int(std::pow(10, std::min(p, 3))));
        WithNeighbours(std::strtod(text, nullptr));
      }
    }
  }
  for (int s = 1; s <= 14; ++s)
    for (int j = 1; j < 3000; j += 2) WithNeighbours(std::ldexp(double(j), -s));
  for (int digits = 0; digits <= 15; ++digits)
    for (int p = 0; p <= 9; ++p) {
      const double top = std::pow(10.0, digits);
      WithNeighbours(top - 0.5 * std::pow(10.0, -p));
      WithNeighbours(top - std::pow(10.0, -p - 3));
      WithNeighbours(top);
    }
  for (double v : {9.995, 99.995, 999.995, 9.5, 99.5, 0.5, 1.5, 2.5, 0.05, 0.005, 0.125, 0.375, 2.675})
    WithNeighbours(v);
  ExpectAsPrintf(values, "halfway");
}

// Precision 9, the most the exact path writes, and 10 and more, which go to
// snprintf: the same text as snprintf for values of every size and both
// signs, halves of the last decimal included. A negative precision is
// printf's default of six decimals, as for snprintf.
TEST(AppendFixed, PrecisionNineTenAndMoreAsPrintf) {
  std::mt19937_64 random(977);
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.0,
                                0.1,
                                -0.1,
                                1e-9,
                                5e-10,
                                4.9999999999e-10,
                                1.5e-9,
                                2.5e-9,
                                0.0000000015,
                                0.00000000149999,
                                123.456789012345678,
                                0.9999999995,
                                0.99999999949,
                                9999999.9999999995,
                                1e10,
                                12345678901.234567,
                                9007199254740991.0,
                                1e-300,
                                std::numeric_limits<double>::denorm_min(),
                                DBL_MAX};
  for (int s = 1; s <= 40; ++s) values.push_back(std::ldexp(1.0, -s));  // exact binary fractions: ties
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  for (int i = 0; i < 3000; ++i) values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
  int mismatches = 0;
  for (int precision : {9, 10, 11, 12, 13, 15, 17, 20, 25, 30, 40, 60, -1}) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (double v : {values[i], -values[i]}) {
        const int width = int(i % 3) * 20;  // none, narrower and wider than the text
        const std::string want = Printf(v, width, precision), got = Fixed(v, width, precision);
        if (got != want && ++mismatches <= 10)
          ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " %" << width << "." << precision << "f gives \""
                        << got << "\", snprintf \"" << want << "\"";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(Fixed(1.0 / 3.0, 0, 9), "0.333333333");
  EXPECT_EQ(Fixed(1.0 / 3.0, 14, 10), "  0.3333333333");
  EXPECT_EQ(Fixed(0.1, 0, 20), "0.10000000000000000555");
  EXPECT_EQ(Fixed(0.1, 0, -1), "0.100000");
  EXPECT_EQ(Fixed(-2.5e-10, 0, 9), "-0.000000000");  // below half the last decimal, the sign kept
  EXPECT_EQ(Fixed(1.5e-9, 0, 9), "0.000000001");     // the double lies below the half
  EXPECT_EQ(Fixed(1.5000001e-9, 0, 9), "0.000000002");
}

// Zeros, the smallest and the largest doubles, the bounds of the exact
// path (2^53 and the 64-bit digits) and the values printf writes as words.
TEST(AppendFixed, ZerosExtremesAndNonFiniteAsPrintf) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> values = {0.0,
                                      -0.0,
                                      -0.001,
                                      -0.004999,
                                      -0.005,
                                      -0.0050001,
                                      std::numeric_limits<double>::denorm_min(),
                                      -std::numeric_limits<double>::denorm_min(),
                                      DBL_MIN,
                                      -DBL_MIN,
                                      DBL_MAX,
                                      -DBL_MAX,
                                      9007199254740991.0,
                                      9007199254740992.0,
                                      -9007199254740992.0,
                                      18446744073.709551615,
                                      18446744073709551615.0,
                                      1e19,
                                      1.8e10,
                                      1.8446744073709552e10,
                                      1e17,
                                      1e22,
                                      1e300,
                                      nan,
                                      -nan,
                                      std::copysign(nan, -1.0),
                                      INFINITY,
                                      -INFINITY};
  ExpectAsPrintf(values, "extremes");
  EXPECT_EQ(Fixed(-0.0, 8, 2), "   -0.00");
  EXPECT_EQ(Fixed(-0.001, 8, 2), "   -0.00");
  EXPECT_EQ(Fixed(2.675, 8, 2), "    2.67");  // the double lies below the half
  EXPECT_EQ(Fixed(999.9951, 8, 2), " 1000.00");
  EXPECT_EQ(Fixed(0.125, 6, 2), "  0.12");          // an exact half: to the even digit
  EXPECT_EQ(Fixed(123456.789, 8, 2), "123456.79");  // wider than the field
}

}  // namespace
