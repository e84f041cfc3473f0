// The writers give the same text under a comma-decimal process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "c_format.h"
#include "line_outputs.h"
#include "strip_outputs.h"

namespace {

struct Outputs {
  std::string stripPicture, stripTable, linePicture, lineTable, format;
};

// The inputs are cleared and refilled on every call, so the C-locale run and the comma-locale run
// feed the writers identical data; every v value has a fractional part, where a decimal comma
// would show.
Outputs WriteAll() {
  static std::vector<double> x, v;
  x.clear();
  v.clear();
  for (int i = 0; i <= 1000; ++i) {
    x.push_back(i * 0.05);
    v.push_back(0.001 * i - 0.4321);
  }
  tavrel::StripOutputData s;
  s.component = tavrel::Component::Sxz;
  s.nu = 0.25;
  s.za = 1.5;
  s.tmax = 40.5;
  s.time = 40.5;
  s.showApprox = true;
  s.xValues = x;
  s.exactValues = v;
  s.approxValues = v;
  s.finalApprox = v;
  kestrun::LineOutputData l;
  l.component = kestrun::Component::T;
  l.nu = 0.25;
  l.xmax = 2.5;
  l.tau = 40.15;
  l.dtau = 0.1;
  l.showApprox = true;
  l.xValues = x;
  l.exactValues = v;
  l.approxValues = v;
  return {tavrel::StripPictex(s, "/tmp/f.tex"), tavrel::StripTable(s, true), kestrun::LinePictex(l, "/tmp/f.tex"),
          kestrun::LineTable(l), soil::CFormat("%g %6.1f", 0.5, 2.25)};
}

class CommaLocale : public ::testing::Test {
 protected:
  // Keeps a copy of the current locale's name, because the string setlocale returns may be
  // overwritten by later calls, then takes the first comma-decimal locale that exists; with none
  // installed the test is skipped.
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"})
      if (std::setlocale(LC_ALL, name)) return;
    GTEST_SKIP() << "no comma-decimal locale installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }
  std::string saved_;
};

TEST_F(CommaLocale, WritersKeepFullStops) {
  // The reference texts are written under the C locale; %6.1f of 2.25 is the tie rounded to even
  // and padded to six columns, "   2.2".
  std::setlocale(LC_ALL, "C");
  const Outputs c = WriteAll();
  ASSERT_EQ(c.format, "0.5    2.2");
  ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE.utf8") ||
              std::setlocale(LC_ALL, "de_DE") || std::setlocale(LC_ALL, "fr_FR.UTF-8") ||
              std::setlocale(LC_ALL, "nl_NL.UTF-8"));
  // Proves the locale now in force writes 0,5, so equal texts show that the writers ignore it.
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  ASSERT_STREQ(probe, "0,5") << "the locale in force writes no decimal comma";
  const Outputs de = WriteAll();
  EXPECT_EQ(de.format, c.format);
  EXPECT_EQ(de.stripPicture, c.stripPicture);
  EXPECT_EQ(de.stripTable, c.stripTable);
  EXPECT_EQ(de.linePicture, c.linePicture);
  EXPECT_EQ(de.lineTable, c.lineTable);
  // The C-locale table writes nu with a full stop, so the equal texts cannot both be
  // comma-written.
  EXPECT_NE(c.stripTable.find("nu = 0.25\n"), std::string::npos);
  // The process locale is left as it was.
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  EXPECT_STREQ(probe, "0,5");
}

}  // namespace
