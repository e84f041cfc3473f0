// The field's J0 sums over vector lanes against the single-radius loop of
// soil::BesselJ0 they replace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "bessel.h"
#include "j0_sums.h"
#include "surface_field.h"

namespace {

using namespace fennic;

std::string Figure(double v) {
  std::ostringstream out;
  out.precision(3);
  out << v;
  return out.str();
}

// Arguments across both forms of J0: zero, the small-argument polynomial, both
// sides of the switch at 3, the phases of the default field (up to about
// 1700), of kappa 1000 (1.7e6) and of the largest subtracted kappa (3.8e7),
// and beyond the lanes' exact reduction (the scalar J0 there).
std::vector<double> Arguments() {
  std::vector<double> a = {0.0,
                           1e-300,
                           1e-8,
                           0.5,
                           1.0,
                           2.404825557695773,
                           2.9999999999999996,
                           3.0,
                           3.0000000000000004,
                           3.5,
                           5.520078110286311,
                           7.0,
                           1e2,
                           1700.0,
                           1.7e6,
                           3.8e7,
                           9.9e7,
                           1.0e8,
                           1.0000001e8,
                           4.0e8,
                           1.0e12};
  for (double t = 0.013; t < 4.0e7; t *= 1.0137) a.push_back(t);
  // Near the multiples of pi/2, where the cosine's reduction leaves little.
  for (int k = 1; k < 400000; k += 997) {
    const double z = k * 1.5707963267948966;
    a.push_back(std::nextafter(z, 0.0));
    a.push_back(z);
  }
  return a;
}

// Every lane path (two, four and eight radii per instruction, each where the
// processor has it) gives J0 of each argument within a few units in the last
// place of soil::BesselJ0: one node x = 1 of weight 1 leaves J0(a) itself.
TEST(FieldLanes, JZeroOfEveryPathAgreesWithTheScalarForm) {
  const std::vector<double> a = Arguments();
  const double x = 1.0, rsx = 1.0, one = 1.0, zero = 0.0;
  for (int lanes : {2, 4, 8}) {
    std::vector<double> sr(a.size()), si(a.size(), 1.0);
    detail::J0SumsWithLanes(lanes, &x, &rsx, &one, &zero, 1, a.data(), a.size(), sr.data(), si.data());
    double worst = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) {
      const double expected = soil::BesselJ0(a[k]);
      ASSERT_NEAR(sr[k], expected, 4e-16) << "lanes " << lanes << " a = " << a[k];
      EXPECT_EQ(si[k], 0.0);
      if (a[k] < 3.0 || a[k] > 1.0e8 + 1.0) {
        EXPECT_EQ(sr[k], expected) << "lanes " << lanes << " a = " << a[k];
      }
      worst = std::fmax(worst, std::fabs(sr[k] - expected));
    }
    RecordProperty("worst" + std::to_string(lanes), Figure(worst));
  }
}

// The sums over many nodes, radii in any count (the last group of lanes
// partly filled), each in the order of the nodes.
TEST(FieldLanes, SumsOverTheNodesForAnyCountOfRadii) {
  std::vector<double> x, rsx, re, im;
  for (int i = 0; i <= 400; ++i) {
    x.push_back(0.025 * i);
    rsx.push_back(1.0 / std::sqrt(x.back()));
    re.push_back(std::cos(0.1 * i) / (1 + i));
    im.push_back(std::sin(0.3 * i) / (1 + i));
  }
  for (std::size_t count : {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{13}}) {
    std::vector<double> a;
    for (std::size_t k = 0; k < count; ++k) a.push_back(37.0 * k);
    for (int lanes : {2, 4, 8}) {
      std::vector<double> sr(count), si(count);
      detail::J0SumsWithLanes(lanes, x.data(), rsx.data(), re.data(), im.data(), x.size(), a.data(), count, sr.data(),
                              si.data());
      for (std::size_t k = 0; k < count; ++k) {
        double er = 0.0, ei = 0.0;
        for (std::size_t i = 0; i < x.size(); ++i) {
          const double j0 = soil::BesselJ0(a[k] * x[i]);
          er += j0 * re[i];
          ei += j0 * im[i];
        }
        EXPECT_NEAR(sr[k], er, 1e-14) << "count " << count << " lanes " << lanes << " k " << k;
        EXPECT_NEAR(si[k], ei, 1e-14) << "count " << count << " lanes " << lanes << " k " << k;
      }
    }
  }
}

