// The time stepping of the stress windows.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "case_names.h"
#include "impulse_quadrature.h"
#include "rayleigh.h"
#include "stress_run.h"
#include "strip_approx.h"
#include "strip_kernels.h"

// Counts the allocations of the whole test program, to show that a step
// allocates nothing.
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// (free of what our operator new took from malloc; GCC cannot see that.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace tavrel;

const double kPi = 4 * std::atan(1.0);
const Component kAll[] = {Component::S, Component::Sxx, Component::Sxz, Component::Szz, Component::T};

Params Make(double nu, double za, double xmax, double tmax = 40.0) {
  Params p;
  p.nu = nu;
  p.za = za;
  p.xmax = xmax;
  p.tmax = tmax;
  return p;
}

// Drives a run as the window's timer does: tau advanced by repeated addition.
struct Driver {
  StressRun run;
  Params p;
  double tau = 0.0, dtau;
  Driver(Component c, const Params& params, int npoints, double dt) : run(c, npoints), p(params), dtau(dt) {
    run.Reset(p);
  }
  double End() const { return tau + dtau; }  // end time of the next step
  void Steps(int n) {
    for (int k = 0; k < n; ++k) {
      run.Step(tau, dtau);
      tau += dtau;
    }
  }
  double at(int i) const { return run.exactValues()[i]; }
};

int IndexOf(const StressRun& r, double x) {
  for (size_t i = 0; i < r.xValues().size(); ++i)
    if (r.xValues()[i] == x) return static_cast<int>(i);
  ADD_FAILURE() << "x = " << x << " is not on the grid";
  return 0;
}

// The exact stress of a component from the quadrature fixture.
double Quadrature(Component c, double x, double z, double t, double nu) {
  using tavrel_test::Stress;
  switch (c) {
    case Component::S:
      return tavrel_test::QuadratureStress(Stress::Iso, x, z, t, nu);
    case Component::Sxx:
      return tavrel_test::QuadratureStress(Stress::Sxx, x, z, t, nu);
    case Component::Szz:
      return tavrel_test::QuadratureStress(Stress::Szz, x, z, t, nu);
    case Component::Sxz:
      return tavrel_test::QuadratureStress(Stress::Sxz, x, z, t, nu);
    case Component::T:
      break;
  }
  return tavrel_test::QuadratureDeviatoric(x, z, t, nu);
}

int NearestIndex(const StressRun& r, double x) {
  int best = 0;
  for (size_t i = 0; i < r.xValues().size(); ++i)
    if (std::fabs(r.xValues()[i] - x) < std::fabs(r.xValues()[best] - x)) best = static_cast<int>(i);
  return best;
}

// ---- the isotropic window, as given ----

TEST(StressRunS, ValuesAfter200And500Steps) {
  Driver d(Component::S, Make(0.25, 1, 5), 10, 0.01);  // x = 0, 0.5, .., 5
  const int i0 = IndexOf(d.run, 0), i1 = IndexOf(d.run, 1), i25 = IndexOf(d.run, 2.5);
  d.Steps(200);
  EXPECT_NEAR(d.at(i0), -0.461738412299195, 1e-12 * 0.47);
  EXPECT_NEAR(d.at(i1), -0.2839709343779126, 1e-12 * 0.29);
  EXPECT_NEAR(d.at(i25), -0.05973599170994896, 1e-12 * 0.06);
  d.Steps(300);
  EXPECT_NEAR(d.at(i0), -0.4935568112180613, 1e-12 * 0.5);
  EXPECT_NEAR(d.at(i1), -0.3445844398872248, 1e-12 * 0.35);
  EXPECT_NEAR(d.at(i25), -0.07771622929079085, 1e-12 * 0.08);
}

TEST(StressRunS, Arrivals) {
  // x = 0: nothing until eta za = 0.577, then the plane P wave under the load
  // until the waves of the edges arrive at eta sqrt(2) = 0.8165.
  Driver d(Component::S, Make(0.25, 1, 1.5), 1, 0.01);  // x = 0, 1.5
  for (int step = 1; step <= 100; ++step) {
    const double c = d.End();
    d.Steps(1);
    if (step <= 57) {
      EXPECT_EQ(d.at(0), 0.0) << c;
    } else if (step <= 81) {
      EXPECT_DOUBLE_EQ(d.at(0), -(1.0 - 1.0 / 3.0)) << c;
    }
    if (step == 82) {
      EXPECT_NEAR(d.at(0), -0.6290925551180078, 1e-12);
    }
    if (step == 100) {
      EXPECT_NEAR(d.at(0), -0.4650876968155381, 1e-12);
    }
    // x = 1.5: the wave of the nearer edge arrives at eta sqrt(1.25) = 0.6455.
    if (step <= 64) {
      EXPECT_EQ(d.at(1), 0.0) << c;
    }
    if (step == 70) {
      EXPECT_NEAR(d.at(1), -0.1357387225168389, 1e-12);
    }
  }
}

