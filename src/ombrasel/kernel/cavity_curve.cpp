// The series along the figure's time steps. Every term's phase e^{i x t}
// turns by e^{i x dt} from one point to the next, and the terms are summed
// in four independent lanes so that the compiler can keep them in vector
// registers.
#include <cmath>
#include <vector>

#include "cavity_series.h"

namespace ombrasel {

namespace {

struct Lanes {
  std::vector<double> alpha, beta, re, im, wre, wim;
};

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void SumPoints(Lanes& l, int n, int points, double mean, double* out) {
  double* __restrict a = l.alpha.data();
  double* __restrict b = l.beta.data();
  double* __restrict re = l.re.data();
  double* __restrict im = l.im.data();
  const double* __restrict wr = l.wre.data();
  const double* __restrict wi = l.wim.data();
  for (int i = 0; i <= points; ++i) {
    double acc[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < n; k += 4) {
      for (int j = 0; j < 4; ++j) {
        const double r = re[k + j], s = im[k + j];
        acc[j] += a[k + j] * s + b[k + j] * r;
        re[k + j] = r * wr[k + j] - s * wi[k + j];
        im[k + j] = r * wi[k + j] + s * wr[k + j];
      }
    }
    out[i] = mean + ((acc[0] + acc[1]) + (acc[2] + acc[3]));
  }
}

}  // namespace

void CavitySeries::Curve(int tmax, int points, double* out) const {
  const int n = int(terms_.size()), padded = (n + 3) / 4 * 4;
  Lanes l;
  for (auto* v : {&l.alpha, &l.beta, &l.re, &l.im, &l.wre, &l.wim}) v->assign(padded, 0.0);
  // The time step as the points are placed: t_i = i tmax/points.
  const double dt = double(tmax) / points;
  for (int k = 0; k < n; ++k) {
    const CavityTerm& c = terms_[k];
    l.alpha[k] = c.alpha;
    l.beta[k] = c.beta;
    l.re[k] = 1.0;
    l.wre[k] = std::cos(c.x * dt);
    l.wim[k] = std::sin(c.x * dt);
  }
  SumPoints(l, padded, points, mean_, out);
}

}  // namespace ombrasel
