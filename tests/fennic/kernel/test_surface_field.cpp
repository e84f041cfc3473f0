#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <utility>
#include <vector>

#include "bessel.h"
#include "graded_reference.h"
#include "pi.h"
#include "rayleigh.h"
#include "surface_field.h"

namespace {

using namespace fennic;

PlateParameters Plate(double nu, double zeta, double kappa, bool stiff, int grid = 120, int n = 1000) {
  PlateParameters p;
  p.nu = nu;
  p.zeta = zeta;
  p.kappa = kappa;
  p.stiff = stiff;
  p.gridLines = grid;
  p.intervalCount = n;
  return p;
}

double Radius(int i, int j, int grid) {
  const int b = grid / 2;
  const double x = kHalfExtent * (i - b) / b, y = kHalfExtent * (j - b) / b;
  return std::sqrt(x * x + y * y);
}

// Converged values, agreed by three independent integration routes.
struct Reference {
  double nu, zeta, kappa, r;
  bool stiff;
  double re, im;
};
const Reference kConverged[] = {
    {0.0, 0.01, 1.0, 0.0, true, 0.471357, -0.550248},  {0.0, 0.01, 1.0, 1.0, true, 0.400607, -0.411919},
    {0.0, 0.01, 1.0, 2.0, true, -0.173709, -0.115313}, {0.0, 0.01, 1.0, 0.5, false, 0.628771, -0.539928},
    {0.0, 0.01, 1.0, 1.0, false, 0.252881, -0.431780}, {0.25, 0.05, 2.0, 0.0, false, 0.252323, -0.694123},
};

TEST(SurfaceDisplacement, MatchesConvergedValuesAtTheDefaultEffort) {
  for (const Reference& c : kConverged) {
    const soil::Complex w = SurfaceDisplacement(Plate(c.nu, c.zeta, c.kappa, c.stiff), c.r);
    EXPECT_NEAR(w.re, c.re, 1e-5) << "r " << c.r << " stiff " << c.stiff << " kappa " << c.kappa;
    EXPECT_NEAR(w.im, c.im, 1e-5) << "r " << c.r << " stiff " << c.stiff << " kappa " << c.kappa;
  }
}

// The plain segment rule at the defaults (nu 0, zeta 0.01, kappa 1, n 1000)
// to four digits: its far segments alias the integrand, so the stiff centre
// lies well off the converged 0.4714 - 0.5502i, and a change of its segments
// or panels moves these values.
TEST(SegmentRule, KeepsItsAliasedValuesAtTheDefaults) {
  struct Case {
    double r;
    bool stiff;
    double re, im;
  } cases[] = {{0.0, false, 0.7177, -0.5790},
               {2.0, false, -0.1953, -0.1179},
               {0.0, true, 0.8029, -0.5503},
               {2.0, true, -0.1850, -0.1153}};
  for (const Case& c : cases) {
    const soil::Complex w = SegmentRuleDisplacement(0.0, 0.01, 1.0, c.r, 1000, c.stiff);
    EXPECT_NEAR(w.re, c.re, 1.5e-4) << c.r << " " << c.stiff;
    EXPECT_NEAR(w.im, c.im, 1.5e-4) << c.r << " " << c.stiff;
  }
}

TEST(StaticDisplacement, ClosedFormValuesAndTheEdgeOfThePlate) {
  const double pi = soil::kPi;
  // Centre values: (2/pi) E(0) = 1 and pi/4; at the edge 2/pi (flexible).
  EXPECT_DOUBLE_EQ(StaticDisplacement(0.0, false), 1.0);
  EXPECT_DOUBLE_EQ(StaticDisplacement(0.0, true), pi / 4.0);
  EXPECT_DOUBLE_EQ(StaticDisplacement(1.0, false), 2.0 / pi);
  EXPECT_DOUBLE_EQ(StaticDisplacement(1.0, true), pi / 4.0);
  // The inner and outer branches meet at r = 1 (the flexible one with a
  // slope that grows like log|1 - r|).
  for (bool stiff : {false, true}) {
    const double inner = StaticDisplacement(1.0 - 1e-9, stiff);
    const double outer = StaticDisplacement(1.0 + 1e-9, stiff);
    EXPECT_NEAR(inner, StaticDisplacement(1.0, stiff), 1e-7) << stiff;
    EXPECT_NEAR(outer, StaticDisplacement(1.0, stiff), 1e-4) << stiff;
  }
  // Far away both tend to the point-load value 1/(2r).
  EXPECT_NEAR(StaticDisplacement(1e3, false), 0.5e-3, 1e-9);
  EXPECT_NEAR(StaticDisplacement(1e3, true), 0.5e-3, 1e-9);
}

// W0(r) = Int_0^inf J0(r t) J1(t)/t dt evaluated by brute force (Gauss-Legendre
// on unit panels up to t = 4000 with the library's Bessel functions; the tail
// beyond is below 1e-6).
TEST(StaticDisplacement, AgreesWithDirectIntegrationForTheFlexiblePlate) {
  const double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
  const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                        0.2369268850561891};
  for (double r : {0.3, 0.8, 1.5, 4.0}) {
    double sum = 0.0;
    for (int panel = 0; panel < 8000; ++panel) {
      const double mid = 0.25 + 0.5 * panel;
      for (int k = 0; k < 5; ++k) {
        const double t = mid + 0.25 * gx[k];
        sum += 0.25 * gw[k] * soil::BesselJ0(r * t) * soil::BesselJ1(t) / t;
      }
    }
    EXPECT_NEAR(StaticDisplacement(r, false), sum, 2e-5) << r;
  }
}