TEST(StressRunS, NearTheSurfaceAsAccurateAsAtDepthOne) {
  // nu = 0, dtau = 0.01, t = 2.  Near the surface the P-wave integrand of an
  // edge changes within times of the order of z at its front, at the S
  // branch point and at the Rayleigh pole (the pulse, 1 / z high); one
  // Simpson panel per step gave 0.127 for 0.240 at x/a = 1.4 and -1.19 for
  // -0.999 at x/a = 0.2 at za = 0.001.  At every depth the run agrees with
  // the converged quadrature as closely as it does at za = 1.
  const double kAtDepthOne = 3e-5;
  struct Case {
    double za, x, want;  // want: the quadrature, to 1e-6
  };
  const Case cases[] = {
      {0.001, 0.0, -0.999268}, {0.001, 0.2, -0.999230}, {0.001, 0.6, -0.998640}, {0.001, 0.8, -0.775719},
      {0.001, 0.9, -0.773427}, {0.001, 1.1, 0.224054},  {0.001, 1.4, 0.239510},  {0.001, 1.8, 0.249418},
      {0.001, 2.2, 0.249659},  {0.001, 2.6, 0.249449},  {0.001, 2.8, 0.027317},  {0.01, 0.0, -0.992677},
      {0.01, 0.2, -0.992297},  {0.01, 0.7, -0.976135},  {0.01, 0.9, -0.746835},  {0.01, 1.1, 0.195222},
      {0.01, 1.4, 0.232198},   {0.01, 1.7, 0.243709},   {0.01, 2.1, 0.246511},   {0.01, 2.7, 0.236834},
      {1.0, 0.0, -0.439995},   {1.0, 0.5, -0.386677},   {1.0, 1.4, -0.132167},   {1.0, 2.5, 0.001229},
  };
  for (double za : {0.001, 0.01, 1.0}) {
    Driver d(Component::S, Make(0.0, za, 3), 30, 0.01);  // x/a = 0, 0.1, .., 3
    d.Steps(200);
    int checked = 0;
    for (const Case& k : cases) {
      if (k.za != za) continue;
      const int i = NearestIndex(d.run, k.x);
      const double x = d.run.xValues()[i];
      const double quadrature = Quadrature(Component::S, x, za, d.tau, 0.0);
      EXPECT_NEAR(quadrature, k.want, 1e-6) << "za " << za << " x " << x;
      EXPECT_NEAR(d.at(i), quadrature, kAtDepthOne) << "za " << za << " x " << x;
      ++checked;
    }
    EXPECT_GT(checked, 3);
  }
}

TEST(StressRunS, ShallowLinesFollowTheQuadratureClosely) {
  // z/a from 0.001 to 0.05 with the window's step 0.01, from ten to a fifth
  // of the depth: the steps take the panels that follow the P front, the S
  // branch point and the Rayleigh pole of each edge. A slip in one of those
  // instants leaves an error in the time integral that stays for the rest
  // of the run: a branch point 5 % late gives 3e-6 to 4e-6 at z/a 0.001 and
  // 0.002, a front 1 % early 2e-5, a pole 0.5 % late 1e-4 and more. The run
  // agrees with the quadrature to the tolerances below (some twice its
  // error) at t = 1 and 2 over 0 <= x/a <= 3; on the edge x/a = 1 itself the
  // quadrature takes the mean of the two sides, the run one side: left out.
  const struct {
    double za, tol;
  } depths[] = {{0.001, 2e-6}, {0.002, 2e-6}, {0.005, 2e-6}, {0.01, 4e-6}, {0.02, 1e-5}, {0.05, 6e-5}};
  for (double nu : {0.0, 0.25, 0.45})
    for (const auto& k : depths) {
      Driver d(Component::S, Make(nu, k.za, 3), 30, 0.01);  // x/a = 0, 0.1, .., 3
      for (int steps : {100, 100}) {
        d.Steps(steps);
        for (int i = 0; i <= 30; ++i) {
          if (i == 10) continue;
          const double x = d.run.xValues()[i];
          EXPECT_NEAR(d.at(i), Quadrature(Component::S, x, k.za, d.tau, nu), k.tol)
              << "nu " << nu << " za " << k.za << " t " << d.tau << " x " << x;
        }
      }
    }
}

