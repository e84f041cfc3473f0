#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "analytic_column.h"
#include "numparse.h"
#include "pi.h"

using vendrisk::Params;

namespace {

Params Defaults() { return Params(); }

double AtT(const Params& p) { return vendrisk::PressureCurve(p)[100]; }

// One harmonic's amplitudes straight from the quadratic's roots and the
// amplitude quotients, in long double: the reference where the divisor
// q = alpha - rf (alpha^2 + s) is far from zero.
struct LongModes {
  std::complex<long double> k1, k2, A1, A2;
};
LongModes DirectModes(const Params& p, double omega) {
  using C = std::complex<long double>;
  const long double rho = p.n * (long double)p.rhoF + (1 - p.n) * (long double)p.rhoS;
  const long double rs = p.rhoS / rho, rf = p.rhoF / rho, mv = 1e-6L * p.mvPrime;
  const long double S = (p.n * (long double)p.cf + (p.alpha - p.n) * (long double)p.cs) * 1e-6L;
  const long double s = S / mv, beta = p.n * 10.0L / (p.k * (long double)omega);
  const long double al = p.alpha, n = p.n, a = p.a;
  const C B(-((al - n) * (al - n) + al * al * a) * rf - n * (1 - n) * rs - (1 + a) * rf * s, beta * rf * (al * al + s));
  const C Cc(((1 - n) * rs + a) * rf * s, -beta * rf * s);
  const C d = std::sqrt(B * B - 4.0L * n * Cc);
  const C z1 = (-B - d) / (2.0L * n), z2 = (-B + d) / (2.0L * n);
  C k1 = -std::sqrt(z1), k2 = -std::sqrt(z2);
  const long double c1 = 1 - al * rf, c2 = rf * s + c1 * (1 - al), q = al - rf * (al * al + s);
  return {k1, k2, (c1 - z1) * (c2 - z2) / (q * (z1 - z2)), -(c1 - z2) * (c2 - z1) / (q * (z1 - z2))};
}

}  // namespace

// The default curve at five times; the values agree with the direct series
// of 4000 terms evaluated in long double.
TEST(AnalyticColumn, DefaultCurve) {
  const std::vector<double> curve = vendrisk::PressureCurve(Defaults());
  ASSERT_EQ(curve.size(), 101u);
  EXPECT_EQ(curve[0], 0.0);
  const struct {
    int i;
    double value;
  } points[] = {{17, -0.004136}, {18, 0.486961}, {36, 0.807168}, {50, 0.818256}, {100, 0.839666}};
  for (const auto& pt : points) {
    EXPECT_NEAR(curve[pt.i], pt.value, 1e-6) << "i = " << pt.i;
  }
}

TEST(AnalyticColumn, TermCountFollowsBlockLengthWithinBounds) {
  const struct {
    double T, Tb, terms;
  } cases[] = {
      {0.0005, 0.0005, 2000}, {0.0005, 0.001, 4000},   {0.0005, 0.002, 8000},
      {0.0005, 0.0001, 2000}, {0.0001, 0.0007, 13999},  // 2000 x 0.0007/0.0001 rounds below 14000
      {1.0, 1.07e6, 1e7},     {1e-300, 1e300, 1e7},    {0.0005, 0.016, 64000},
  };
  for (const auto& c : cases) {
    Params p = Defaults();
    p.T = c.T;
    p.Tb = c.Tb;
    EXPECT_EQ(vendrisk::TermCount(p), c.terms) << "T " << c.T << " Tb " << c.Tb;
  }
}