TEST(DisplacementField, LowFrequencyFieldIsTheStaticOne) {
  for (bool stiff : {false, true}) {
    for (double nu : {0.0, 0.25}) {
      const DisplacementField field(Plate(nu, 0.01, 1e-6, stiff));
      const int g = field.GridLines();
      for (int i = 0; i <= g; ++i) {
        for (int j = 0; j <= g; ++j) {
          const soil::Complex w = field.At(i, j);
          const double w0 = StaticDisplacement(Radius(i, j, g), stiff);
          ASSERT_NEAR(w.re, w0, 1e-5) << i << " " << j << " stiff " << stiff << " nu " << nu;
          ASSERT_NEAR(w.im, 0.0, 1e-5) << i << " " << j << " stiff " << stiff << " nu " << nu;
        }
      }
    }
  }
}

// A reference of its own: the subtracted integrand written directly with
// std::complex, Gauss-Legendre (10 points) on panels of 0.002 up to x = 2
// (the branch points and the Rayleigh pole lie there), 0.02 up to 10 and 0.1
// up to 300; the part beyond 300 is below 1e-8.
class ConvergedQuadrature {
 public:
  ConvergedQuadrature(double nu, double zeta, double kappa, bool stiff) : kappa_(kappa), stiff_(stiff) {
    using C = std::complex<double>;
    const auto& gx = fennic_test::kGaussX;
    const auto& gw = fennic_test::kGaussW;
    const C shear = 1.0 / C(1.0, 2.0 * zeta);
    const double eta2 = (1.0 - 2.0 * nu) / (2.0 * (1.0 - nu));
    const C c = C(1.0, 2.0 * zeta) * (1.0 - nu);
    auto add = [&](double lo, double hi, double width) {
      const int panels = static_cast<int>(std::lround((hi - lo) / width));
      const double h = (hi - lo) / panels;
      for (int p = 0; p < panels; ++p) {
        for (int k = 0; k < 10; ++k) {
          const double x = lo + h * (p + 0.5 + 0.5 * gx[k]);
          const C beta = std::sqrt(x * x - shear), alpha = std::sqrt(x * x - eta2 * shear);
          const C rayleigh = std::pow(x * x + beta * beta, 2) - 4.0 * x * x * alpha * beta;
          const double lf = stiff ? 0.5 * std::sin(kappa * x) : soil::BesselJ1(kappa * x);
          x_.push_back(x);
          f_.push_back(-0.5 * h * gw[k] * (alpha / rayleigh + c / x) * lf / c);
        }
      }
    };
    add(0.0, 2.0, 0.002);
    add(2.0, 10.0, 0.02);
    add(10.0, 300.0, 0.1);
  }
  std::complex<double> At(double r) const {
    std::complex<double> s = StaticDisplacement(r, stiff_);
    for (std::size_t i = 0; i < x_.size(); ++i) s += soil::BesselJ0(kappa_ * r * x_[i]) * f_[i];
    return s;
  }

 private:
  double kappa_;
  bool stiff_;
  std::vector<double> x_;
  std::vector<std::complex<double>> f_;
};