TEST(StressRunS, StepsShortAgainstTheDepthKeepOnePanel) {
  // Where the step is at most a tenth of the depth, the step is the one
  // Simpson panel over it: the kernel's value is that panel, bit for bit.
  const double nu = 0.25;
  for (double za : {0.1, 1.0, 3.0})
    for (double x : {-1.0, -0.3, 0.0, 0.05, 0.7, 2.4})
      for (double t0 : {0.3, 0.77, 1.4, 2.0}) {
        const double dt = 0.1 * za > 0.1 ? 0.1 : 0.1 * za, t1 = t0 + dt, h = t1 - t0;
        const double panel = h *
                             (4.0 * IsoIntegrandP(x, za, t0 + h - 0.5 * h, nu) + IsoIntegrandP(x, za, t0, nu) +
                              IsoIntegrandP(x, za, t0 + h, nu)) *
                             (1.0 / 6.0);
        EXPECT_EQ(IsoSimpsonStepP(x, za, t0, t1, nu), panel) << za << " " << x << " " << t0;
      }
}

// ---- the components, with the head wave of the arrival step counted ----

TEST(StressRunComponents, ArrivalUnderTheCentre) {
  // Before the edge waves the plane P wave alone: Sxx = -(1 - 2 eta2),
  // Szz = -1, T = 1/3.
  Driver xx(Component::Sxx, Make(0.25, 1, 1), 1, 0.01), zz(Component::Szz, Make(0.25, 1, 1), 1, 0.01),
      t(Component::T, Make(0.25, 1, 1), 1, 0.01);
  for (int step = 1; step <= 90; ++step) {
    xx.Steps(1);
    zz.Steps(1);
    t.Steps(1);
    if (step <= 57) {
      EXPECT_EQ(xx.at(0), 0.0);
      EXPECT_EQ(zz.at(0), 0.0);
      EXPECT_EQ(t.at(0), 0.0);
    } else if (step <= 81) {
      EXPECT_DOUBLE_EQ(xx.at(0), -0.33333333333333337);
      EXPECT_DOUBLE_EQ(zz.at(0), -1.0);
      EXPECT_DOUBLE_EQ(t.at(0), 1.0 / 3.0);
    }
    if (step == 82 || step == 90) {
      // Just after the edge waves: the Simpson error of their arrival steps.
      const double c = 0.01 * step;
      EXPECT_NEAR(xx.at(0), tavrel_test::QuadratureStress(tavrel_test::Stress::Sxx, 0, 1, c, 0.25), 5e-5) << c;
      EXPECT_NEAR(zz.at(0), tavrel_test::QuadratureStress(tavrel_test::Stress::Szz, 0, 1, c, 0.25), 5e-5) << c;
    }
  }
}

TEST(StressRunComponents, AgreeWithTheQuadratureOfTheImpulseSolutions) {
  // nu = 0.25, za = 1, steps of 0.01 from 0.  What remains is the Simpson
  // error of the arrival steps; it lasts, but does not grow, and it is
  // largest just beyond the critical distance |x/a -+ 1| = 0.707 (x/a =
  // 0.25, 1.75).
  struct Case {
    double t, x, tol;
  };
  const Case cases[] = {{2, 0, 1e-4},   {2, 1, 1e-4},     {2, 2.5, 2e-4},   {5, 0, 1e-4},     {5, 1, 1e-4},
                        {5, 1.5, 2e-4}, {5, 2.5, 2.5e-4}, {40, 0.25, 2e-3}, {40, 1.75, 2e-3}, {40, 4.65, 1e-4}};
  const Params p = Make(0.25, 1, 4.65);
  for (Component c : {Component::Sxx, Component::Szz, Component::Sxz, Component::T}) {
    Driver d(c, p, 93, 0.01);  // x/a = 0, 0.05, .., 4.65
    int done = 0;
    for (const Case& k : cases) {
      const int steps = static_cast<int>(std::lround(k.t / 0.01));
      d.Steps(steps - done);
      done = steps;
      const int i = NearestIndex(d.run, k.x);
      const double x = d.run.xValues()[i];
      EXPECT_NEAR(d.at(i), Quadrature(c, x, 1, d.tau, 0.25), k.tol)
          << "component " << static_cast<int>(c) << " x " << x << " t " << d.tau;
    }
  }
}

