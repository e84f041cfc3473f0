#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>

#include "numparse.h"

namespace {

struct RealCase {
  const char* text;
  double value;
};

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, Grammar) {
  EXPECT_EQ(soil::ParseReal(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRealTest,
    ::testing::Values(RealCase{"0.25", 0.25}, RealCase{"       0.250", 0.25}, RealCase{"-0.1", -0.1},
                      RealCase{"+2.5", 2.5}, RealCase{"5.", 5.0}, RealCase{".5", 0.5}, RealCase{"1e3", 1000.0},
                      RealCase{"1E-2", 0.01}, RealCase{"2.5e", 2.5}, RealCase{"2.5e+", 2.5},
                      RealCase{"3abc", 3.0}, RealCase{"0,5", 0.0}, RealCase{"abc", 0.0}, RealCase{"", 0.0},
                      RealCase{".", 0.0}, RealCase{"-", 0.0}, RealCase{"inf", 0.0}, RealCase{"nan", 0.0},
                      RealCase{"infinity", 0.0}, RealCase{"0x1p3", 0.0}, RealCase{"1e999", DBL_MAX},
                      RealCase{"-1e999", -DBL_MAX}, RealCase{"1e-999", 0.0}, RealCase{"0e999", 0.0},
                      RealCase{"\t 7", 7.0}));

TEST(ParseReal, IgnoresTheProcessLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale";
  EXPECT_EQ(soil::ParseReal("0.25"), 0.25);
  EXPECT_EQ(soil::ParseReal("0,25"), 0.0);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

struct WholeCase {
  const char* text;
  int value;
};

class ParseWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeTest, Grammar) { EXPECT_EQ(soil::ParseWhole(GetParam().text), GetParam().value) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(Cases, ParseWholeTest,
                         ::testing::Values(WholeCase{"2.9", 2}, WholeCase{"1e3", 1}, WholeCase{"5000", 5000},
                                           WholeCase{"0", 0}, WholeCase{"  -12x", -12}, WholeCase{"+7", 7},
                                           WholeCase{"x", 0}, WholeCase{"", 0}, WholeCase{"    50.000", 50},
                                           WholeCase{"99999999999999999999", INT_MAX},
                                           WholeCase{"-99999999999999999999", INT_MIN}));

}  // namespace