TEST(DisplacementField, OctantAgreesWithAConvergedQuadrature) {
  struct Case {
    double nu, zeta, kappa;
  } cases[] = {{0.0, 0.01, 1.0}, {0.25, 0.05, 2.0}};
  for (const Case& c : cases) {
    for (bool stiff : {false, true}) {
      const DisplacementField field(Plate(c.nu, c.zeta, c.kappa, stiff, 20));
      const ConvergedQuadrature reference(c.nu, c.zeta, c.kappa, stiff);
      for (int i = 10; i <= 20; ++i) {
        for (int j = 10; j <= i; ++j) {
          const std::complex<double> want = reference.At(Radius(i, j, 20));
          EXPECT_NEAR(field.At(i, j).re, want.real(), 1e-5)
              << i << " " << j << " stiff " << stiff << " kappa " << c.kappa;
          EXPECT_NEAR(field.At(i, j).im, want.imag(), 1e-5)
              << i << " " << j << " stiff " << stiff << " kappa " << c.kappa;
        }
      }
    }
  }
}

// With light damping the Rayleigh pole lies about zeta from the real axis:
// the displacement meets the graded reference at every effort, the smallest
// included.
TEST(SurfaceDisplacement, ResolvesTheRayleighPoleAtAnyEffort) {
  for (double zeta : {1e-3, 1e-5}) {
    for (bool stiff : {false, true}) {
      const fennic_test::GradedReference reference({0.0, zeta, 1.0, stiff}, 2.0);
      for (int n : {100, 1000, 10000}) {
        for (double r : {0.0, 1.0, 2.0}) {
          const std::complex<double> want = reference.At(r);
          const soil::Complex w = SurfaceDisplacement(Plate(0.0, zeta, 1.0, stiff, 4, n), r);
          EXPECT_NEAR(w.re, want.real(), 1e-5) << zeta << " " << stiff << " n " << n << " r " << r;
          EXPECT_NEAR(w.im, want.imag(), 1e-5) << zeta << " " << stiff << " n " << n << " r " << r;
        }
      }
    }
  }
}

// The default effort over the ranges of zeta (1e-6 .. 1000), nu (0 ..
// 0.4999) and kappa (1e-3 .. 1e3), both plates, against the graded reference
// at radii from the centre to the corner of the mesh (at the higher
// frequencies out to 2.4, where the reference's panels stay few). Light
// damping with the pole at the segment rule's panel width, just resolved
// (zeta 5e-3) and just graded (2e-3), is among them.
TEST(SurfaceDisplacement, AgreesWithAGradedReferenceOverTheRanges) {
  struct Case {
    double nu, zeta, kappa;
  } cases[] = {{0.0, 1e-6, 1.0},    {0.0, 1e-4, 1.0},      {0.0, 2e-4, 1.0},  {0.25, 1e-5, 1.0},
               {0.4999, 1e-6, 1.0}, {0.0, 5e-3, 1.0},      {0.3, 2e-3, 3.0},  {0.0, 1.0, 1.0},
               {0.4999, 1000, 1.0}, {0.4999, 1e-4, 1e-3},  {0.0, 1e-6, 1e-3}, {0.1, 1e-6, 10.0},
               {0.0, 1e-6, 100.0},  {0.4999, 1e-3, 100.0}, {0.25, 1e-6, 1e3}, {0.0, 1000, 1e3}};
  for (const Case& c : cases) {
    const std::vector<double> radii = c.kappa < 50 ? std::vector<double>{0.0, 0.2, 1.0, 2.4, 6.0, 12.0, kMeshRadiusMax}
                                                   : std::vector<double>{0.0, 0.2, 1.0, 2.4};
    for (bool stiff : {false, true}) {
      const fennic_test::GradedReference reference({c.nu, c.zeta, c.kappa, stiff}, radii.back());
      for (double r : radii) {
        const std::complex<double> want = reference.At(r);
        const soil::Complex w = SurfaceDisplacement(Plate(c.nu, c.zeta, c.kappa, stiff), r);
        EXPECT_NEAR(w.re, want.real(), 1e-5)
            << "nu " << c.nu << " zeta " << c.zeta << " kappa " << c.kappa << " stiff " << stiff << " r " << r;
        EXPECT_NEAR(w.im, want.imag(), 1e-5)
            << "nu " << c.nu << " zeta " << c.zeta << " kappa " << c.kappa << " stiff " << stiff << " r " << r;
      }
    }
  }
}

