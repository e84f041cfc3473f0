/*
 * Checks the number readers in soil on tables of texts and expected values. ParseReal must read
 * the number at the start of a text and ignore the rest. Past the range of doubles it must give
 * the largest double or a zero of the right sign, and it must give the same result whatever
 * LC_NUMERIC the process has set. ParseWhole must read leading whole digits. Shown and the PrintTo
 * overloads keep failure messages readable for texts of hundreds of digits.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <ostream>
#include <string>

#include "case_names.h"
#include "numparse.h"

namespace {

// The value is compared exactly, so it must be the double nearest the text, or the bound that the
// range cases set.
struct RealCase {
  std::string text;
  double value;
};

// Long texts are shown by their length and ends.
std::string Shown(const std::string& text) {
  // Texts up to 40 characters are shown whole. Longer ones keep 16 characters at each end, so "1"
  // with 400 zeros and "e-1" shows its leading digits, its exponent and "(404 characters)".
  if (text.size() <= 40) return '"' + text + '"';
  return '"' + text.substr(0, 16) + "..." + text.substr(text.size() - 16) + "\" (" + std::to_string(text.size()) +
         " characters)";
}

// gtest finds this overload by argument-dependent lookup and uses it for failing parameters, which
// it would otherwise print as raw bytes.
void PrintTo(const RealCase& c, std::ostream* os) { *os << Shown(c.text) << " -> " << c.value; }

// Exact comparison; the sign of a zero counts too.
void ExpectSameDouble(double actual, double expected, const std::string& text) {
  EXPECT_EQ(actual, expected) << Shown(text);
  // EXPECT_EQ holds -0.0 equal to 0.0, so the sign bit is compared separately; this is what tells
  // "-0" and "-1e-999" apart from positive zero.
  EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << Shown(text);
}

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, ReadsTheLeadingNumber) {
  ExpectSameDouble(soil::ParseReal(GetParam().text), GetParam().value, GetParam().text);
}

// The field convention: a number as far as the text forms one, the rest
// ignored, and text that begins with no number counts as 0.
INSTANTIATE_TEST_SUITE_P(Grammar, ParseRealTest,
                         ::testing::Values(RealCase{"0.25", 0.25}, RealCase{"       0.250", 0.25},
                                           RealCase{"-0.1", -0.1}, RealCase{"+2.5", 2.5}, RealCase{"5.", 5.0},
                                           RealCase{".5", 0.5}, RealCase{"1e3", 1000.0}, RealCase{"1E-2", 0.01},
                                           RealCase{"2.5e", 2.5}, RealCase{"2.5e+", 2.5}, RealCase{"2.5e-x", 2.5},
                                           RealCase{"3abc", 3.0}, RealCase{"0,5", 0.0}, RealCase{"0x10", 0.0},
                                           RealCase{"1.5.3", 1.5}, RealCase{"1e2e3", 100.0}, RealCase{"\t 7", 7.0},
                                           RealCase{"0.2346", 0.2346}, RealCase{"250", 250.0},
                                           RealCase{"0.0005", 0.0005}, RealCase{"-0", -0.0}, RealCase{"-0.0e5", -0.0}),
                         [](const auto& info) { return case_names::Name("text", info.param.text); });

// Signs without digits, a lone full stop and an exponent without a mantissa give 0. So do
// infinity, NaN and hexadecimal forms, even though strtod accepts them.
INSTANTIATE_TEST_SUITE_P(NoNumber, ParseRealTest,
                         ::testing::Values(RealCase{"abc", 0.0}, RealCase{"", 0.0}, RealCase{" ", 0.0},
                                           RealCase{".", 0.0}, RealCase{"-", 0.0}, RealCase{"+.", 0.0},
                                           RealCase{"e5", 0.0}, RealCase{".e5", 0.0}, RealCase{"- 5", 0.0},
                                           RealCase{"--5", 0.0}, RealCase{"+-5", 0.0}, RealCase{"inf", 0.0},
                                           RealCase{"-inf", 0.0}, RealCase{"nan", 0.0}, RealCase{"infinity", 0.0},
                                           RealCase{"0x1p3", 0.0}, RealCase{",5", 0.0}),
                         [](const auto& info) { return case_names::Name("text", info.param.text); });

// A run of n zeros builds texts whose significant digit lies far from the decimal point.
std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

// Magnitudes at and beyond the range of doubles. The decimal exponent of the
// first significant digit decides between the largest double and zero, not
// the sign of the written exponent: "0.(399 zeros)1e5" is 1e-395 and
// "1(400 zeros)e-1" is 1e399. Expected values are the correctly rounded
// decimal literals of the same magnitudes.
INSTANTIATE_TEST_SUITE_P(
    Range, ParseRealTest,
    ::testing::Values(RealCase{"0." + Zeros(399) + "1e5", 0.0}, RealCase{"-0." + Zeros(399) + "1e5", -0.0},
                      RealCase{"1" + Zeros(400) + "e-1", DBL_MAX}, RealCase{"-1" + Zeros(400) + "e-1", -DBL_MAX},
                      RealCase{"0." + Zeros(399) + "1e380", 1e-20}, RealCase{"0." + Zeros(399) + "1e700", 1e300},
                      RealCase{"0." + Zeros(399) + "1e800", DBL_MAX}, RealCase{"0." + Zeros(399) + "1e-5", 0.0},
                      RealCase{"1" + Zeros(400) + "e-92", 1e308}, RealCase{"1" + Zeros(400) + "e-93", 1e307},
                      RealCase{"1" + Zeros(400) + "e-400", 1.0}, RealCase{"1" + Zeros(400) + "e-800", 0.0},
                      RealCase{"1" + Zeros(308) + "e-1", 1e307}, RealCase{"0." + Zeros(100) + "1e101", 1.0},
                      RealCase{Zeros(500) + "1e-3", 0.001}, RealCase{"0." + Zeros(399) + "e99999", 0.0},
                      RealCase{"1e999", DBL_MAX}, RealCase{"-1e999", -DBL_MAX}, RealCase{"1e-999", 0.0},
                      RealCase{"-1e-999", -0.0}, RealCase{"0e999", 0.0}, RealCase{"1e" + std::string(30, '9'), DBL_MAX},
                      RealCase{"1e-" + std::string(30, '9'), 0.0}, RealCase{"1e" + Zeros(40) + "2", 100.0},
                      RealCase{"1" + Zeros(400) + "e-00000", DBL_MAX}, RealCase{"0." + Zeros(399) + "1e+00000", 0.0},
                      RealCase{"1.7976931348623157e308", DBL_MAX}, RealCase{"1.7976931348623159e308", DBL_MAX},
                      RealCase{"4.9e-324", 4.9e-324}, RealCase{"2.5e-324", 4.9e-324}, RealCase{"2e-324", 0.0},
                      RealCase{"2.2250738585072014e-308", DBL_MIN}),
    [](const auto& info) { return case_names::Name("text", info.param.text); });

TEST(ParseReal, ResultIsFiniteForLongRunsOfDigits) {
  // Digit strings of every length up to well past the range of doubles, with
  // and without a cancelling exponent.
  for (int n = 1; n <= 700; n += 7) {
    // n goes 1, 8, 15 and so on up to 694, so the plain runs pass DBL_MAX from 309 digits on and
    // must clamp rather than become infinite.
    const std::string digits(static_cast<size_t>(n), '9');
    // The four forms are n nines, the fraction 0.99..., the nines scaled by e-n to close to 1, and
    // 0.9 written as a 9 after n zeros with the exponent moving it back.
    for (const std::string& text :
         {digits, "0." + digits, digits + "e-" + std::to_string(n), "0." + Zeros(n) + "9e" + std::to_string(n)}) {
      const double v = soil::ParseReal(text);
      ASSERT_TRUE(std::isfinite(v)) << Shown(text);
      // Requiring a positive value means a long fraction that lost its digits and came out as 0
      // fails too.
      ASSERT_GT(v, 0.0) << Shown(text);
    }
  }
}

TEST(ParseReal, IgnoresTheProcessLocale) {
  // The returned name is copied because a later setlocale call may overwrite it.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  // Without a comma-decimal locale nothing can be shown, so the test is skipped rather than
  // failed.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale";
  const double point = soil::ParseReal("0.25");
  const double comma = soil::ParseReal("0,25");
  // The locale is restored before any check so that a failure cannot leave later tests running in
  // it.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(point, 0.25);
  // The comma still ends the number after its 0, even though the locale makes the comma the
  // decimal separator.
  EXPECT_EQ(comma, 0.0);
}

struct WholeCase {
  std::string text;
  int value;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << Shown(c.text) << " -> " << c.value; }

// One past each int bound clamps just as twenty digits do. The 400 leading zeros before 42 must
// not count toward overflow.
class ParseWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeTest, ReadsTheLeadingDigits) {
  EXPECT_EQ(soil::ParseWhole(GetParam().text), GetParam().value) << Shown(GetParam().text);
}

// A full stop or an exponent ends the number ("2.9" is 2, "1e3" is 1); no
// digits give 0; the range of int bounds the result.
INSTANTIATE_TEST_SUITE_P(Cases, ParseWholeTest,
                         ::testing::Values(WholeCase{"2.9", 2}, WholeCase{"1e3", 1}, WholeCase{"5000", 5000},
                                           WholeCase{"0", 0}, WholeCase{"  -12x", -12}, WholeCase{"+7", 7},
                                           WholeCase{"x", 0}, WholeCase{"", 0}, WholeCase{"    50.000", 50},
                                           WholeCase{".5", 0}, WholeCase{"- 5", 0}, WholeCase{"--5", 0},
                                           WholeCase{"0x10", 0}, WholeCase{Zeros(400) + "42", 42},
                                           WholeCase{"2147483647", INT_MAX}, WholeCase{"2147483648", INT_MAX},
                                           WholeCase{"-2147483648", INT_MIN}, WholeCase{"-2147483649", INT_MIN},
                                           WholeCase{"99999999999999999999", INT_MAX},
                                           WholeCase{"-99999999999999999999", INT_MIN}),
                         [](const auto& info) { return case_names::Name("text", info.param.text); });

}  // namespace