TEST(StressRunComponents, ValuesOfTheConvergedQuadrature) {
  // nu = 0.25, za = 1, steps of 0.01; the reference values are converged
  // quadratures of the impulse solutions (the fixture reproduces them).
  struct Case {
    Component c;
    double t, x, want, tol;
  };
  const Case cases[] = {
      {Component::Sxx, 5, 1.5, -0.205376, 2e-4},   {Component::Szz, 5, 1.5, -0.237335, 2e-4},
      {Component::Sxz, 5, 1.5, -0.216847, 2e-4},   {Component::T, 5, 1.5, 0.217435, 2e-4},
      {Component::Sxx, 5, 2.5, -0.085135, 2.5e-4}, {Component::Sxz, 5, 2.5, -0.097402, 2.5e-4},
      {Component::Sxx, 40, 4.65, -0.055331, 1e-4}, {Component::Sxz, 40, 4.65, -0.012559, 1e-4},
      {Component::Sxx, 40, 1.75, -0.234207, 2e-3},
  };
  for (const Case& k : cases) EXPECT_NEAR(Quadrature(k.c, k.x, 1, k.t, 0.25), k.want, 1e-6) << k.x << " " << k.t;
  const Params p = Make(0.25, 1, 4.65);
  for (Component c : {Component::Sxx, Component::Szz, Component::Sxz, Component::T}) {
    Driver d(c, p, 93, 0.01);
    d.Steps(500);
    for (const Case& k : cases)
      if (k.c == c && k.t == 5) {
        EXPECT_NEAR(d.at(NearestIndex(d.run, k.x)), k.want, k.tol) << k.x;
      }
    d.Steps(3500);
    for (const Case& k : cases)
      if (k.c == c && k.t == 40) {
        EXPECT_NEAR(d.at(NearestIndex(d.run, k.x)), k.want, k.tol) << k.x;
      }
  }
}

TEST(StressRunComponents, LateChangesFollowTheQuadrature) {
  // From t = 20 to 40 the stress creeps towards its static value; the run
  // must follow that creep (-0.001541 in Sxx at x/a = 1.75, -0.001495 at
  // 0.25), not add an error that grows like ln t.
  const Params p = Make(0.25, 1, 1.75);
  for (Component c : {Component::Sxx, Component::Szz, Component::Sxz}) {
    Driver d(c, p, 7, 0.01);  // x/a = 0, 0.25, .., 1.75
    d.Steps(2000);
    const double at20[] = {d.at(1), d.at(7)};
    d.Steps(2000);
    const double at40[] = {d.at(1), d.at(7)};
    for (int k = 0; k < 2; ++k) {
      const double x = k == 0 ? 0.25 : 1.75;
      const double want = Quadrature(c, x, 1, 40, 0.25) - Quadrature(c, x, 1, 20, 0.25);
      EXPECT_NEAR(at40[k] - at20[k], want, 1e-4) << static_cast<int>(c) << " x " << x;
    }
  }
}

TEST(StressRunComponents, SubStepsThatDoNotDivideTheStep) {
  // za = 0.3, dtau = 0.1: Simpson panels of 0.025 and head-wave sub-steps of
  // 0.01.  Covering only 2.0 .. 2.09 of the step 2.0 .. 2.1 gives -0.912.
  Driver d(Component::Szz, Make(0.25, 0.3, 5), 10, 0.1);
  d.Steps(30);
  EXPECT_NEAR(d.at(IndexOf(d.run, 0.5)), Quadrature(Component::Szz, 0.5, 0.3, d.tau, 0.25), 2e-3);
}

// The elastostatic stress of the strip load at (x, z): the limit of every
// window for large times.
double Static(Component c, double x, double z) {
  const double angle = StripAngle(x, 1, z);
  const double dp = (x + 1) * (x + 1) + z * z, dm = (x - 1) * (x - 1) + z * z;
  const double half = ((x + 1) * z / dp - (x - 1) * z / dm) / kPi;  // (Sxx - Szz) / 2
  const double sxz = (z * z / dp - z * z / dm) / kPi;
  switch (c) {
    case Component::S:
      return -angle;
    case Component::Sxx:
      return half - angle;
    case Component::Szz:
      return -half - angle;
    case Component::Sxz:
      return sxz;
    case Component::T:
      break;
  }
  return std::sqrt(half * half + sxz * sxz);
}