// The centre at high frequency, kappa 1e3 .. 1e6: the stiff plate against
// the reference whose oscillating tail runs on rays into the complex plane,
// relative to 1e-5; with zeta 0.01 the waves from the plate's edge die out
// before the centre from kappa about 6000 on, and the centre is the plane
// wave under the load, eta sqrt(1 + 2i zeta)/(2i kappa (1 - nu)), eta =
// cs/cp (twice that under the uniform load of the flexible plate). The
// field's own centre node takes the same value at every kappa. The flexible
// plate's values carry the handbook J1's own error, about 1e-8 absolute.
TEST(SurfaceDisplacement, CentreAtHighFrequencyFollowsTheReferenceAndThePlaneWave) {
  const double kappas[] = {1e3, 6266.0, 22000.0, 32454.74, 1e5, 1e6};
  for (double nu : {0.0, 0.3}) {
    for (double zeta : {0.01, 1e-3}) {
      for (double kappa : kappas) {
        if (kappa > 1e5 && (nu != 0.0 || zeta != 0.01)) continue;  // the largest once
        const fennic_test::PlateModel m{nu, zeta, kappa, true};
        const std::complex<double> want = fennic_test::CentreReference(m);
        const soil::Complex w = SurfaceDisplacement(Plate(nu, zeta, kappa, true), 0.0);
        EXPECT_LT(std::abs(std::complex<double>(w.re, w.im) - want), 1e-5 * std::abs(want))
            << nu << " " << zeta << " " << kappa;
      }
    }
  }
  for (bool stiff : {false, true}) {
    for (double kappa : kappas) {
      if (kappa < 6000) continue;
      const double nu = 0.25, zeta = 0.01;
      const std::complex<double> plane = std::sqrt(soil::Eta2(nu)) * std::sqrt(std::complex<double>(1.0, 2.0 * zeta)) /
                                         (std::complex<double>(0.0, (stiff ? 2.0 : 1.0) * kappa) * (1.0 - nu));
      const DisplacementField field(Plate(nu, zeta, kappa, stiff, 4));
      const std::complex<double> centre(field.At(2, 2).re, field.At(2, 2).im);
      EXPECT_LT(std::abs(centre - plane), 1e-4 * std::abs(plane) + (stiff ? 0.0 : 2e-8)) << stiff << " " << kappa;
    }
  }
  // The flexible centre below that, against the graded reference.
  for (double kappa : {1e3, 6266.0}) {
    const fennic_test::GradedReference reference({0.0, 0.01, kappa, false}, 0.0);
    const std::complex<double> want = reference.At(0.0);
    const soil::Complex w = SurfaceDisplacement(Plate(0.0, 0.01, kappa, false), 0.0);
    EXPECT_LT(std::abs(std::complex<double>(w.re, w.im) - want), 1e-5 * std::abs(want) + 2e-8) << kappa;
  }
}

// Under the stiff plate the surface moves almost as one: the centre node
// lies with its neighbours (no spike from an aliased integral).
TEST(DisplacementField, StiffPlateCentreLiesWithItsNeighbours) {
  const DisplacementField field(Plate(0.0, 0.01, 1.0, true));
  const soil::Complex centre = field.At(60, 60);
  for (auto [i, j] : {std::pair{61, 60}, {60, 61}, {59, 59}, {62, 60}}) {  // r 0.2 .. 0.4
    EXPECT_NEAR(field.At(i, j).re, centre.re, 0.02) << i << " " << j;
    EXPECT_NEAR(field.At(i, j).im, centre.im, 0.03) << i << " " << j;
  }
}

TEST(DisplacementField, MirrorsTheOctantOverTheWholeMesh) {
  for (int grid : {4, 10}) {
    const DisplacementField field(Plate(0.1, 0.02, 1.5, false, grid, 200));
    ASSERT_EQ(field.GridLines(), grid);
    for (int i = 0; i <= grid; ++i) {
      for (int j = 0; j <= grid; ++j) {
        const soil::Complex w = field.At(i, j);
        for (const soil::Complex v :
             {field.At(j, i), field.At(grid - i, j), field.At(i, grid - j), field.At(grid - i, grid - j)}) {
          EXPECT_EQ(v.re, w.re) << grid << " " << i << " " << j;
          EXPECT_EQ(v.im, w.im) << grid << " " << i << " " << j;
        }
        const soil::Complex direct = SurfaceDisplacement(Plate(0.1, 0.02, 1.5, false, grid, 200), Radius(i, j, grid));
        EXPECT_NEAR(w.re, direct.re, 1e-12);
        EXPECT_NEAR(w.im, direct.im, 1e-12);
      }
    }
  }
}

TEST(DisplacementField, KeepsThePlateItWasComputedWith) {
  const DisplacementField flexible(Plate(0.0, 0.01, 1.0, false, 4));
  const DisplacementField stiff(Plate(0.0, 0.01, 1.0, true, 4));
  EXPECT_FALSE(flexible.Stiff());
  EXPECT_TRUE(stiff.Stiff());
  EXPECT_GT(std::abs(flexible.At(2, 2).re - stiff.At(2, 2).re), 0.1);
  EXPECT_TRUE(DisplacementField().Empty());
  EXPECT_EQ(DisplacementField().GridLines(), 0);
}

