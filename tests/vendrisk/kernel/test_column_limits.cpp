// The two poroelastic columns at the far end of their rows: a solid density
// so large that the fluid share rf = rhoF / rho falls below the rounding of
// one (the analytic series), and a tortuosity up to the largest double (the
// finite differences). The series is checked against the same formulas
// evaluated in quadruple precision, the run against its undrained limit.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "analytic_column.h"
#include "numerical_column.h"
#include "pi.h"

namespace {

using Quad = __float128;
using QuadComplex = __complex128;

QuadComplex MakeComplex(Quad re, Quad im) {
  QuadComplex z;
  __real__ z = re;
  __imag__ z = im;
  return z;
}

// One harmonic straight from the quadratic n z^2 + B z + C = 0, its roots
// by the plain formula and the amplitudes by the plain quotients, with
// 113-bit significands: enough for rf down to about 1e-17 (the roots and
// c1 - z2 keep some 17 digits there).
struct QuadModes {
  QuadComplex k[2], A[2];
};

struct QuadSoil {
  Quad n, alpha, a, rf, rs, s, cDry;
};

QuadSoil SoilOf(const vendrisk::Params& p) {
  QuadSoil q;
  q.n = p.n;
  q.alpha = p.alpha;
  q.a = p.a;
  const Quad rho = q.n * (Quad)p.rhoF + (1 - q.n) * (Quad)p.rhoS;
  q.rs = (Quad)p.rhoS / rho;
  q.rf = (Quad)p.rhoF / rho;
  const Quad mv = (Quad)p.mvPrime / 1000000;
  const Quad S = (q.n * (Quad)p.cf + (q.alpha - q.n) * (Quad)p.cs) / 1000000;
  q.s = S / mv;
  q.cDry = sqrtq(1 / (mv * rho));
  return q;
}

QuadModes ModesOf(const vendrisk::Params& p, const QuadSoil& q, Quad omega) {
  const Quad n = q.n, al = q.alpha, a = q.a, rf = q.rf, rs = q.rs, s = q.s;
  const Quad beta = n * 10 / ((Quad)p.k * omega);
  const QuadComplex B = MakeComplex(-((al - n) * (al - n) + al * al * a) * rf - n * (1 - n) * rs - (1 + a) * rf * s,
                                    beta * rf * (al * al + s));
  const QuadComplex C = MakeComplex(((1 - n) * rs + a) * rf * s, -beta * rf * s);
  const QuadComplex d = csqrtq(B * B - 4 * n * C);
  const QuadComplex z1 = (-B - d) / (2 * n), z2 = (-B + d) / (2 * n);
  QuadModes m;
  m.k[0] = -csqrtq(z1);
  m.k[1] = -csqrtq(z2);
  for (QuadComplex& k : m.k)
    if (cimagq(k) < 0) k = -k;
  const Quad c1 = 1 - al * rf, c2 = rf * s + c1 * (1 - al), qq = al - rf * (al * al + s);
  m.A[0] = (c1 - z1) * (c2 - z2) / (qq * (z1 - z2));
  m.A[1] = -(c1 - z2) * (c2 - z1) / (qq * (z1 - z2));
  return m;
}

Quad QuadPi() { return 4 * atanq(1); }

// The series of the block wave at the curve's times i T / 100 for the given
// i, minus its value at t = 0, summed term by term.
std::vector<double> QuadCurve(const vendrisk::Params& p, const std::vector<int>& points) {
  const QuadSoil q = SoilOf(p);
  const Quad pi = QuadPi();
  const double N = vendrisk::TermCount(p);
  std::vector<Quad> sum(points.size(), 0), start(1, 0);
  for (double m = 1; m < N; m += 2) {
    const Quad omega = 2 * pi * (Quad)m / (Quad)p.Tb;
    const QuadModes w = ModesOf(p, q, omega);
    for (int j = 0; j < 2; ++j) {
      const Quad e = expq(-(Quad)p.x * omega * cimagq(w.k[j]) / q.cDry) * 2 / (pi * (Quad)m);
      const Quad travel = (Quad)p.x * crealq(w.k[j]) / q.cDry;
      auto term = [&](Quad t) {
        const Quad phi = (travel + t) * omega;
        return e * (crealq(w.A[j]) * sinq(phi) + cimagq(w.A[j]) * cosq(phi));
      };
      start[0] += term(0);
      for (std::size_t i = 0; i < points.size(); ++i) sum[i] += term((Quad)(points[i] * p.T / 100));
    }
  }
  std::vector<double> out;
  for (Quad v : sum) out.push_back((double)(v - start[0]));
  return out;
}

struct HeavySoil {
  const char* what;
  double alpha, a, k, cs;
};
const HeavySoil kHeavySoils[] = {
    {"defaults", 1.0, 0.0, 1e-3, 0.0},
    {"alpha 0.8, a 0.5", 0.8, 0.5, 1e-3, 0.0},
    {"k 1e-5", 1.0, 0.0, 1e-5, 0.0},
    {"alpha 0.7, a 1.5, k 1e-2, Cs 2e-4", 0.7, 1.5, 1e-2, 2e-4},
};

vendrisk::Params HeavyParams(const HeavySoil& h, double rhoS) {
  vendrisk::Params p;
  p.alpha = h.alpha;
  p.a = h.a;
  p.k = h.k;
  p.cs = h.cs;
  p.rhoS = rhoS;
  return p;
}

}  // namespace