TEST(StressRunComponents, StaticStripSolutionAtTheEndOfARun) {
  // The default run (tmax = 40, 4001 steps of 0.01).  By then the transient
  // has decayed to some 5e-4; just beyond the critical distance
  // |x/a -+ 1| = za sqrt(eta2 / (1 - eta2)) (0.707 at nu = 0.25, 0.447 at
  // nu = 0.4) the Simpson error of the arrival steps adds up to 2.3e-3.
  struct Case {
    double nu, x, tol;
  };
  const Case cases[] = {{0.0, 0.0, 1e-3},   {0.25, 0.0, 1e-3}, {0.25, 0.25, 2e-3}, {0.25, 1.75, 2e-3},
                        {0.25, 0.75, 1e-3}, {0.4, 0.5, 3e-3},  {0.4, 1.75, 2e-3}};
  for (double nu : {0.0, 0.25, 0.4}) {
    for (Component c : kAll) {
      Driver d(c, Make(nu, 1, 1.75), 7, 0.01);  // x/a = 0, 0.25, .., 1.75
      int steps = 0;
      while (d.tau < d.p.tmax + d.dtau / 2) {
        d.Steps(1);
        ++steps;
      }
      EXPECT_EQ(steps, 4001);
      for (const Case& k : cases)
        if (k.nu == nu) {
          EXPECT_NEAR(d.at(IndexOf(d.run, k.x)), Static(c, k.x, 1), k.tol)
              << "nu " << nu << " x " << k.x << " component " << static_cast<int>(c);
        }
    }
  }
}

TEST(StressRunComponents, ShearVanishesUnderTheCentreAndTFollowsTheComponents) {
  const Params p = Make(0.25, 1, 5);
  Driver xx(Component::Sxx, p, 10, 0.01), zz(Component::Szz, p, 10, 0.01), xz(Component::Sxz, p, 10, 0.01),
      t(Component::T, p, 10, 0.01);
  for (int step = 0; step < 300; ++step) {
    for (Driver* d : {&xx, &zz, &xz, &t}) d->Steps(1);
    EXPECT_EQ(xz.at(0), 0.0);
    for (int i = 0; i <= 10; ++i) {
      const double d = (zz.at(i) - xx.at(i)) * 0.5;
      EXPECT_EQ(t.at(i), std::sqrt(d * d + xz.at(i) * xz.at(i))) << i;
      const double sxx = xx.run.approxValues()[i], szz = zz.run.approxValues()[i], sxz = xz.run.approxValues()[i];
      const double da = (szz - sxx) * 0.5;
      EXPECT_EQ(t.run.approxValues()[i], std::sqrt(da * da + sxz * sxz)) << i;
    }
  }
}

TEST(StressRunComponents, DeviatoricApproximationJustBehindThePulse) {
  // t = 20, x/a = 16.388: exact T 0.0505; the approximation from the
  // components is close to it.
  Driver d(Component::T, Make(0.25, 1, 16.388), 1, 0.01);
  d.Steps(2000);
  EXPECT_NEAR(d.at(1), Quadrature(Component::T, 16.388, 1, d.tau, 0.25), 1e-4);
  EXPECT_NEAR(d.run.approxValues()[1], 0.0486, 2e-4);
}

TEST(StressRunComponents, NothingBeforeTheFirstArrival) {
  // za = 2, nu = 0.25: the plane P wave arrives at eta za = 1.155.
  for (Component c : kAll) {
    Driver d(c, Make(0.25, 2, 50), 100, 0.01);
    d.Steps(115);
    for (double v : d.run.exactValues()) EXPECT_EQ(v, 0.0) << static_cast<int>(c);
  }
}

// ---- the step written out from the single kernels ----