// The curve is built also for AVX2, chosen by the processor when the program
// is loaded: on every processor it has the bits of the instruction set every
// processor has (no multiply-add contracted in either), over the defaults, a
// long block (the most harmonics), a heavy tortuosity, a deep sensor and a
// soil of low permeability.
TEST(AnalyticColumn, CurveHasTheSameBitsOnEveryInstructionSet) {
  Params longBlock, tortuous, deep, tight;
  longBlock.Tb = 1.0;
  tortuous.a = 3.0;
  deep.x = 3.7;
  deep.T = 0.004;
  tight.k = 1e-9;
  for (const Params& p : {Defaults(), longBlock, tortuous, deep, tight}) {
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    const std::vector<double> plain = vendrisk::detail::PressureCurveOnEveryProcessor(p);
    ASSERT_EQ(curve.size(), plain.size());
    for (std::size_t i = 0; i < curve.size(); ++i)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(curve[i]), std::bit_cast<std::uint64_t>(plain[i]))
          << "Tb " << p.Tb << " a " << p.a << " x " << p.x << " k " << p.k << " at " << i;
  }
}

// With the sensor at x = 0 every harmonic reduces to sin(omega t)/m: the
// curve is the partial Fourier sum of the block wave minus its start 0.5.
TEST(AnalyticColumn, SensorAtTopGivesThePartialFourierSum) {
  for (double Tb : {0.001, 0.0013}) {
    Params p = Defaults();
    p.x = 0.0;
    p.Tb = Tb;
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    const double N = vendrisk::TermCount(p);
    for (int i = 0; i <= 100; i += 7) {
      const double t = i * p.T / 100;
      double sum = 0.0;
      for (double m = 1; m < N; m += 2) sum += 2.0 / soil::kPi * std::sin(2 * soil::kPi * m * t / Tb) / m;
      EXPECT_NEAR(curve[i], sum, 1e-12) << "Tb " << Tb << " i " << i;
    }
  }
}

// The curve sums all times at once; the series at one time sums the same
// terms directly.
TEST(AnalyticColumn, CurveMatchesTheDirectSeries) {
  Params tortuous = Defaults();
  tortuous.a = 0.7;
  tortuous.alpha = 0.85;
  tortuous.Tb = 0.0012;
  Params slow = Defaults();
  slow.k = 1e-7;
  slow.x = 0.35;
  for (const Params& p : {Defaults(), tortuous, slow}) {
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    const double N = vendrisk::TermCount(p);
    const double start = vendrisk::BlockWaveSeries(p, p.x, 0.0, N);
    for (int i : {0, 13, 50, 99, 100}) {
      const double direct = vendrisk::BlockWaveSeries(p, p.x, i * p.T / 100, N) - start;
      EXPECT_NEAR(curve[i], direct, 1e-12) << "i " << i;
    }
  }
}

// Wave modes over random soils and harmonics: the amplitudes carry the whole
// load at x = 0, every wave decays and travels downwards, and where q is not
// small the modes agree with the long-double quotients.
TEST(AnalyticColumn, WaveModesCarryTheLoadAndDecayDownwards) {
  std::mt19937 rng(20261216);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    Params p = Defaults();
    p.rhoS = 1500 + 2500 * u(rng);
    p.rhoF = 500 + 1000 * u(rng);
    p.k = std::pow(10.0, -12 + 10 * u(rng));
    p.n = 0.05 + 0.9 * u(rng);
    p.alpha = p.n + (1 - p.n) * u(rng);
    p.a = 2 * u(rng);
    p.mvPrime = std::pow(10.0, -5 + 3 * u(rng));
    p.cf = std::pow(10.0, -5 + 3 * u(rng));
    p.cs = 1e-4 * u(rng);
    const double omega = 2 * soil::kPi * (1 + 2 * std::floor(3000 * u(rng))) / p.Tb;
    const vendrisk::WaveModes m = vendrisk::ComputeWaveModes(p, omega);
    EXPECT_NEAR(m.A1.re + m.A2.re, 1.0, 1e-9) << "trial " << trial;
    EXPECT_NEAR(m.A1.im + m.A2.im, 0.0, 1e-9) << "trial " << trial;
    for (const soil::Complex& k : {m.k1, m.k2}) {
      EXPECT_LE(k.re, 0.0) << "trial " << trial;
      EXPECT_GE(k.im, 0.0) << "trial " << trial;
    }
    const auto c = vendrisk::Constants(p);
    const double q = p.alpha - c.rf * (p.alpha * p.alpha + c.S / c.mv);
    if (std::fabs(q) > 0.05) {
      ++compared;
      const LongModes ref = DirectModes(p, omega);
      const double scale = std::abs(ref.A1) + std::abs(ref.A2);
      EXPECT_NEAR(m.A1.re, (double)ref.A1.real(), 1e-10 * scale) << "trial " << trial;
      EXPECT_NEAR(m.A1.im, (double)ref.A1.imag(), 1e-10 * scale) << "trial " << trial;
    }
  }
  EXPECT_GT(compared, 100);
}

