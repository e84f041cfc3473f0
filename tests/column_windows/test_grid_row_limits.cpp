// The far ends of two parameter rows, typed into the windows: a huge solid
// density in the analytic column and a tortuosity up to the largest double
// in the numerical one give the curve or record of the row's limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <string>
#include <vector>

#include "UnitQuillarn.h"
#include "UnitVendrisk.h"
#include "column_test_support.h"

using coltest::Enter;

namespace {

template <class F>
F* Open(F*& global) {
  F* w = coltest::Create(global);
  w->DataGrid->SetFocus();
  return w;
}

}  // namespace

// Row 1 "Density of solids": from about 1e16 on the fluid share of the bulk
// density is below the rounding of one; every larger density shows the
// curve of an immovable skeleton, which 1e13 already gives to 1e-8; "1e999"
// stores the largest double and shows the same curve.
TEST(PoroRowLimits, VendriskHugeSolidDensityShowsTheLimitCurve) {
  TFormVendrisk* w = Open(FormVendrisk);
  Enter(w, 1, "1e13");
  ASSERT_TRUE(guitest::Script().messages.empty());
  const std::vector<double> base = w->pressureCurve;
  ASSERT_EQ(base.size(), 101u);
  for (const char* typed : {"1e18", "3.2e19", "1e20", "1e100", "1e300", "1e999"}) {
    Enter(w, 1, typed);
    EXPECT_TRUE(guitest::Script().messages.empty()) << typed;
    const double stored = std::string_view(typed) == "1e999" ? std::numeric_limits<double>::max() : std::stod(typed);
    EXPECT_EQ(w->params.rhoS, stored) << typed;
    ASSERT_TRUE(w->curveComputed) << typed;
    const std::vector<double>& curve = w->pressureCurve;
    ASSERT_EQ(curve.size(), 101u);
    for (std::size_t i = 0; i < curve.size(); ++i) EXPECT_NEAR(curve[i], base[i], 1e-8) << typed << " i " << i;
    EXPECT_NEAR(*std::min_element(curve.begin(), curve.end()), -0.0126, 5e-5) << typed;
    EXPECT_NEAR(*std::max_element(curve.begin(), curve.end()), 0.7830, 5e-5) << typed;
  }
  coltest::Destroy(FormVendrisk);
}

// Row 6 "Tortuosity": 1e999 stores the largest double, whose record is the
// one of 1e300 and 1e30, at the undrained 0.500 at T.
TEST(PoroRowLimits, QuillarnLargestTortuosityKeepsTheUndrainedRecord) {
  TFormQuillarn* w = Open(FormQuillarn);
  Enter(w, 6, "1e300");
  ASSERT_TRUE(guitest::Script().messages.empty());
  const std::vector<double> base = w->run.record;
  ASSERT_EQ(base.size(), 4001u);
  for (const char* typed : {"1e30", "1e999"}) {
    Enter(w, 6, typed);
    EXPECT_TRUE(guitest::Script().messages.empty()) << typed;
    ASSERT_TRUE(w->curveComputed) << typed;
    const std::vector<double>& record = w->run.record;
    ASSERT_EQ(record.size(), base.size());
    for (std::size_t i = 0; i < record.size(); ++i) ASSERT_NEAR(record[i], base[i], 1e-12) << typed << " step " << i;
    const double atT = record[std::size_t(std::trunc(w->params.T / w->run.timeStep))];
    EXPECT_NEAR(atT, 0.500, 1e-3) << typed;
  }
  EXPECT_EQ(w->params.a, std::numeric_limits<double>::max());
  coltest::Destroy(FormVendrisk);
  FormQuillarn = nullptr;
}