// One window's step as the program would write it with no sharing at all:
// every accumulator update and every end term from the single kernels.
class Reference {
 public:
  Reference(Component c, const Params& p, int npoints) : c_(c), p_(p) {
    for (int i = 0; i <= npoints; ++i) x_.push_back(i * p.xmax / npoints);
    acc_.assign(x_.size(), {});
    exact_.assign(x_.size(), 0.0);
    approx_.assign(x_.size(), 0.0);
  }
  void Step(double tau, double dtau) {
    const double z = p_.za, nu = p_.nu, c = tau + dtau;
    for (size_t i = 0; i < x_.size(); ++i) {
      const double x = x_[i];
      auto& a = acc_[i];
      const double cr = soil::RayleighVelocityRatio(nu), K = soil::RayleighPoleFactor(nu);
      switch (c_) {
        case Component::S: {
          a[0] += IsoSimpsonStepP(x + 1, z, tau, c, nu);
          a[1] += IsoSimpsonStepP(x - 1, z, tau, c, nu);
          double v = IsoEndTermP(x + 1, z, c, nu) + (a[0] - a[1]);
          v = v - IsoEndTermP(x - 1, z, c, nu);
          v = (IsoJumpTerm(x + 1, z, c, nu) - IsoJumpTerm(x - 1, z, c, nu)) + v;
          const double k = (1 - nu) * 2 / (1 - 2 * nu);
          exact_[i] = (1 - 1 / k) * v;
          approx_[i] = IsoApproximation(x, z, c, {nu, cr, K});
          break;
        }
        case Component::Sxx:
          exact_[i] = Value(kXX, &a[0], x, tau, c);
          approx_[i] = SxxApproximation(x, z, c, {nu, cr, K});
          break;
        case Component::Szz:
          exact_[i] = Value(kZZ, &a[0], x, tau, c);
          approx_[i] = SzzApproximation(x, z, c, {nu, cr, K});
          break;
        case Component::Sxz:
          exact_[i] = Value(kXZ, &a[0], x, tau, c);
          approx_[i] = SxzApproximation(x, z, c, {nu, cr, K});
          break;
        case Component::T: {
          const double sxx = Value(kXX, &a[0], x, tau, c);
          const double szz = Value(kZZ, &a[6], x, tau, c);
          const double sxz = Value(kXZ, &a[12], x, tau, c);
          exact_[i] = std::sqrt(((szz - sxx) * 0.5) * ((szz - sxx) * 0.5) + sxz * sxz);
          approx_[i] = DeviatoricApproximation(x, z, c, {nu, cr, K});
          break;
        }
      }
    }
  }
  const std::vector<double>& exact() const { return exact_; }
  const std::vector<double>& approx() const { return approx_; }

 private:
  using Rule = double (*)(double, double, double, double, double);
  using Term = double (*)(double, double, double, double);
  struct Kernels {
    Rule simpsonP, simpsonS, head;
    Term endP, endS, jump;
  };
  static constexpr Kernels kXX{SxxSimpsonStepP, SxxSimpsonStepS, SxxHeadWaveStep,
                               SxxEndTermP,     SxxEndTermS,     SxxJumpTerm};
  static constexpr Kernels kZZ{SzzSimpsonStepP, SzzSimpsonStepS, SzzHeadWaveStep,
                               SzzEndTermP,     SzzEndTermS,     SzzJumpTerm};
  static constexpr Kernels kXZ{SxzSimpsonStepP, SxzSimpsonStepS, SxzHeadWaveStep, SxzEndTermP, SxzEndTermS, nullptr};

  double Value(const Kernels& k, double* a, double x, double tau, double c) const {
    const double z = p_.za, nu = p_.nu;
    a[0] += k.simpsonP(x + 1, z, tau, c, nu);
    a[1] += k.simpsonP(x - 1, z, tau, c, nu);
    a[2] += k.simpsonS(x + 1, z, tau, c, nu);
    a[3] += k.simpsonS(x - 1, z, tau, c, nu);
    a[4] += k.head(x + 1, z, tau, c, nu);
    a[5] += k.head(x - 1, z, tau, c, nu);
    double v = a[0] - a[1] + a[2] - a[3] + a[4] - a[5];
    v = (k.endP(x + 1, z, c, nu) - k.endP(x - 1, z, c, nu)) + v;
    if (k.jump) v = (k.jump(x + 1, z, c, nu) - k.jump(x - 1, z, c, nu)) + v;
    v = (k.endS(x + 1, z, c, nu) - k.endS(x - 1, z, c, nu)) + v;
    return v;
  }

  Component c_;
  Params p_;
  std::vector<double> x_;
  std::vector<std::array<double, 18>> acc_;
  std::vector<double> exact_, approx_;
};

struct SameBitsCase {
  double nu, za, xmax, dtau;
  int npoints, steps;
};

class StressRunSameBits : public ::testing::TestWithParam<SameBitsCase> {};

