// Radial displacement at r/a = R in an elastic plate with a circular cavity
// of radius a after a pressure step p on the cavity wall at time zero, as
// 2Gu/(pa) against ct/a (c the compression-wave velocity).
//
// The step is a block wave of period T (on for the first half period), whose
// Fourier series is 1/2 + sum over odd k of (2/(k pi)) sin(2 pi k t/T); the
// response to each sine load is the steady harmonic response of the cavity,
// written with Hankel functions of the second kind H = J - iY:
//   term_k(t) = (2/(k pi)) Im[ H1(xR) e^{ixt} / (H1(x) - m x H0(x)) ],
// x = 2 pi k/T, m = (1 - nu)/(1 - 2 nu); the mean 1/2 gives 1/(2R).
//
// Accuracy. Tested: within 3e-5 of the step response by numerical Laplace inversion (N = 1000, cT/a = 500).
#pragma once

#include <vector>

namespace ombrasel {

// The parameters of one figure.
struct CavityParams {
  int termCount = 1000;   // N: the series has k = 1, 3, ..., 2N - 1
  int blockLength = 500;  // cT/a
  int tmax = 20;          // ctmax/a
  double ra = 2.0;        // r/a
  double nu = 0.0;        // Poisson's ratio
};

// The largest r/a a field accepts: the wave front reaches it after every
// figure (ctmax/a is at most N, at most 1000), and every value stays finite.
inline constexpr double kMaxRadius = 1000.0;

double ModulusRatio(double nu);

// Before the front (t < R - 1) 0, then (1 - exp(-(t - (R - 1))/m))/sqrt(R).
double SmallTime(double t, double R, double m);
// The static value a/r.
inline double LargeTime(double R) { return 1.0 / R; }

// The factors of one term that do not depend on time: the term at time t is
// alpha sin(x t) + beta cos(x t).
struct CavityTerm {
  double x;      // 2 pi k/T
  double alpha;  // (2/(k pi)) (P c + Q d)
  double beta;   // (2/(k pi)) (P d - Q c)
};

class CavitySeries {
 public:
  CavitySeries(int termCount, int blockLength, double R, double m);
  explicit CavitySeries(const CavityParams& p);

  const std::vector<CavityTerm>& Terms() const { return terms_; }
  double Mean() const { return mean_; }
  // The series at one time, summed term by term.
  double At(double t) const;
  // The series at t_i = i tmax/points for i = 0..points (points + 1 values):
  // the phase of every term turns by the same angle from point to point.
  std::vector<double> Curve(int tmax, int points) const;
  void Curve(int tmax, int points, double* out) const;

 private:
  double mean_;
  std::vector<CavityTerm> terms_;
};

// One term at one time exactly as the window's figure writes it: the eight
// Bessel values, A, B, c, d, s1, s2, P and Q at t (for tests).
double TermAsWritten(int k, double t, int blockLength, double R, double m);

}  // namespace ombrasel