TEST(DisplacementField, ReportsTheFinishedColumnsBeforeEachColumn) {
  std::vector<int> calls;
  const DisplacementField field(Plate(0.0, 0.01, 1.0, false, 8, 100), [&](int column) { calls.push_back(column); });
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DisplacementField, RejectsAGridItCannotHalveAndAMismatchedNodeCount) {
  PlateParameters p;
  p.gridLines = 4;
  EXPECT_NO_THROW(DisplacementField::FromValues(p, std::vector<soil::Complex>(25)));
  EXPECT_THROW(DisplacementField::FromValues(p, std::vector<soil::Complex>(24)), std::invalid_argument);
  for (int grid : {0, 5, -2}) {
    p.gridLines = grid;
    EXPECT_THROW(DisplacementField::FromValues(p, std::vector<soil::Complex>(36)), std::invalid_argument) << grid;
    EXPECT_THROW(DisplacementField{p}, std::invalid_argument) << grid;
  }
}

// Every corner of the parameter ranges (the high frequency by the plain rule,
// the rest by the subtracted form) gives finite values at every node.
TEST(DisplacementField, FiniteAtEveryCornerOfTheRanges) {
  for (double nu : {kNuMin, kNuMax}) {
    for (double kappa : {kKappaMin, kPlainRuleKappa, kKappaMax}) {
      for (double zeta : {kZetaMin, kZetaMax}) {
        for (bool stiff : {false, true}) {
          const DisplacementField field(Plate(nu, zeta, kappa, stiff, kGridMin, kIntervalMin));
          for (int i = 0; i <= kGridMin; ++i) {
            for (int j = 0; j <= kGridMin; ++j) {
              ASSERT_TRUE(std::isfinite(field.At(i, j).re) && std::isfinite(field.At(i, j).im))
                  << nu << " " << kappa << " " << zeta << " " << stiff << " " << i << " " << j;
            }
          }
        }
      }
    }
  }
  // The largest effort and the finest grid, at the extreme frequencies, one
  // radius each (the whole mesh follows the same arithmetic).
  for (double kappa : {kKappaMin, kKappaMax}) {
    for (double zeta : {kZetaMin, kZetaMax}) {
      const soil::Complex w = SurfaceDisplacement(Plate(kNuMax, zeta, kappa, true, kGridMax, kIntervalMax), 0.0);
      EXPECT_TRUE(std::isfinite(w.re) && std::isfinite(w.im)) << kappa << " " << zeta;
    }
  }
}

// The damping at its upper bound still gives a converged field: the result
// does not move when the effort grows tenfold.
TEST(DisplacementField, HeavyDampingIsConverged) {
  for (bool stiff : {false, true}) {
    const soil::Complex a = SurfaceDisplacement(Plate(0.0, kZetaMax, 1.0, stiff, 4, 1000), 0.0);
    const soil::Complex b = SurfaceDisplacement(Plate(0.0, kZetaMax, 1.0, stiff, 4, 10000), 0.0);
    EXPECT_NEAR(a.re, b.re, 1e-6) << stiff;
    EXPECT_NEAR(a.im, b.im, 1e-6) << stiff;
  }
}

TEST(PlateParameters, ClampsEveryValueToItsRange) {
  struct Case {
    PlateParameters in;
    PlateParameters out;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double big = std::numeric_limits<double>::max();
  const Case cases[] = {
      {{-1.0, 0.0, 0.0, 7, 99, false}, {0.0, 1e-6, 1e-6, 6, 100, false}},
      {{0.5, 2e6, big, 3, 2000000, true}, {0.4999, 1e6, 1000.0, 4, 1000000, true}},
      {{nan, nan, nan, 201, 1000, false}, {0.0, 1e-6, 1e-6, 200, 1000, false}},
      {{0.3, 5.0, 0.2, 120, 1000, false}, {0.3, 5.0, 0.2, 120, 1000, false}},
  };
  for (const Case& c : cases) {
    const PlateParameters p = Clamped(c.in);
    EXPECT_EQ(p.nu, c.out.nu);
    EXPECT_EQ(p.kappa, c.out.kappa);
    EXPECT_EQ(p.zeta, c.out.zeta);
    EXPECT_EQ(p.gridLines, c.out.gridLines);
    EXPECT_EQ(p.intervalCount, c.out.intervalCount);
    EXPECT_EQ(p.stiff, c.out.stiff);
  }
}

}  // namespace
