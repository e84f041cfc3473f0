// The analytic poroelastic column at the far end of its row: a heavy solid,
// from a fluid share rf = rhoF / rho of 2e-3 to one below the rounding of
// one, and a Biot coefficient equal to the porosity. The series is checked
// against the same formulas evaluated in quadruple precision, against the
// waves of the equations of motion solved in quadruple precision, and
// against its limits (a rigid skeleton, a fluid wave without drag). (The
// numerical column's far end is in test_numerical_limits.cpp.)
#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "analytic_column.h"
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

// The column straight from its equations of motion, with time e^(i omega t)
// and depth e^(i kappa x): fluid velocity W, solid velocity V, pore
// pressure P, effective stress G (compression positive),
//   omega S P = -kappa (n W + (alpha - n) V),   omega mv G = -kappa V,
//   omega ((1 - n) rhoS V + n rhoF W) = -kappa (G + alpha P),
//   i omega C1 W = -(i kappa P / rhoF + (n g / k) (W - V)
//                    + i a kappa (G + alpha P) / ((1 - n) rhoS)),
// C1 = (n rhoF / ((1 - n) rhoS) + 1) a + 1. With P and G put in, two
// equations in W and V remain, (K0 - lambda K1) (W, V) = 0 with
// lambda = kappa^2: a quadratic det = 0 in lambda, each root a wave, kappa
// its root with Im kappa > 0 (decaying downwards, so travelling downwards).
// The load at x = 0 gives p = 1 and total stress G + alpha P = 1, so the
// amplitudes of the two waves solve A1 + A2 = 1, A1 r1 + A2 r2 = 1 - alpha
// with r = G / P of each wave. Nothing here uses the program's
// dimensionless quadratic or its amplitude forms.
struct BiotSoil {
  Quad n, alpha, a, rhoS, rhoF, k, mv, S;
};

BiotSoil BiotOf(const vendrisk::Params& p) {
  return {p.n,
          p.alpha,
          p.a,
          p.rhoS,
          p.rhoF,
          p.k,
          (Quad)p.mvPrime / 1000000,
          (p.n * (Quad)p.cf + (p.alpha - p.n) * (Quad)p.cs) / 1000000};
}

struct BiotWave {
  QuadComplex kappa, A;  // depth factor e^(i kappa x), pressure amplitude
};

// The waves of one harmonic; rigid drops the solid's motion (V = 0, the
// skeleton of infinite density), which leaves the fluid wave with A = 1.
std::vector<BiotWave> BiotWaves(const BiotSoil& b, Quad omega, bool rigid = false) {
  const QuadComplex i = MakeComplex(0, 1);
  const Quad solid = (1 - b.n) * b.rhoS;
  const Quad C1 = rigid ? b.a + 1 : (b.n * b.rhoF / solid + 1) * b.a + 1;
  const Quad drag = omega * b.n * 10 / b.k;
  // Row 1, the total momentum times omega; row 2, the fluid times omega.
  // Each entry is K0 - lambda K1, columns W and V.
  const Quad tW = b.alpha * b.n / b.S,
             tV = 1 / b.mv + b.alpha * (b.alpha - b.n) / b.S;  // (G + alpha P) / (-kappa/omega)
  const QuadComplex K0[2][2] = {{omega * omega * b.n * b.rhoF, omega * omega * solid},
                                {i * C1 * omega * omega + drag, -drag}};
  const QuadComplex K1[2][2] = {{tW, tV},
                                {i * (b.n / (b.S * b.rhoF) + (rigid ? 0 : b.a * tW / solid)),
                                 i * ((b.alpha - b.n) / (b.S * b.rhoF) + (rigid ? 0 : b.a * tV / solid))}};
  auto wave = [&](QuadComplex lambda, QuadComplex W, QuadComplex V) {
    QuadComplex kappa = csqrtq(lambda);
    if (cimagq(kappa) < 0 || (cimagq(kappa) == 0 && crealq(kappa) > 0)) kappa = -kappa;
    const QuadComplex P = -kappa * (b.n * W + (b.alpha - b.n) * V) / (omega * b.S);
    const QuadComplex G = -kappa * V / (omega * b.mv);
    return std::pair<QuadComplex, QuadComplex>(kappa, G / P);
  };
  if (rigid) {
    // The fluid row alone with V = 0: K0[1][0] - lambda K1[1][0] = 0.
    return {{wave(K0[1][0] / K1[1][0], 1, 0).first, 1}};
  }
  // det(K0 - lambda K1) = qa lambda^2 + qb lambda + qc.
  const QuadComplex qa = K1[0][0] * K1[1][1] - K1[0][1] * K1[1][0];
  const QuadComplex qb = -(K0[0][0] * K1[1][1] + K1[0][0] * K0[1][1] - K0[0][1] * K1[1][0] - K1[0][1] * K0[1][0]);
  const QuadComplex qc = K0[0][0] * K0[1][1] - K0[0][1] * K0[1][0];
  const QuadComplex d = csqrtq(qb * qb - 4 * qa * qc);
  // The larger root from the sum without cancellation, the other from the
  // product of the two.
  const QuadComplex big = cabsq(-qb - d) >= cabsq(-qb + d) ? (-qb - d) / (2 * qa) : (-qb + d) / (2 * qa);
  const QuadComplex lambdas[2] = {big, qc / (qa * big)};
  std::pair<QuadComplex, QuadComplex> kr[2];
  for (int j = 0; j < 2; ++j) {
    // A null vector from the row with the larger entries.
    const QuadComplex r0a = K0[0][0] - lambdas[j] * K1[0][0], r0b = K0[0][1] - lambdas[j] * K1[0][1];
    const QuadComplex r1a = K0[1][0] - lambdas[j] * K1[1][0], r1b = K0[1][1] - lambdas[j] * K1[1][1];
    const bool first = cabsq(r0a) + cabsq(r0b) >= cabsq(r1a) + cabsq(r1b);
    const QuadComplex ra = first ? r0a : r1a, rb = first ? r0b : r1b;
    kr[j] = cabsq(ra) >= cabsq(rb) ? wave(lambdas[j], -rb / ra, 1) : wave(lambdas[j], 1, -ra / rb);
  }
  const QuadComplex A0 = (1 - b.alpha - kr[1].second) / (kr[0].second - kr[1].second);
  return {{kr[0].first, A0}, {kr[1].first, 1 - A0}};
}