// From rho_s about 1e16 on, the fluid share rf is below the rounding of the
// terms of order one (c1 = 1 - alpha rf, the root z2 -> 1): the curve at
// seven times against the quadruple-precision series.
TEST(AnalyticColumnLimits, HeavySolidCurveAgreesWithQuadPrecision) {
  const std::vector<int> points = {0, 20, 28, 40, 60, 80, 100};
  for (const HeavySoil& h : kHeavySoils)
    for (double rhoS : {1e13, 1e18, 3.2e19, 1e20}) {
      const vendrisk::Params p = HeavyParams(h, rhoS);
      const std::vector<double> curve = vendrisk::PressureCurve(p);
      const std::vector<double> ref = QuadCurve(p, points);
      for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(curve[size_t(points[i])], ref[i], 1e-11) << h.what << " rhoS " << rhoS << " i " << points[i];
    }
}

// The modes of single harmonics at rho_s 1e20: the fluid wave carries the
// load (A1 -> 1), the solid wave an amplitude of order rf (rf^2 with
// alpha = 1), which comes out to its own relative accuracy.
TEST(AnalyticColumnLimits, HeavySolidModesAgreeWithQuadPrecision) {
  for (const HeavySoil& h : kHeavySoils) {
    const vendrisk::Params p = HeavyParams(h, 1e20);
    const QuadSoil q = SoilOf(p);
    for (double m : {1.0, 101.0, 3999.0}) {
      const double omega = 2 * soil::kPi * m / p.Tb;
      const vendrisk::WaveModes w = vendrisk::ComputeWaveModes(p, omega);
      const QuadModes ref = ModesOf(p, q, omega);
      const soil::Complex mine[4] = {w.k1, w.k2, w.A1, w.A2};
      const QuadComplex theirs[4] = {ref.k[0], ref.k[1], ref.A[0], ref.A[1]};
      for (int j = 0; j < 4; ++j) {
        const double size = (double)cabsq(theirs[j]);
        ASSERT_GT(size, 0.0);
        EXPECT_NEAR(mine[j].re, (double)crealq(theirs[j]), 1e-9 * size) << h.what << " m " << m << " part " << j;
        EXPECT_NEAR(mine[j].im, (double)cimagq(theirs[j]), 1e-9 * size) << h.what << " m " << m << " part " << j;
      }
      EXPECT_NEAR(w.A1.re + w.A2.re, 1.0, 1e-15) << h.what << " m " << m;
      EXPECT_NEAR(w.A1.im + w.A2.im, 0.0, 1e-15) << h.what << " m " << m;
      EXPECT_LT(std::abs(std::complex<double>(w.A2.re, w.A2.im)), 10 * (double)q.rf) << h.what << " m " << m;
    }
  }
}

