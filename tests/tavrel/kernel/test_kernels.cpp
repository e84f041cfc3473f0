// Edge responses of the strip-load problem: impulses, integrands, end terms,
// stepping rules and head waves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "rayleigh.h"
#include "impulse_quadrature.h"
#include "strip_kernels.h"
#include "wave_batches.h"

namespace {

using namespace tavrel;

constexpr double kNu = 0.25;

using Kernel = std::function<double(double, double, double, double)>;
using StepRule = std::function<double(double, double, double, double, double)>;

void ExpectRelative(double got, double want, double rel, const std::string& what) {
  if (want == 0.0) {
    EXPECT_EQ(got, 0.0) << what;
  } else {
    EXPECT_NEAR(got, want, rel * std::fabs(want)) << what;
  }
}

struct KernelCase {
  const char* name;
  Kernel f;
  double x, z, t, want;
};

#define KC(fn, x, z, t, want) \
  KernelCase { #fn "(" #x ", " #z ", " #t ")", fn, x, z, t, want }

// Values at nu = 0.25.
const KernelCase kKernelCases[] = {
    KC(IsoImpulseP, 0.5, 1, 2, -0.058113986858236974),
    KC(IsoImpulseP, -0.5, 1, 2, 0.058113986858236974),
    KC(IsoImpulseP, 0.0, 1, 2, 0.0),
    KC(IsoImpulseP, 2.0, 1, 1, 0.0),  // before the P front at 1.291
    KC(IsoIntegrandP, 0.5, 1, 2, -0.015864927400018877),
    KC(IsoEndTermP, 0.5, 1, 2, 0.3384716914220351),
    KC(IsoEndTermP, -0.5, 1, 2, -0.3384716914220351),
    KC(IsoEndTermP, 0.0, 1, 2, 0.4999994889018554),  // x held at +1e-6
    KC(IsoJumpTerm, -0.5, 1, 2, 1.0),
    KC(IsoJumpTerm, 0.5, 1, 2, 0.0),
    KC(IsoJumpTerm, -0.5, 1, 0.5, 0.0),  // before eta z

    KC(SxxImpulseP, 0.5, 1, 2, 8.215691557028782),
    KC(SxxImpulseP, -0.5, 1, 2, -8.215691557028782),
    KC(SxxImpulseS, 0.5, 1, 2, -2.025987727069295),
    KC(SxxImpulseS, -0.5, 1, 2, 2.025987727069295),
    KC(SxxIntegrandP, 0.5, 1, 2, 1.180169381880405),
    KC(SxxIntegrandS, 0.5, 1, 2, -1.0602674873874172),
    KC(SxxJumpTerm, -0.5, 1, 2, 0.33333333333333337),
    KC(SxxHeadWaveKernel, 3, 0.5, 2.5, 0.00024133275208659667),
    KC(SxxHeadWaveKernel, -3, 0.5, 2.5, -0.00024133275208659667),
    KC(SxxHeadWaveKernel, 3, 0.5, 2.0, 0.0),  // before the head-wave front
    KC(SxxHeadWaveKernel, 3, 0.5, 3.1, 0.0),  // after the S front

    KC(SzzImpulseP, 0.5, 1, 2, -8.293176872839766),
    KC(SzzImpulseS, 0.5, 1, 2, 2.025987727069295),
    KC(SzzIntegrandP, 0.5, 1, 2, -1.2013226184137638),
    KC(SzzIntegrandS, 0.5, 1, 2, 1.0602674873874172),
    KC(SzzJumpTerm, -0.5, 1, 2, 1.0),
    KC(SzzHeadWaveKernel, 3, 0.5, 2.5, -0.00024133275208659667),

    KC(SxzImpulseP, 0.5, 1, 2, 1.5682167075070197),
    KC(SxzImpulseP, -0.5, 1, 2, 1.5682167075070197),
    KC(SxzImpulseS, 0.5, 1, 2, -1.3440742621139377),
    KC(SxzImpulseS, -0.5, 1, 2, -1.3440742621139377),
    KC(SxzIntegrandP, 0.5, 1, 2, 0.7405336802720494),
    KC(SxzIntegrandS, 0.5, 1, 2, -0.6894210254083792),
    KC(SxzHeadWaveKernel, 3, 0.5, 2.5, -6.932194167780213e-06),
    KC(SxzHeadWaveKernel, -3, 0.5, 2.5, -6.932194167780213e-06),
};

TEST(StripKernels, ReferenceValues) {
  for (const KernelCase& c : kKernelCases) ExpectRelative(c.f(c.x, c.z, c.t, kNu), c.want, 1e-12, c.name);
}

struct StepCase {
  const char* name;
  StepRule f;
  double x, z, t0, t1, want;
};
#define SC(fn, x, z, t0, t1, want) \
  StepCase { #fn "(" #x ", " #z ", " #t0 ", " #t1 ")", fn, x, z, t0, t1, want }

const StepCase kStepCases[] = {
    SC(IsoSimpsonStepP, 0.5, 1, 2, 2.01, -0.00015771628262205994),
    SC(SxxSimpsonStepP, 0.5, 1, 2, 2.01, 0.011834730433089238),
    SC(SxxSimpsonStepS, 0.5, 1, 2, 2.01, -0.010638845178601638),
    SC(SzzSimpsonStepP, 0.5, 1, 2, 2.01, -0.01204501880991729),
    SC(SzzSimpsonStepS, 0.5, 1, 2, 2.01, 0.010638845178601638),
    SC(SxzSimpsonStepP, 0.5, 1, 2, 2.01, 0.0074312713088460465),
    SC(SxzSimpsonStepS, 0.5, 1, 2, 2.01, -0.006923107769355976),
};

TEST(StripKernels, StepReferenceValues) {
  for (const StepCase& c : kStepCases) ExpectRelative(c.f(c.x, c.z, c.t0, c.t1, kNu), c.want, 1e-12, c.name);
}

// ---- the time integrals against the converged quadrature ----

struct WaveRules {
  const char* name;
  tavrel_test::Stress stress;
  double (*simpsonP)(double, double, double, double, double);
  double (*endP)(double, double, double, double);
  double (*simpsonS)(double, double, double, double, double);
  double (*endS)(double, double, double, double);
};
const WaveRules kWaveRules[] = {
    {"Sxx", tavrel_test::Stress::Sxx, SxxSimpsonStepP, SxxEndTermP, SxxSimpsonStepS, SxxEndTermS},
    {"Szz", tavrel_test::Stress::Szz, SzzSimpsonStepP, SzzEndTermP, SzzSimpsonStepS, SzzEndTermS},
    {"Sxz", tavrel_test::Stress::Sxz, SxzSimpsonStepP, SxzEndTermP, SxzSimpsonStepS, SxzEndTermS},
};

TEST(StripKernels, EndTermsAddBackWhatTheIntegrandsSubtract) {
  // Steps of 0.01 from 0 plus the end term give the whole time integral of
  // the impulse response.  The Simpson error of the arrival steps stays (it
  // is largest near the critical distance |u| = z sqrt(eta2 / (1 - eta2)) =
  // 0.707); an end term whose frozen value is not the integrand's adds a
  // mismatch times its logarithm, which keeps growing with t.
  struct Case {
    double u, tol;
  };
  const Case cases[] = {{0.75, 2e-3}, {-0.75, 2e-3}, {-0.4, 1e-4}, {1.5, 3e-4}, {2.0, 1e-4}, {3.65, 1e-4}};
  for (const WaveRules& w : kWaveRules)
    for (const Case& c : cases) {
      double p = 0.0, s = 0.0, tau = 0.0;
      double errP5 = 0.0, errS5 = 0.0;
      for (int k = 1; k <= 4000; ++k) {
        p += w.simpsonP(c.u, 1.0, tau, tau + 0.01, kNu);
        s += w.simpsonS(c.u, 1.0, tau, tau + 0.01, kNu);
        tau += 0.01;
        if (k != 500 && k != 4000) continue;
        const tavrel_test::EdgeIntegrals want = tavrel_test::QuadratureEdge(w.stress, c.u, 1.0, tau, kNu);
        const double errP = p + w.endP(c.u, 1.0, tau, kNu) - want.p;
        const double errS = s + w.endS(c.u, 1.0, tau, kNu) - want.s;
        EXPECT_LT(std::fabs(errP), c.tol) << w.name << " P u " << c.u << " t " << tau;
        EXPECT_LT(std::fabs(errS), c.tol) << w.name << " S u " << c.u << " t " << tau;
        if (k == 500) {
          errP5 = errP;
          errS5 = errS;
        } else {
          EXPECT_NEAR(errP, errP5, 1e-7) << w.name << " P error grows, u " << c.u;
          EXPECT_NEAR(errS, errS5, 1e-7) << w.name << " S error grows, u " << c.u;
        }
      }
    }
}

TEST(StripKernels, HeadWaveStepsAgainstTheQuadrature) {
  // Single steps of 0.01 at nu = 0.25, z = 0.5 (sub-step 0.001): inside the
  // head-wave interval, where the kernel changes sign near 2.49, and over the
  // head-wave front th = 2.1403.
  using tavrel_test::Stress;
  struct Case {
    const char* name;
    double (*step)(double, double, double, double, double);
    Stress stress;
    double x, t0, rel;
  };
  const double arrival = 2.1398990980327404;
  const Case cases[] = {
      {"Sxx", SxxHeadWaveStep, Stress::Sxx, 3, 2.5, 2e-4},      {"Szz", SzzHeadWaveStep, Stress::Szz, 3, 2.5, 2e-4},
      {"Sxz", SxzHeadWaveStep, Stress::Sxz, 3, 2.5, 3e-4},      {"Sxx", SxxHeadWaveStep, Stress::Sxx, -3, 2.5, 2e-4},
      {"Szz", SzzHeadWaveStep, Stress::Szz, 3, arrival, 2e-3},  {"Sxx", SxxHeadWaveStep, Stress::Sxx, 3, arrival, 2e-3},
      {"Sxz", SxzHeadWaveStep, Stress::Sxz, -3, arrival, 2e-3},
  };
  for (const Case& c : cases) {
    const double t1 = c.t0 + 0.01;
    const double want = tavrel_test::QuadratureEdge(c.stress, c.x, 0.5, t1, kNu).head -
                        tavrel_test::QuadratureEdge(c.stress, c.x, 0.5, c.t0, kNu).head;
    EXPECT_NEAR(c.step(c.x, 0.5, c.t0, t1, kNu), want, c.rel * std::fabs(want)) << c.name << " " << c.x << " " << c.t0;
  }
}

TEST(StripKernels, HeadWaveAcrossTheShearFront) {
  // The head wave ends like 1 / sqrt(r^2 - t^2) at the S front r; whatever
  // the step and wherever r falls among the sub-steps, the steps add up to
  // the whole head-wave integral (a midpoint just before r would add a
  // spike of up to some 5 % of it, one just after would drop the last part).
  using tavrel_test::Stress;
  for (double x : {3.0, 2.2, 1.5, -1.8})
    for (double z : {0.5, 1.0})
      for (double dt : {0.01, 0.013, 0.0071}) {
        double sxx = 0.0, sxz = 0.0, t = 0.0;
        for (int k = 0; k < 1000; ++k, t += dt) {
          sxx += SxxHeadWaveStep(x, z, t, t + dt, kNu);
          sxz += SxzHeadWaveStep(x, z, t, t + dt, kNu);
        }
        const double wxx = tavrel_test::QuadratureEdge(Stress::Sxx, x, z, t, kNu).head;
        const double wxz = tavrel_test::QuadratureEdge(Stress::Sxz, x, z, t, kNu).head;
        EXPECT_NEAR(sxx, wxx, 1e-3 * std::fabs(wxx)) << x << " " << z << " " << dt;
        EXPECT_NEAR(sxz, wxz, 1e-3 * std::fabs(wxz)) << x << " " << z << " " << dt;
      }
}

}  // namespace

namespace {

// ---- complex arithmetic and the Rayleigh function ----

TEST(StripComplex, PrincipalSquareRoot) {
  struct Case {
    Complex w, want;
  };
  const Case cases[] = {
      {{4, 0}, {2, 0}}, {{0, 0}, {0, 0}},   {{-4, 0.0}, {0, 2}}, {{-4, -0.0}, {0, -2}},
      {{0, 2}, {1, 1}}, {{0, -2}, {1, -1}}, {{3, 4}, {2, 1}},    {{-3, -4}, {1, -2}},
  };
  for (const Case& c : cases) {
    const Complex s = Sqrt(c.w);
    EXPECT_NEAR(s.re, c.want.re, 1e-15) << c.w.re << " " << c.w.im;
    EXPECT_NEAR(s.im, c.want.im, 1e-15) << c.w.re << " " << c.w.im;
    EXPECT_GE(s.re, 0.0);
  }
}

TEST(StripComplex, QuotientAndProduct) {
  const Complex a{1.5, -2.0}, b{-0.5, 3.0};
  const Complex q = a / b;
  const Complex back = q * b;
  EXPECT_NEAR(back.re, a.re, 1e-15);
  EXPECT_NEAR(back.im, a.im, 1e-15);
  const Complex s = a + b;
  EXPECT_EQ(s.re, 1.0);
  EXPECT_EQ(s.im, 1.0);
}

TEST(StripComplex, RayleighDenominatorVanishesAtTheRayleighPole) {
  // On the real axis beyond 1 the denominator is the Rayleigh function, whose
  // root is the slowness cs/cR of the Rayleigh wave.
  for (double nu : {0.0, 0.1, 0.25, 0.4}) {
    const double eta2 = soil::Eta2(nu);
    const double pole = 1.0 / soil::RayleighVelocityRatio(nu);
    const Complex at = RayleighDenominator({pole, 0.0}, eta2);
    EXPECT_NEAR(at.re, 0.0, 1e-10) << nu;
    EXPECT_NEAR(at.im, 0.0, 1e-12) << nu;
    EXPECT_LT(RayleighDenominator({pole * 0.99, 0.0}, eta2).re * RayleighDenominator({pole * 1.01, 0.0}, eta2).re,
              0.0);  // a simple root
    const Complex origin = RayleighDenominator({0.0, 0.0}, eta2);
    EXPECT_NEAR(origin.re, 1.0, 1e-15);
  }
}

// ---- symmetries ----

TEST(StripKernels, NormalStressKernelsAreOddAndShearKernelsEvenInX) {
  using K = double (*)(double, double, double, double);
  const K odd[] = {IsoImpulseP,       SxxImpulseP,       SxxImpulseS, SzzImpulseP, SzzImpulseS,
                   SxxHeadWaveKernel, SzzHeadWaveKernel, IsoEndTermP, SxxEndTermP, SzzEndTermP};
  const K even[] = {SxzImpulseP, SxzImpulseS,   SxzHeadWaveKernel, SxzEndTermP,
                    SxzEndTermS, SxzIntegrandP, SxzIntegrandS};
  for (double x : {0.3, 1.7, 3.0})
    for (double t : {1.0, 2.2, 3.05}) {
      for (K f : odd) EXPECT_NEAR(f(-x, 0.5, t, kNu), -f(x, 0.5, t, kNu), 1e-14) << x << " " << t;
      for (K f : even) EXPECT_NEAR(f(-x, 0.5, t, kNu), f(x, 0.5, t, kNu), 1e-14) << x << " " << t;
    }
  // The S and head waves of the two normal stresses are exact negatives.
  for (double x : {-3.0, 0.5, 3.0}) {
    EXPECT_EQ(SzzImpulseS(x, 0.5, 3.1, kNu), -SxxImpulseS(x, 0.5, 3.1, kNu));
    EXPECT_EQ(SzzHeadWaveKernel(x, 0.5, 2.7, kNu), -SxxHeadWaveKernel(x, 0.5, 2.7, kNu));
    EXPECT_EQ(SzzHeadWaveStep(x, 0.5, 2.7, 2.71, kNu), -SxxHeadWaveStep(x, 0.5, 2.7, 2.71, kNu));
  }
}

TEST(StripKernels, NothingBeforeTheFronts) {
  // x = 2, z = 1: P front at eta r = 1.291, S front at r = 2.236.
  const double x = 2.0, z = 1.0;
  for (double t : {0.5, 1.29}) {
    EXPECT_EQ(SxxImpulseP(x, z, t, kNu), 0.0);
    EXPECT_EQ(SxxIntegrandP(x, z, t, kNu), 0.0);
    EXPECT_EQ(SxxEndTermP(x, z, t, kNu), 0.0);
    EXPECT_EQ(SxzEndTermP(x, z, t, kNu), 0.0);
    EXPECT_EQ(IsoEndTermP(x, z, t, kNu), 0.0);
    EXPECT_EQ(SzzSimpsonStepP(x, z, t - 0.01, t, kNu), 0.0);
  }
  for (double t : {1.5, 2.236}) {
    EXPECT_EQ(SxxImpulseS(x, z, t, kNu), 0.0);
    EXPECT_EQ(SxzIntegrandS(x, z, t, kNu), 0.0);
    EXPECT_EQ(SzzEndTermS(x, z, t, kNu), 0.0);
  }
  // No head wave inside the critical angle (x = 0.5, z = 1).
  for (double t : {1.0, 1.1, 1.2}) EXPECT_EQ(SxxHeadWaveKernel(0.5, 1.0, t, kNu), 0.0);
}

// ---- stepping rules ----

TEST(StripStepping, PanelCount) {
  EXPECT_EQ(PanelCount(0.01, 0.005), 2);
  EXPECT_EQ(PanelCount(0.1, 0.03), 4);
  EXPECT_EQ(PanelCount(0.1, 0.1 * 0.1), 10);
  EXPECT_EQ(PanelCount(0.1 * (1 + 4e-16), 0.01), 10);  // rounding of the step adds no sliver panel
  EXPECT_EQ(PanelCount(0.01, 0.1 * 0.001), 100);
  EXPECT_EQ(PanelCount(0.1, 0.1 * 0.001), 1000);
  EXPECT_EQ(PanelCount(0.0, 0.1), 1);
}

// Reference: the same integral from 100 short steps whose panels fit exactly.
double FineSteps(double (*rule)(double, double, double, double, double), double x, double z, double t0, double t1) {
  double sum = 0.0;
  const int n = 100;
  for (int k = 0; k < n; ++k) sum += rule(x, z, t0 + (t1 - t0) * k / n, t0 + (t1 - t0) * (k + 1) / n, kNu);
  return sum;
}

TEST(StripStepping, SubStepsCoverTheWholeStep) {
  // z = 0.3: sub-steps of at most 0.03 do not divide a step of 0.1.  Covering
  // only 2.0 .. 2.09 (three panels) would miss a tenth of the integral.
  using Rule = double (*)(double, double, double, double, double);
  const Rule rules[] = {SxxSimpsonStepP, SxxSimpsonStepS, SzzSimpsonStepP,
                        SzzSimpsonStepS, SxzSimpsonStepP, SxzSimpsonStepS};
  for (Rule r : rules) {
    const double want = FineSteps(r, 0.5, 0.3, 2.0, 2.1);
    EXPECT_NEAR(r(0.5, 0.3, 2.0, 2.1, kNu), want, 1e-6 * std::fabs(want));
  }
}

// The head-wave integral over [t0, t1] by a fine midpoint rule.
double FineHead(double (*kernel)(double, double, double, double), double x, double z, double t0, double t1) {
  const int n = 200000;
  const double h = (t1 - t0) / n;
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += kernel(x, z, t0 + (k + 0.5) * h, kNu) * h;
  return sum;
}

TEST(StripStepping, HeadWaveCountsFromItsFrontInTheArrivalStep) {
  // x = 3, z = 0.5: head-wave front at th = 2.1403.  Steps of 0.01 whose
  // first midpoint lies before the front still carry the head wave of the
  // rest of the step.
  const double th = 2.1402990980327403;
  struct Rule {
    double (*step)(double, double, double, double, double);
    double (*kernel)(double, double, double, double);
  };
  const Rule rules[] = {{SxxHeadWaveStep, SxxHeadWaveKernel},
                        {SzzHeadWaveStep, SzzHeadWaveKernel},
                        {SxzHeadWaveStep, SxzHeadWaveKernel}};
  for (const Rule& r : rules)
    for (double before : {0.0003, 0.002, 0.0068}) {
      const double t0 = th - before, t1 = t0 + 0.01;
      const double got = r.step(3.0, 0.5, t0, t1, kNu);
      const double want = FineHead(r.kernel, 3.0, 0.5, t0, t1);
      EXPECT_NE(got, 0.0) << before;
      EXPECT_NEAR(got, want, 0.03 * std::fabs(want)) << before;
    }
  // The step that ends at the front has nothing yet.
  EXPECT_EQ(SxxHeadWaveStep(3.0, 0.5, th - 0.01, th, kNu), 0.0);
}

TEST(StripStepping, HeadWaveStepsAddUpToTheFineIntegral) {
  // From before the head-wave front at 2.1403 to 3.003, short of the S
  // front at 3.0414, where the kernel has an integrable singularity.  The
  // front falls into the step 2.133 .. 2.143, after its first midpoint;
  // dropping that step would lose about 1 % here.
  double sum = 0.0;
  double t = 2.003;
  for (int k = 0; k < 100; ++k, t += 0.01) sum += SzzHeadWaveStep(3.0, 0.5, t, t + 0.01, kNu);
  const double want = FineHead(SzzHeadWaveKernel, 3.0, 0.5, 2.003, t);
  EXPECT_NEAR(sum, want, 1e-3 * std::fabs(want));
}

// ---- no NaN or infinity anywhere near the fronts ----

TEST(StripKernels, FiniteAtAndNearTheFronts) {
  using K = double (*)(double, double, double, double);
  const K kernels[] = {IsoImpulseP,   IsoIntegrandP, IsoEndTermP,       SxxImpulseP, SxxIntegrandP,
                       SxxEndTermP,   SxxImpulseS,   SxxIntegrandS,     SxxEndTermS, SxxHeadWaveKernel,
                       SzzIntegrandP, SzzIntegrandS, SzzHeadWaveKernel, SxzImpulseP, SxzIntegrandP,
                       SxzEndTermP,   SxzImpulseS,   SxzIntegrandS,     SxzEndTermS, SxzHeadWaveKernel};
  for (double nu : {0.0, 0.25, 0.4999})
    for (double z : {0.001, 1.0, 1000.0})
      for (double x : {-51.0, -1.0, 0.0, 1e-13, z, 3.0, 51.0}) {
        const double eta2 = soil::Eta2(nu);
        const double r = std::sqrt(x * x + z * z);
        const double th = std::sqrt(eta2) * std::fabs(x) + std::sqrt(1.0 - eta2) * z;
        for (double front : {std::sqrt(eta2) * r, th, r})
          for (double d : {-1e-9, 0.0, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3}) {
            const double t = front * (1.0 + d) + d;
            if (!(t > 0.0)) continue;
            for (K f : kernels) EXPECT_TRUE(std::isfinite(f(x, z, t, nu))) << nu << " " << z << " " << x << " " << t;
          }
      }
}

}  // namespace

// ---- the integrands of many edges at once ----

namespace {

using namespace tavrel::detail;

TEST(StripBatches, SameBitsAsOneEdgeAtATime) {
  // Edges before, at and after their fronts, inside and beyond the critical
  // angle, an odd count (the last edges take the one-edge form), every
  // component mask the windows use; both vector widths.
  const double z = 0.7, nu = 0.3;
  const Medium m = MediumOf(nu);
  std::vector<double> x, r2, frozen[kSlots];
  for (int k = 0; k < 23; ++k) {
    const double u = 0.05 + 0.37 * k;
    x.push_back(u);
    r2.push_back(u * u + z * z);
  }
  const unsigned masks[] = {Bit(kIso), Bit(kXX), Bit(kZZ), Bit(kXZ), Bit(kXX) | Bit(kZZ) | Bit(kXZ)};
  for (bool sWave : {false, true})
    for (unsigned mask : masks) {
      if (sWave && mask == Bit(kIso)) continue;
      for (int k = 0; k < kSlots; ++k) frozen[k].assign(x.size(), 0.0);
      for (size_t j = 0; j < x.size(); ++j) {
        double f[kSlots];
        if (sWave) {
          SImpulses(x[j], z, r2[j], SFrontTime(r2[j]), m, mask, f);
        } else {
          PImpulses(x[j], z, r2[j], PFrontTime(r2[j], m), m, mask, f);
        }
        for (int k = 0; k < kSlots; ++k) frozen[k][j] = f[k];
      }
      EdgeBatch b;
      b.n = x.size();
      b.x = x.data();
      b.r2 = r2.data();
      for (int k = 0; k < kSlots; ++k) b.frozen[k] = frozen[k].data();
      for (double t : {0.5, 1.3, 2.0, 4.4, 9.0}) {
        std::vector<double> wide[kSlots], two[kSlots];
        double* w[kSlots];
        double* v[kSlots];
        for (int k = 0; k < kSlots; ++k) {
          wide[k].assign(x.size(), -1.0);
          two[k].assign(x.size(), -1.0);
          w[k] = wide[k].data();
          v[k] = two[k].data();
        }
        if (sWave) {
          SIntegrandBatch(b, z, t, m.eta2, mask, w);
          SIntegrandBatchTwoLanes(b, z, t, m.eta2, mask, v);
        } else {
          PIntegrandBatch(b, z, t, m.eta2, m.eta2 * z * z, mask, w);
          PIntegrandBatchTwoLanes(b, z, t, m.eta2, m.eta2 * z * z, mask, v);
        }
        for (size_t j = 0; j < x.size(); ++j) {
          double one[kSlots];
          double fr[kSlots] = {frozen[0][j], frozen[1][j], frozen[2][j], frozen[3][j]};
          if (sWave) {
            SIntegrands(x[j], z, r2[j], t, m, mask, fr, one);
          } else {
            PIntegrands(x[j], z, r2[j], m.eta2 * z * z, t, m, mask, fr, one);
          }
          for (int k = 0; k < kSlots; ++k) {
            if (!(mask & (1u << k))) continue;
            EXPECT_EQ(wide[k][j], one[k]) << sWave << " mask " << mask << " t " << t << " edge " << j;
            EXPECT_EQ(two[k][j], one[k]) << sWave << " mask " << mask << " t " << t << " edge " << j;
          }
        }
      }
    }
}

TEST(StripBatches, HeadWaveSubStepsAsOneEdgeAtATime) {
  // One sub-step of 0.001 at several times for 13 edges (an odd count):
  // where the sub-step lies between the fronts and away from them, both
  // vector widths add exactly what HeadMidpoints gives for that edge; near a
  // front (the Gauss rule) and outside the head wave they add nothing.
  const double z = 0.5, nu = 0.25, h = 0.001;
  const Medium m = MediumOf(nu);
  std::vector<double> x, r2, r, th;
  std::vector<HeadEdge> edges;
  for (int k = 0; k < 13; ++k) {
    const double u = (k % 2 == 0 ? 1.0 : -1.0) * (0.6 + 0.41 * k);
    const HeadEdge e = MakeHeadEdge(u, z, m);
    if (!e.exists) continue;
    edges.push_back(e);
    x.push_back(u);
    r2.push_back(e.r2);
    r.push_back(e.r);
    th.push_back(e.th);
  }
  ASSERT_GT(edges.size(), 8u);
  HeadBatch b;
  b.n = x.size();
  b.x = x.data();
  b.r2 = r2.data();
  b.r = r.data();
  b.th = th.data();
  const unsigned all = Bit(kXX) | Bit(kZZ) | Bit(kXZ);
  int midpoints = 0;
  for (double a : {0.3, 1.0, 1.6, 2.2, 3.0, 4.1}) {
    std::vector<double> wide[kSlots], two[kSlots];
    double* w[kSlots];
    double* v[kSlots];
    for (int k = 0; k < kSlots; ++k) {
      wide[k].assign(b.n, 0.0);
      two[k].assign(b.n, 0.0);
      w[k] = wide[k].data();
      v[k] = two[k].data();
    }
    HeadSubStepBatch(b, z, a, a + h, h, m.eta2, all, w);
    HeadSubStepBatchTwoLanes(b, z, a, a + h, h, m.eta2, all, v);
    for (size_t j = 0; j < b.n; ++j) {
      const HeadEdge& e = edges[j];
      const bool midpoint = a >= e.th + 8.0 * h && a + h <= e.r - 8.0 * h;
      double one[kSlots];
      HeadMidpoints(x[j], z, e, a, a + h, h, 1, m, all, one);
      midpoints += midpoint;
      for (int k = kXX; k <= kXZ; ++k) {
        EXPECT_EQ(wide[k][j], midpoint ? one[k] : 0.0) << "t " << a << " edge " << x[j] << " slot " << k;
        EXPECT_EQ(two[k][j], midpoint ? one[k] : 0.0) << "t " << a << " edge " << x[j] << " slot " << k;
      }
    }
  }
  EXPECT_GT(midpoints, 10);
}

}  // namespace