// The block-wave series at the curve's times i T / 100 for the given i,
// minus its value at t = 0: p = 0.5 + sum over odd m < N of
// (2 / (pi m)) Im sum_j A_j e^(i omega (t + ...)) e^(i kappa_j x).
std::vector<double> BiotCurve(const vendrisk::Params& p, const std::vector<int>& points, bool rigid = false) {
  const BiotSoil b = BiotOf(p);
  const Quad pi = QuadPi();
  const double N = vendrisk::TermCount(p);
  std::vector<Quad> sum(points.size(), 0);
  for (double m = 1; m < N; m += 2) {
    const Quad omega = 2 * pi * (Quad)m / (Quad)p.Tb;
    for (const BiotWave& w : BiotWaves(b, omega, rigid)) {
      const QuadComplex atSensor = w.A * cexpq(MakeComplex(0, 1) * w.kappa * (Quad)p.x) * 2 / (pi * (Quad)m);
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Quad t = (Quad)(points[i] * p.T / 100);
        sum[i] += cimagq(atSensor * cexpq(MakeComplex(0, omega * t))) - cimagq(atSensor);
      }
    }
  }
  return std::vector<double>(sum.begin(), sum.end());
}

const std::vector<int> kSevenTimes = {0, 20, 28, 40, 60, 80, 100};

}  // namespace

// The equations of motion give the program's waves: the default soil, one
// with tortuosity and a Biot coefficient below one, one with compressible
// particles, at the curve's seven times.
TEST(AnalyticColumnLimits, CurveSolvesTheEquationsOfMotion) {
  const HeavySoil soils[] = {{"defaults", 1.0, 0.0, 1e-3, 0.0},
                             {"alpha 0.8, a 0.5", 0.8, 0.5, 1e-3, 0.0},
                             {"alpha 0.7, a 1.5, k 1e-2, Cs 2e-4", 0.7, 1.5, 1e-2, 2e-4}};
  for (const HeavySoil& h : soils) {
    const vendrisk::Params p = HeavyParams(h, 2650.0);
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    const std::vector<double> ref = BiotCurve(p, kSevenTimes);
    for (std::size_t i = 0; i < kSevenTimes.size(); ++i)
      EXPECT_NEAR(curve[size_t(kSevenTimes[i])], ref[i], 1e-9) << h.what << " i " << kSevenTimes[i];
  }
}