// The defaults in long double with the direct quotients: the stable roots
// and the rearranged amplitudes change nothing there.
TEST(AnalyticColumn, DefaultModesAgreeWithLongDouble) {
  const Params p = Defaults();
  for (double m : {1.0, 7.0, 101.0, 3999.0}) {
    const double omega = 2 * soil::kPi * m / p.Tb;
    const vendrisk::WaveModes w = vendrisk::ComputeWaveModes(p, omega);
    const LongModes ref = DirectModes(p, omega);
    const std::pair<soil::Complex, std::complex<long double>> pairs[] = {{w.k1, ref.k1},
                                                                         {w.k2, ref.k2},
                                                                         {w.A1, ref.A1},
                                                                         {w.A2, ref.A2}};
    for (const auto& [mine, theirs] : pairs) {
      EXPECT_NEAR(mine.re, (double)theirs.real(), 1e-13) << "m " << m;
      EXPECT_NEAR(mine.im, (double)theirs.imag(), 1e-13) << "m " << m;
    }
  }
}

// Sets where the direct formulas lose the result: low permeability (roots
// that cancel), a vanishing divisor q (n = 0.5 with rhoS = 3000, Cf = 0.0004,
// or rhoS = 8000/3), both reference values from the series at a nearby
// parameter in long double; the low-permeability plateau is the undrained
// B = alpha mv/(S + alpha^2 mv).
TEST(AnalyticColumn, PressureAtTimeRangeWhereTheDirectFormsFail) {
  struct Case {
    const char* what;
    double k, n, alpha, rhoS, cf, Tb, expected, tol;
  };
  const Case cases[] = {
      {"k 1e-9", 1e-9, 0.4, 1.0, 2650, 0.0005, 0.001, 0.499894, 1e-6},
      {"k 1e-12", 1e-12, 0.4, 1.0, 2650, 0.0005, 0.001, 0.499894, 1e-6},
      {"q = 0, n 0.5", 0.001, 0.5, 1.0, 3000, 0.0004, 0.001, 0.831854, 1e-6},
      {"q = 0, rhoS 8000/3", 0.001, 0.4, 1.0, 8000.0 / 3.0, 0.0005, 0.001, 0.839792, 1e-6},
      {"undrained plateau B 0.4", 1e-9, 0.4, 0.5, 2650, 0.0005, 0.001, 0.4, 2e-4},
      {"alpha 0.8, long block", 0.001, 0.4, 0.8, 2650, 0.0005, 0.016, 0.870897, 1e-6},
  };
  for (const Case& c : cases) {
    Params p = Defaults();
    p.k = c.k;
    p.n = c.n;
    p.alpha = c.alpha;
    p.rhoS = c.rhoS;
    p.cf = c.cf;
    p.Tb = c.Tb;
    EXPECT_NEAR(AtT(p), c.expected, c.tol) << c.what;
    EXPECT_TRUE(vendrisk::HasFiniteResult(p)) << c.what;
  }
}

// The result as a function of the divisor q is continuous through q = 0.
TEST(AnalyticColumn, ContinuousThroughVanishingDivisor) {
  Params p = Defaults();
  p.n = 0.5;
  p.rhoS = 3000;
  const double at = [&] {
    p.cf = 0.0004;
    return AtT(p);
  }();
  for (double dcf : {-1e-9, -1e-12, 1e-12, 1e-9}) {
    p.cf = 0.0004 + dcf;
    EXPECT_NEAR(AtT(p), at, 1e-5) << "Cf offset " << dcf;
  }
}

