#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

#include "c_format.h"

namespace {

// Outputs of every length round the formatter's first buffer (127 characters
// and its terminator fit; 128 and more take the second pass): the whole text,
// no character lost or added, no terminator inside the string.
TEST(CFormat, OutputsAroundTheFirstBufferAreWhole) {
  for (const int n : {1, 126, 127, 128, 129, 130, 255, 256, 257, 1000, 100000}) {
    // A name of n characters, each one telling its position.
    std::string name(std::size_t(n), ' ');
    for (int i = 0; i < n; ++i) name[std::size_t(i)] = char('a' + i % 26);
    EXPECT_EQ(soil::CFormat("%s", name.c_str()), name) << n;
    // The same length made by a field width, the last characters a number.
    const std::string padded = soil::CFormat("%*.3f", n, -1.25);
    ASSERT_EQ(padded.size(), std::size_t(std::max(n, 6))) << n;
    EXPECT_EQ(padded, std::string(std::size_t(std::max(n - 6, 0)), ' ') + "-1.250") << n;
  }
}

TEST(CFormat, ExactStringsAt127To129Characters) {
  const std::string a120(120, 'x');
  const char* p = a120.c_str();
  const struct {
    std::string out, expected;
    std::size_t size;
  } cases[] = {
      {soil::CFormat("%s%7.2f", p, 3.14159), a120 + "   3.14", 127},
      {soil::CFormat("%s%8.2f", p, 3.14159), a120 + "    3.14", 128},
      {soil::CFormat("%s%9.2f", p, 3.14159), a120 + "     3.14", 129},
      {soil::CFormat("%s%6d|", p, -42), a120 + "   -42|", 127},
      {soil::CFormat("%s%7d|", p, 42), a120 + "     42|", 128},
      {soil::CFormat("%s%.3e", p, 2.5e10), a120 + "2.500e+10", 129},
      {soil::CFormat("%s%.4e", p, 2.5e10), a120 + "2.5000e+10", 130},
      {soil::CFormat("%s%s%s", p, p, p), a120 + a120 + a120, 360},
      {soil::CFormat("%s", ""), "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.out, c.expected) << c.size;
    EXPECT_EQ(c.out.size(), c.size);
  }
}

// A long output under a comma-decimal process locale keeps the full stop,
// like a short one.
TEST(CFormat, LongOutputUnderACommaLocaleKeepsTheFullStop) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale";
  const std::string a125(125, 'y');
  EXPECT_EQ(soil::CFormat("%s%.1f", a125.c_str(), 0.5), a125 + "0.5");   // 128
  EXPECT_EQ(soil::CFormat("%s%.2f", a125.c_str(), 0.5), a125 + "0.50");  // 129
  EXPECT_EQ(soil::CFormat("%s%12.3f", a125.c_str(), 1234.5), a125 + "    1234.500");
  EXPECT_EQ(soil::CFormat("%.1f", 0.5), "0.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
