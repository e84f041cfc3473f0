// The rule that turns a field's text into a parameter, shared by the fields
// and by the figures that re-read the texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "case_names.h"
#include "moving_load.h"
#include "parameters.h"

namespace {

using dromvel::Field;

// One field, the text typed into it, and the value FieldValue must return for it; the test
// compares with EXPECT_EQ, so each value must match exactly.
struct TextCase {
  Field field;
  std::string text;
  double value;
};

class FieldRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldRule, ParsedAndClamped) {
  const TextCase& c = GetParam();
  // The text is streamed on failure, so a failing case shows which input it came from.
  EXPECT_EQ(dromvel::FieldValue(c.field, c.text), c.value) << c.text;
}

// Reading stops at the first character that is not part of a number, so "  0.3abc" gives 0.3. An
// overflowing "1e400" takes the field's upper bound: 0.499999 for nu, 1e6 for zeta and v/c,
// DBL_MAX for xl and zl, 50 for factor. Letters, "nan" and "inf" take the lower bound: 0 for nu,
// 1e-6 for zeta, v/c and zl, 0.01 for factor. For xl, which has no finite bound, "nan" gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, FieldRule,
                         ::testing::Values(TextCase{Field::Nu, "0.5", 0.499999}, TextCase{Field::Nu, "-0.2", 0.0},
                                           TextCase{Field::Nu, "1e400", 0.499999}, TextCase{Field::Nu, "nan", 0.0},
                                           TextCase{Field::Nu, "  0.3abc", 0.3}, TextCase{Field::Zeta, "letters", 1e-6},
                                           TextCase{Field::Zeta, "0", 1e-6}, TextCase{Field::Zeta, "1e400", 1e6},
                                           TextCase{Field::Zeta, "2e6", 1e6}, TextCase{Field::Zeta, "inf", 1e-6},
                                           TextCase{Field::Zeta, "0.01", 0.01}, TextCase{Field::Vc, "0", 1e-6},
                                           TextCase{Field::Vc, "1e400", 1e6}, TextCase{Field::Vc, "-inf", 1e-6},
                                           TextCase{Field::Vc, "2", 2.0}, TextCase{Field::Vc, "1e6", 1e6},
                                           TextCase{Field::Xl, "-0.35", -0.35}, TextCase{Field::Xl, "1e400", DBL_MAX},
                                           TextCase{Field::Xl, "-1e400", -DBL_MAX}, TextCase{Field::Xl, "nan", 0.0},
                                           TextCase{Field::Zl, "0", 1e-6}, TextCase{Field::Zl, "-3", 1e-6},
                                           TextCase{Field::Zl, "1e400", DBL_MAX}, TextCase{Field::Zl, "inf", 1e-6},
                                           TextCase{Field::Factor, "100", 50.0}, TextCase{Field::Factor, "0", 0.01},
                                           TextCase{Field::Factor, "1e400", 50.0}, TextCase{Field::Factor, "nan", 0.01},
                                           TextCase{Field::Factor, "3", 3.0}),
                         ([](const auto& info) {
                           // The array is indexed by the field's integer value, so its order must
                           // follow the order of the Field enumerators.
                           static const char* const kFields[] = {"nu", "zeta", "vc", "xl", "zl", "factor"};
                           return case_names::Name(kFields[static_cast<int>(info.param.field)], info.param.text);
                         }));

// Nu, zeta and xl are written with "%15.6f", so 1e-6 shows as "0.000001" padded to 15 characters;
// factor is written with "%9.2f".
TEST(FieldRule, WrittenBackWithTheFieldsFormat) {
  EXPECT_EQ(dromvel::FieldText(Field::Nu, 0.0), "       0.000000");
  EXPECT_EQ(dromvel::FieldText(Field::Zeta, 1e-6), "       0.000001");
  EXPECT_EQ(dromvel::FieldText(Field::Factor, 1.0), "     1.00");
  EXPECT_STREQ(dromvel::FieldFormat(Field::Factor), "%9.2f");
  EXPECT_STREQ(dromvel::FieldFormat(Field::Xl), "%15.6f");
}

// A figure re-reads nu, zeta and v/c from uncommitted texts: they are
// clamped as the fields would, so every value of the figure is finite, and
// the other parameters stay.
struct ReReadCase {
  std::string nu, zeta, vc;
  double eNu, eZeta, eVc;
};

class FigureReRead : public ::testing::TestWithParam<ReReadCase> {};

TEST_P(FigureReRead, ClampedAndFinite) {
  const ReReadCase& c = GetParam();
  // Only xl and factor are set here; ReRead must carry them over unchanged while it replaces nu,
  // zeta and v/c.
  dromvel::Parameters held;
  held.xl = -0.2;
  held.factor = 3;
  const dromvel::Parameters p = dromvel::ReRead(held, c.nu, c.zeta, c.vc);
  EXPECT_EQ(p.nu, c.eNu);
  EXPECT_EQ(p.zeta, c.eZeta);
  EXPECT_EQ(p.vc, c.eVc);
  EXPECT_EQ(p.xl, -0.2);
  EXPECT_EQ(p.factor, 3);
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  // The loop takes 501 abscissae across [-0.1, 0.1] in steps of 0.0004, with x = 0 replaced by
  // 1e-6 as in the figures.
  for (int j = -250; j <= 250; ++j) {
    const double x = j == 0 ? 1e-6 : j * 0.1 / 250;
    for (double z : {0.0, 0.005, 0.1}) {
      ASSERT_TRUE(std::isfinite(load.W(x, z))) << x << " " << z;
      // Szz is checked only below the surface, at z > 0.
      if (z > 0) {
        ASSERT_TRUE(std::isfinite(load.Szz(x, z))) << x << " " << z;
      }
    }
  }
}

// Each case clamps at least one text: v/c "0" becomes 1e-6, nu "1" becomes 0.499999, zeta "0"
// becomes 1e-6, and an unreadable nu becomes 0 while "1e400" becomes 1e6.
INSTANTIATE_TEST_SUITE_P(Texts, FigureReRead,
                         ::testing::Values(ReReadCase{"0", "0.01", "0", 0.0, 0.01, 1e-6},
                                           ReReadCase{"1", "0.01", "2", 0.499999, 0.01, 2.0},
                                           ReReadCase{"0", "0", "2", 0.0, 1e-6, 2.0},
                                           ReReadCase{"x", "1e400", "1e400", 0.0, 1e6, 1e6}),
                         [](const auto& info) {
                           return case_names::Name("nu", info.param.nu, "zeta", info.param.zeta, "vc", info.param.vc);
                         });

// zeta "0" read as 1e-6, not as 0: the point ahead of the supersonic load
// stays at rest.
TEST(FigureReRead, ZeroDampingTextGivesTheTrueRoot) {
  // The held parameters are the defaults, and v/c 2 is read from its text; the displacement at x
  // 0.1, z 0.001 must be within 1e-5 of zero.
  const dromvel::Parameters p = dromvel::ReRead({}, "0", "0", "2");
  EXPECT_NEAR(dromvel::DisplacementW(p.nu, p.zeta, p.vc, 0.1, 0.001), 0.0, 1e-5);
}

}  // namespace