TEST(AnalyticColumn, FiniteResultPredicate) {
  const double big = 1e300, inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double Params::*field;
    double value;
    bool finite;
  };
  const Case cases[] = {
      {"defaults", &Params::x, 0.2, true},     {"no storage (Cf = Cs = 0)", &Params::cf, 0.0, false},
      {"k = 0", &Params::k, 0.0, false},       {"mv' = 0", &Params::mvPrime, 0.0, false},
      {"T = 0", &Params::T, 0.0, false},       {"Tb = 0", &Params::Tb, 0.0, false},
      {"rhoF = 0", &Params::rhoF, 0.0, false}, {"n = 0", &Params::n, 0.0, false},
      {"k huge", &Params::k, big, true},       {"x infinite", &Params::x, inf, false},
  };
  for (const Case& c : cases) {
    Params p = Defaults();
    p.*c.field = c.value;
    const auto curve = vendrisk::FiniteCurve(p);
    EXPECT_EQ(curve.has_value(), c.finite) << c.what;
    EXPECT_EQ(vendrisk::HasFiniteResult(p), c.finite) << c.what;
    if (curve)
      for (double v : *curve) {
        EXPECT_TRUE(std::isfinite(v)) << c.what;
      }
  }
  // Negative storage: particles stiffer in compressibility than alpha < n allows.
  Params p = Defaults();
  p.alpha = 0.2;
  p.cs = 0.01;
  EXPECT_LT(vendrisk::Constants(p).S, 0.0);
  EXPECT_FALSE(vendrisk::HasFiniteResult(p));
}

// Every row at extreme values: a curve when there is one is finite.
TEST(AnalyticColumn, ExtremeRowsGiveFiniteCurveOrNone) {
  double Params::*const rows[] = {&Params::rhoS,  &Params::rhoF, &Params::k,       &Params::n,
                                  &Params::alpha, &Params::a,    &Params::mvPrime, &Params::cf,
                                  &Params::cs,    &Params::x,    &Params::T,       &Params::Tb};
  for (double Params::*row : rows)
    for (double value : {0.0, 1e-300, 1e-12, 1e12, 1e300}) {
      Params p = Defaults();
      p.*row = value;
      if (row == &Params::Tb && value > 1e-3) p.Tb = std::min(value, 0.01);  // keep the series short
      if (vendrisk::TermCount(p) > 1e5) continue;                            // the bound itself is tested above
      const auto curve = vendrisk::FiniteCurve(p);
      if (!curve) continue;
      ASSERT_EQ(curve->size(), 101u);
      for (double v : *curve) {
        ASSERT_TRUE(std::isfinite(v)) << value;
      }
    }
}

// A skeleton far more compressible than the fluid: from mv' of about 1e30 on
// the storage term S/mv no longer shows and the curve is that of the limit,
// up to the largest double that the row's "1e999" gives.
TEST(AnalyticColumn, HugeSkeletonCompressibilityGivesTheLimitCurve) {
  Params p = Defaults();
  p.mvPrime = 1e150;
  const std::vector<double> limit = vendrisk::PressureCurve(p);
  // The limit curve: near 0 until its front at about 1.1e-4 s (between the
  // samples 22 and 23 of the 5e-4 s range), then from 0.94 up to 0.98.
  EXPECT_LT(std::fabs(limit[21]), 0.01);
  EXPECT_GT(limit[23], 0.93);
  EXPECT_NEAR(limit[100], 0.980296, 1e-6);
  for (double mv : {1e30, 1e156, 1e157, 2e158, 1e160, 1e200, 1e300, soil::ParseReal("1e999")}) {
    p.mvPrime = mv;
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    ASSERT_EQ(curve.size(), limit.size());
    for (size_t i = 0; i < curve.size(); ++i) EXPECT_NEAR(curve[i], limit[i], 1e-9) << mv << " at " << i;
  }
}