// Every count of radii from 1 to 17 on every lane width: a last group of
// lanes partly filled reads no radius past the count (each count in a vector
// of its own, so that the sanitizers see a read past it) and writes no sum
// past it (the entries beyond keep their marks); the radii through the
// field's quadrature give the single-radius values.
TEST(FieldLanes, PartlyFilledLastGroupStaysWithinTheRadii) {
  const SubtractedQuadrature q(0.0, 0.01, 1.0, 100, false, kMeshRadiusMax);
  std::vector<double> x, rsx, re, im;
  for (int i = 1; i <= 60; ++i) {
    x.push_back(0.05 * i);
    rsx.push_back(1.0 / std::sqrt(x.back()));
    re.push_back(1.0 / i);
    im.push_back(-0.5 / i);
  }
  const double mark = -12345.0;
  for (std::size_t count = 1; count <= 17; ++count) {
    std::vector<double> a(count);
    std::vector<double> radii(count);
    for (std::size_t k = 0; k < count; ++k) {
      radii[k] = 0.7 * double(k);
      a[k] = 3.1 * double(k) + 0.4;
    }
    for (int lanes : {2, 4, 8}) {
      std::vector<double> sr(count + 8, mark), si(count + 8, mark);
      detail::J0SumsWithLanes(lanes, x.data(), rsx.data(), re.data(), im.data(), x.size(), a.data(), count, sr.data(),
                              si.data());
      for (std::size_t k = 0; k < count; ++k) {
        double er = 0.0, ei = 0.0;
        for (std::size_t i = 0; i < x.size(); ++i) {
          er += soil::BesselJ0(a[k] * x[i]) * re[i];
          ei += soil::BesselJ0(a[k] * x[i]) * im[i];
        }
        EXPECT_NEAR(sr[k], er, 1e-14) << "count " << count << " lanes " << lanes << " k " << k;
        EXPECT_NEAR(si[k], ei, 1e-14) << "count " << count << " lanes " << lanes << " k " << k;
      }
      for (std::size_t k = count; k < count + 8; ++k) {
        EXPECT_EQ(sr[k], mark) << "count " << count << " lanes " << lanes << " k " << k;
        EXPECT_EQ(si[k], mark) << "count " << count << " lanes " << lanes << " k " << k;
      }
    }
    std::vector<soil::Complex> out(count + 8, soil::Complex{mark, mark});
    q.Displacements(radii.data(), count, out.data());
    for (std::size_t k = 0; k < count; ++k) {
      const soil::Complex want = q.ScalarDisplacement(radii[k]);
      EXPECT_NEAR(out[k].re, want.re, 1e-12) << "count " << count << " k " << k;
      EXPECT_NEAR(out[k].im, want.im, 1e-12) << "count " << count << " k " << k;
    }
    for (std::size_t k = count; k < count + 8; ++k) EXPECT_EQ(out[k].re, mark) << "count " << count;
  }
}

// The field on the mesh, as the window computes it, within 1e-12 of the
// single-radius loop of soil::BesselJ0 at every node of the octant: both
// plates at the defaults and at kappa 1000.
TEST(FieldLanes, FieldKeepsTheScalarValues) {
  struct Case {
    double kappa;
    bool stiff;
  };
  for (const Case c : {Case{1.0, false}, Case{1.0, true}, Case{1000.0, false}, Case{1000.0, true}}) {
    PlateParameters p;
    p.kappa = c.kappa;
    p.stiff = c.stiff;
    const DisplacementField field(p);
    const SubtractedQuadrature scalar(p.nu, p.zeta, p.kappa, p.intervalCount, p.stiff, kMeshRadiusMax);
    const int g = p.gridLines, b = g / 2;
    double worst = 0.0;
    for (int j = b; j <= g; ++j) {
      for (int k = b; k <= j; ++k) {
        const double x = kHalfExtent * (j - b) / b, y = kHalfExtent * (k - b) / b;
        const soil::Complex expected = scalar.ScalarDisplacement(std::sqrt(x * x + y * y));
        const soil::Complex w = field.At(j, k);
        ASSERT_NEAR(w.re, expected.re, 1e-12)
            << "kappa " << c.kappa << " stiff " << c.stiff << " node " << j << ", " << k;
        ASSERT_NEAR(w.im, expected.im, 1e-12)
            << "kappa " << c.kappa << " stiff " << c.stiff << " node " << j << ", " << k;
        worst = std::fmax(worst, std::fmax(std::fabs(w.re - expected.re), std::fabs(w.im - expected.im)));
      }
    }
    RecordProperty("worst_kappa" + std::to_string(int(c.kappa)) + (c.stiff ? "_stiff" : "_flexible"), Figure(worst));
  }
}

}  // namespace