// With rf -> 0 the curve tends to the one of a rigid, immovable skeleton: at
// rho_s 1e13 it is within 1e-6 of its limit, and every larger density gives
// that limit. The defaults' limit spans [-0.0126, 0.7830] (the minimum at
// i = 28), as the series gives with 40 digits.
TEST(AnalyticColumnLimits, HeavySolidCurveReachesItsLimit) {
  for (const HeavySoil& h : kHeavySoils) {
    const std::vector<double> base = vendrisk::PressureCurve(HeavyParams(h, 1e13));
    for (double rhoS : {1e16, 1e18, 3.2e19, 1e20, 1e50, 1e100, 1e200, 1e300, std::numeric_limits<double>::max()}) {
      const vendrisk::Params p = HeavyParams(h, rhoS);
      const auto curve = vendrisk::FiniteCurve(p);
      ASSERT_TRUE(curve.has_value()) << h.what << " rhoS " << rhoS;
      for (int i = 0; i <= 100; ++i) ASSERT_NEAR((*curve)[size_t(i)], base[size_t(i)], 1e-6) << h.what << " rhoS " << rhoS << " i " << i;
    }
  }
  vendrisk::Params p;
  p.rhoS = 1e20;
  const std::vector<double> curve = vendrisk::PressureCurve(p);
  EXPECT_NEAR(*std::min_element(curve.begin(), curve.end()), -0.0126, 5e-5);
  EXPECT_EQ(std::min_element(curve.begin(), curve.end()) - curve.begin(), 28);
  EXPECT_NEAR(*std::max_element(curve.begin(), curve.end()), 0.7830, 5e-5);
  p.rhoS = 1e13;
  const std::vector<double> near = vendrisk::PressureCurve(p);
  for (int i = 0; i <= 100; ++i) EXPECT_NEAR(curve[size_t(i)], near[size_t(i)], 1e-8) << "i " << i;
}

// A tortuosity that leaves the fluid no motion of its own relative to the
// solid: from a = 1e30 to the largest double the run is the same and stays
// at T (or at its end) at the undrained plateau alpha mv / (S + alpha^2 mv).
TEST(NumericalColumnLimits, TortuosityUpToTheLargestDoubleKeepsTheUndrainedLimit) {
  struct Soil {
    const char* what;
    double rhoS, alpha;
  };
  const Soil soils[] = {{"defaults", 2650, 1.0}, {"alpha 0.6", 2650, 0.6}, {"rhoS 1", 1.0, 1.0}};
  for (const Soil& s : soils) {
    quillarn::Params p;
    p.rhoS = s.rhoS;
    p.alpha = s.alpha;
    p.a = 1e300;
    const quillarn::Run at300 = quillarn::RunColumn(p);
    const soil::PoroelasticConstants c = quillarn::Constants(p);
    const double plateau = s.alpha * c.mv / (c.S + s.alpha * s.alpha * c.mv);
    for (double a : {1e30, 1e150, 1e300, 1e308, std::numeric_limits<double>::max()}) {
      p.a = a;
      const auto run = quillarn::FiniteRun(p);
      ASSERT_TRUE(run.has_value()) << s.what << " a " << a;
      for (int i = 0; i <= quillarn::kSteps; ++i)
        ASSERT_NEAR(run->record[size_t(i)], at300.record[size_t(i)], 1e-12) << s.what << " a " << a << " step " << i;
      // The record at T, or at its last step where the run ends before T.
      const double last = std::min(std::trunc(p.T / run->timeStep), double(quillarn::kSteps));
      const double atT = run->record[size_t(last)];
      EXPECT_NEAR(atT, plateau, 1e-3) << s.what << " a " << a;
    }
  }
}