TEST_P(StressRunSameBits, AsTheSingleKernels) {
  // The run shares path evaluations between components and edges, keeps
  // per-edge constants and reuses the integrands at the joint of two steps;
  // none of it may change a bit.
  const SameBitsCase& k = GetParam();
  const Params p = Make(k.nu, k.za, k.xmax, 1.0);
  for (Component c : kAll) {
    StressRun run(c, k.npoints);
    run.Reset(p);
    Reference ref(c, p, k.npoints);
    double tau = 0.0;
    for (int s = 0; s < k.steps; ++s) {
      run.Step(tau, k.dtau);
      ref.Step(tau, k.dtau);
      tau += k.dtau;
      for (int i = 0; i <= k.npoints; ++i) {
        ASSERT_EQ(run.exactValues()[i], ref.exact()[i]) << static_cast<int>(c) << " step " << s << " i " << i;
        ASSERT_EQ(run.approxValues()[i], ref.approx()[i]) << static_cast<int>(c) << " step " << s << " i " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, StressRunSameBits,
                         ::testing::Values(
                             // Grid of halves (x = 1 exactly; edges shared between abscissae).
                             SameBitsCase{0.25, 1.0, 5.0, 0.02, 10, 150},
                             // A grid with no exact values, and nu = 0.
                             SameBitsCase{0.0, 1.0, 7.0, 0.02, 9, 150},
                             // Sub-steps that do not divide the step.
                             SameBitsCase{0.25, 0.3, 5.0, 0.1, 10, 30},
                             // A shallow line: isotropic steps on panels that follow the arrivals.
                             SameBitsCase{0.0, 0.01, 3.0, 0.01, 30, 120}),
                         [](const auto& info) {
                           const auto& c = info.param;
                           return case_names::Name("nu", c.nu, "za", c.za, "xmax", c.xmax, "dtau", c.dtau);
                         });

// ---- the run object ----

TEST(StressRunObject, StartsWithZerosAndKeepsResultsOverAReset) {
  StressRun r(Component::Sxx);
  EXPECT_EQ(r.npoints(), 1000);
  EXPECT_EQ(r.component(), Component::Sxx);
  ASSERT_EQ(r.exactValues().size(), 1001u);
  for (const auto* a : {&r.xValues(), &r.exactValues(), &r.approxValues(), &r.finalApprox()})
    for (double v : *a) EXPECT_EQ(v, 0.0);

  const Params p = Make(0.25, 1, 50);
  r.Reset(p);
  EXPECT_EQ(r.xValues()[20], 1.0);
  EXPECT_EQ(r.xValues()[1000], 50.0);
  r.Step(0.0, 1.0);
  const std::vector<double> before = r.exactValues();
  r.Reset(Make(0.25, 1, 10));
  EXPECT_EQ(r.exactValues(), before);  // the old curve stays until the next step
  EXPECT_EQ(r.xValues()[1000], 10.0);
}

TEST(StressRunObject, ResetRestartsTheIntegrals) {
  const Params p = Make(0.25, 1, 5);
  Driver a(Component::Sxz, p, 10, 0.02), b(Component::Sxz, p, 10, 0.02);
  a.Steps(60);
  a.run.Reset(p);
  a.tau = 0.0;
  a.Steps(60);
  b.Steps(60);
  EXPECT_EQ(a.run.exactValues(), b.run.exactValues());
}

TEST(StressRunObject, WindowsRunningAtOnceDoNotDisturbEachOther) {
  // Three windows stepping in turn, with other steps and other parameters:
  // each gives, step by step, what the single kernels give for it alone.
  const Params p = Make(0.25, 1, 5, 1.0), q = Make(0.4, 0.3, 7, 1.0);
  Driver first(Component::Sxx, p, 10, 0.01), other(Component::Sxx, q, 9, 0.02), dev(Component::T, p, 10, 0.01);
  Reference firstAlone(Component::Sxx, p, 10), otherAlone(Component::Sxx, q, 9);
  for (int k = 0; k < 150; ++k) {
    firstAlone.Step(first.tau, first.dtau);
    first.Steps(1);
    if (k % 2 == 0) {
      otherAlone.Step(other.tau, other.dtau);
      other.Steps(1);
    }
    dev.Steps(1);
    ASSERT_EQ(first.run.exactValues(), firstAlone.exact()) << k;
    ASSERT_EQ(other.run.exactValues(), otherAlone.exact()) << k;
  }
  EXPECT_EQ(first.run.approxValues(), firstAlone.approx());
}

TEST(StressRunObject, FinalApproximationIsWrittenByTheLastStep) {
  // tmax = 1, dtau = 0.1: ten steps, the last from 0.9 to tmax itself.
  const Params p = Make(0.25, 1, 5, 1.0);
  StressRun run(Component::Szz, 10);
  run.Reset(p);
  double tau = 0.0;
  for (int step = 1; step < 10; ++step) {
    run.StepTo(tau, tau + 0.1);
    tau += 0.1;
    for (double v : run.finalApprox()) EXPECT_EQ(v, 0.0);
  }
  run.StepTo(tau, p.tmax);
  EXPECT_EQ(run.finalApprox(), run.approxValues());
  EXPECT_EQ(run.approxValues()[3], SzzApproximation(1.5, 1, 1.0, run.medium()));
}

// Step(tau, dtau) is the step from tau to tau + dtau, to the last bit.
TEST(StressRunObject, StepIsTheStepToItsEnd) {
  const Params p = Make(0.25, 0.3, 5, 2.0);
  for (Component c : kAll) {
    StressRun a(c, 20), b(c, 20);
    a.Reset(p);
    b.Reset(p);
    double tau = 0.0;
    for (int k = 0; k < 25; ++k) {
      a.Step(tau, 0.07);
      b.StepTo(tau, tau + 0.07);
      tau += 0.07;
    }
    EXPECT_EQ(a.exactValues(), b.exactValues()) << static_cast<int>(c);
    EXPECT_EQ(a.approxValues(), b.approxValues()) << static_cast<int>(c);
  }
}

TEST(StressRunObject, StepDoesNotAllocate) {
  const Params p = Make(0.25, 1, 5);
  for (Component c : kAll) {
    const long start = gAllocations.load();
    StressRun r(c, 10);
    EXPECT_GT(gAllocations.load(), start);  // the counter sees the run's arrays
    r.Reset(p);
    const long before = gAllocations.load();
    double tau = 0.0;
    for (int k = 0; k < 40; ++k, tau += 0.1) r.Step(tau, 0.1);
    EXPECT_EQ(gAllocations.load(), before) << static_cast<int>(c);
  }
}

TEST(StressRunObject, KeepsTheParametersItStartedWith) {
  // The run takes a copy of the parameters when it is reset: what the caller
  // changes afterwards (another window committing nu, za, xmax or tmax) does
  // not reach it.
  Params p = Make(0.25, 1, 5, 1.0);
  for (Component c : kAll) {
    StressRun run(c, 10);
    run.Reset(p);
    p.nu = 0.4;
    p.za = 0.3;
    double tau = 0.0;
    for (int k = 0; k < 70; ++k, tau += 0.01) run.Step(tau, 0.01);
    EXPECT_EQ(run.params().nu, 0.25);
    EXPECT_EQ(run.params().za, 1.0);
    EXPECT_EQ(run.params().tmax, 1.0);
    EXPECT_EQ(run.xValues()[10], 5.0);
    // The values are those of nu = 0.25, za = 1: the plane P wave under the
    // centre gives Szz = -1 between 0.58 and 0.81.
    if (c == Component::Szz) {
      EXPECT_DOUBLE_EQ(run.exactValues()[0], -1.0);
    }
    p = Make(0.25, 1, 5, 1.0);
  }
}

TEST(StressRunObject, ComputesTheRayleighConstantsWhenNotGiven) {
  Params bare;
  bare.nu = 0.25;
  StressRun a(Component::S, 10), b(Component::S, 10);
  a.Reset(bare);
  a.Step(30.0, 0.01);
  const Params full = Make(0.25, 1, 50);
  b.Reset(full);
  b.Step(30.0, 0.01);
  EXPECT_EQ(a.approxValues(), b.approxValues());
}

TEST(StressRunObject, FiniteForExtremeParameters) {
  struct Case {
    double nu, za, xmax, dtau;
    int steps;
  };
  // Deepest line with the slowest shear wave (the P wave reaches z = 1000 at
  // t = 14.1), the shallowest line (1000 sub-steps per step), the critical
  // angle at nu = 0 (edge at x = z).
  const Case cases[] = {{0.4999, 1000, 1000, 0.1, 200},
                        {0.0, 0.001, 1, 0.1, 8},
                        {0.4999, 0.001, 1000, 0.001, 40},
                        {0.0, 1.0, 2, 0.01, 300}};
  for (const Case& k : cases)
    for (Component c : kAll) {
      Driver d(c, Make(k.nu, k.za, k.xmax, 100), 8, k.dtau);
      for (int s = 0; s < k.steps; ++s) {
        d.Steps(1);
        for (double v : d.run.exactValues()) ASSERT_TRUE(std::isfinite(v)) << k.za << " " << static_cast<int>(c);
        for (double v : d.run.approxValues()) ASSERT_TRUE(std::isfinite(v)) << k.za << " " << static_cast<int>(c);
      }
    }
}

}  // namespace