// A heavy solid with a Biot coefficient below one, over the whole range from
// rho_s = 1e6 (where the solid wave still carries an amplitude of order
// rf = rhoF / rho, about 2e-3) to 1e20: the curve is the one of the
// equations of motion, and from rho_s 1e16 on the one of a rigid skeleton,
// where the fluid alone carries the load (rf below 1e-13).
TEST(AnalyticColumnLimits, HeavySolidFollowsTheEquationsOfMotionToTheRigidSkeleton) {
  const HeavySoil soils[] = {{"alpha 0.8, a 0.5", 0.8, 0.5, 1e-3, 0.0},
                             {"alpha 0.7, a 1.5, k 1e-2, Cs 2e-4", 0.7, 1.5, 1e-2, 2e-4},
                             {"alpha 0.5, k 1e-4", 0.5, 0.0, 1e-4, 0.0}};
  for (const HeavySoil& h : soils) {
    const std::vector<double> rigid = BiotCurve(HeavyParams(h, 1e20), kSevenTimes, true);
    for (double rhoS : {1e6, 1e7, 1e8, 1e10, 1e12, 1e14, 1e16, 1e18, 1e20}) {
      const vendrisk::Params p = HeavyParams(h, rhoS);
      const std::vector<double> curve = vendrisk::PressureCurve(p);
      const std::vector<double> ref = BiotCurve(p, kSevenTimes);
      double apart = 0;
      for (std::size_t i = 0; i < kSevenTimes.size(); ++i) {
        const double v = curve[size_t(kSevenTimes[i])];
        EXPECT_NEAR(v, ref[i], 1e-9) << h.what << " rhoS " << rhoS << " i " << kSevenTimes[i];
        if (rhoS >= 1e16) {
          EXPECT_NEAR(v, rigid[i], 1e-9) << h.what << " rhoS " << rhoS << " i " << kSevenTimes[i];
        }
        apart = std::max(apart, std::fabs(v - rigid[i]));
      }
      // The solid's share shows at the lighter densities.
      if (rhoS <= 1e8) {
        EXPECT_GT(apart, 1e-7) << h.what << " rhoS " << rhoS;
      }
    }
  }
}

// A Biot coefficient equal to the porosity: the pressure then acts on the
// fluid alone and the two phases are coupled by the drag only, so the solid
// wave's root lies on c1 = 1 - alpha rf and carries almost no pressure (the
// near pair of the amplitudes). With a weak drag (k 0.1 and more) and a
// strong one (k 1e-3, where the roots change sides within the series) the
// curve is the one of the equations of motion; without drag (k 1e12) it is
// the step of the fluid wave alone, at c_f = sqrt(n / (rhoF S (1 + a))):
// the block's partial Fourier sum delayed by x / c_f.
TEST(AnalyticColumnLimits, BiotCoefficientEqualToPorosity) {
  struct Case {
    const char* what;
    double n, a, k, x;
  };
  const Case cases[] = {
      {"n = alpha = 0.6, k 0.1", 0.6, 0.0, 0.1, 0.2}, {"k 1e-3", 0.6, 0.0, 1e-3, 0.2},
      {"k 10, sensor 0.4", 0.6, 0.0, 10.0, 0.4},      {"n = alpha = 0.3, k 0.1", 0.3, 0.0, 0.1, 0.2},
      {"n = alpha = 0.6, a 0.2", 0.6, 0.2, 0.1, 0.2},
  };
  for (const Case& c : cases) {
    vendrisk::Params p;
    p.n = p.alpha = c.n;
    p.a = c.a;
    p.k = c.k;
    p.x = c.x;
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    const std::vector<double> ref = BiotCurve(p, kSevenTimes);
    for (std::size_t i = 0; i < kSevenTimes.size(); ++i)
      EXPECT_NEAR(curve[size_t(kSevenTimes[i])], ref[i], 1e-9) << c.what << " i " << kSevenTimes[i];
  }
  for (double n : {0.6, 0.3}) {
    vendrisk::Params p;
    p.n = p.alpha = n;
    p.k = 1e12;
    const std::vector<double> curve = vendrisk::PressureCurve(p);
    const double S = n * p.cf * 1e-6, delay = p.x * std::sqrt(p.rhoF * S / n);
    const double N = vendrisk::TermCount(p);
    auto partialSum = [&](double t) {
      long double r = 0;
      for (double m = 1; m < N; m += 2) r += 2 / (soil::kPi * m) * std::sin(2 * soil::kPi * m * (t - delay) / p.Tb);
      return (double)r;
    };
    for (int i = 0; i <= 100; ++i)
      ASSERT_NEAR(curve[size_t(i)], partialSum(i * p.T / 100) - partialSum(0), 1e-9) << "n " << n << " i " << i;
  }
}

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
      for (int i = 0; i <= 100; ++i)
        ASSERT_NEAR((*curve)[size_t(i)], base[size_t(i)], 1e-6) << h.what << " rhoS " << rhoS << " i " << i;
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
