// The block length of the analytic column against the sensor and the time
// range: the switch-off of the previous block reaches the sensor with the
// second wave at -Tb/2 + x/c_2, and the block's own end lies at Tb/2. Where
// either falls inside the time range the figure names the least block length
// that keeps both out; the finite differences of the same column (a solution
// that has no earlier blocks) show that the curve is then not the step
// response, and that it is where the notice stays away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analytic_column.h"
#include "numerical_column.h"
#include "numparse.h"

namespace {

// The finite-difference record at time t, linear between steps.
double RecordAt(const quillarn::Run& run, double t) {
  const double s = t / run.timeStep;
  const auto j = static_cast<std::size_t>(s);
  const double f = s - static_cast<double>(j);
  return run.record[j] * (1.0 - f) + run.record[j + 1] * f;
}

// The least length a notice names, read back as the row would read it.
double NamedLength(const std::string& notice) {
  const std::string head = "Block length below ";
  EXPECT_EQ(notice.rfind(head, 0), 0u) << notice;
  return soil::ParseReal(std::string_view(notice).substr(head.size()));
}

}  // namespace

TEST(BlockLength, NoticeWhereTheBlockEndsReachTheTimeRange) {
  struct Case {
    const char* what;
    double x, a, T, Tb;
    const char* notice;  // empty: none
  };
  // c_2 = 1118.034 m/s for the default soil, 383.482 m/s with tortuosity 6.
  const Case cases[] = {
      {"defaults: Tb/2 = T, x/c_2 = 0.18 ms", 0.2, 0.0, 0.0005, 0.001, ""},
      {"sensor 0.55: x/c_2 = 0.49 ms", 0.55, 0.0, 0.0005, 0.001, ""},
      {"sensor 0.6: x/c_2 = 0.537 ms", 0.6, 0.0, 0.0005, 0.001, "Block length below 0.00108 s spoils the curve"},
      {"tortuosity 6: x/c_2 = 0.52 ms", 0.2, 6.0, 0.0005, 0.001, "Block length below 0.00105 s spoils the curve"},
      {"time range 1000 s", 0.2, 0.0, 1000.0, 0.001, "Block length below 2000 s spoils the curve"},
      {"block just under twice the range", 0.2, 0.0, 0.0005, 0.000999, "Block length below 0.001 s spoils the curve"},
      {"both: the sensor is the longer", 0.8, 0.0, 0.0006, 0.001, "Block length below 0.00144 s spoils the curve"},
      {"sensor at the top, short block", 0.0, 0.0, 0.0005, 0.0002, "Block length below 0.001 s spoils the curve"},
      {"long block", 0.6, 6.0, 0.0005, 0.004, ""},
      {"just under 1e6 s", 0.2, 0.0, 4.9e5, 0.001, "Block length below 980000 s spoils the curve"},
      {"1e6 s and more in exponent form", 0.2, 0.0, 5e5, 0.001, "Block length below 1.00e+06 s spoils the curve"},
      {"a range of 1e7 s", 0.2, 0.0, 1e7, 0.001, "Block length below 2.00e+07 s spoils the curve"},
      {"below 1e-6 s in exponent form", 0.0, 0.0, 1.234e-7, 1e-8, "Block length below 2.47e-07 s spoils the curve"},
  };
  for (const Case& c : cases) {
    vendrisk::Params p;
    p.x = c.x;
    p.a = c.a;
    p.T = c.T;
    p.Tb = c.Tb;
    EXPECT_EQ(vendrisk::BlockLengthNotice(p), c.notice) << c.what;
    EXPECT_EQ(vendrisk::LeastBlockLength(p).has_value(), *c.notice != '\0') << c.what;
  }
}

// The named length is the least one rounded up: typed as the block length it
// clears the notice, and a block a little shorter than the exact bound
// 2 max(x/c_2, T) keeps it. Three significant digits, plain decimals.
TEST(BlockLength, NamedLengthClearsTheNotice) {
  const double sensors[] = {0.0, 0.05, 0.3, 0.6, 0.777, 1.2, 3.9};
  const double tortuosities[] = {0.0, 1.0, 6.0, 40.0};
  const double ranges[] = {1e-5, 0.0005, 0.0013, 0.25, 1000.0};
  for (double x : sensors)
    for (double a : tortuosities)
      for (double T : ranges) {
        vendrisk::Params p;
        p.x = x;
        p.a = a;
        p.T = T;
        p.Tb = 1e-6;
        const double c2 = *vendrisk::Constants(p).c2;
        const double bound = 2.0 * std::max(x / c2, T);
        ASSERT_EQ(vendrisk::LeastBlockLength(p), bound) << x << " " << a << " " << T;
        const std::string notice = vendrisk::BlockLengthNotice(p);
        const double named = NamedLength(notice);
        EXPECT_GE(named, bound) << notice;
        EXPECT_LT(named, bound * 1.01) << notice;
        const std::string number = notice.substr(19, notice.find(" s spoils") - 19);
        EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << notice;
        EXPECT_LE(number.size() - number.find_first_not_of("0."), 4u) << notice;  // 3 digits or 1000+
        p.Tb = named;
        EXPECT_EQ(vendrisk::BlockLengthNotice(p), "") << notice;
        p.Tb = bound * (1.0 - 1e-12);
        EXPECT_EQ(vendrisk::BlockLengthNotice(p), notice) << x << " " << a << " " << T;
      }
}

// Without a real second wave (alpha below n with a stiff fluid) only the time
// range counts.
TEST(BlockLength, WithoutASecondWaveOnlyTheTimeRangeCounts) {
  vendrisk::Params p;
  p.alpha = 0.1;
  p.cf = 0.00001;
  p.x = 3.0;
  ASSERT_FALSE(vendrisk::Constants(p).c2.has_value());
  EXPECT_EQ(vendrisk::BlockLengthNotice(p), "");
  p.Tb = 0.0009;
  EXPECT_EQ(vendrisk::BlockLengthNotice(p), "Block length below 0.001 s spoils the curve");
}

// The criterion against the finite differences, which carry no earlier
// blocks: at the default block length, where the notice stays away the
// series and the run agree at T within 0.06 (what is left is the slow,
// diffusive tail of the earlier blocks, which a longer block makes smaller
// still); where it shows they differ by more than 0.15; and with the named
// block length the notice is gone and they agree within 0.06 again.
TEST(BlockLength, NoticeSeparatesCurvesThatDisagreeWithTheFiniteDifferences) {
  const double sensors[] = {0.2, 0.4, 0.6};
  const double tortuosities[] = {0.0, 2.0, 6.0};
  int shown = 0;
  for (double a : tortuosities)
    for (double x : sensors) {
      vendrisk::Params v;
      v.x = x;
      v.a = a;
      quillarn::Params q;
      q.x = x;
      q.a = a;
      const double fd = RecordAt(quillarn::RunColumn(q), q.T);
      const double series = vendrisk::PressureCurve(v)[100];
      const std::string notice = vendrisk::BlockLengthNotice(v);
      if (notice.empty()) {
        EXPECT_NEAR(series, fd, 0.06) << "x " << x << " a " << a;
        continue;
      }
      ++shown;
      EXPECT_GT(std::fabs(series - fd), 0.15) << "x " << x << " a " << a;
      v.Tb = NamedLength(notice);
      EXPECT_EQ(vendrisk::BlockLengthNotice(v), "");
      EXPECT_NEAR(vendrisk::PressureCurve(v)[100], fd, 0.06) << "x " << x << " a " << a << " Tb " << v.Tb;
    }
  EXPECT_EQ(shown, 6);
}
