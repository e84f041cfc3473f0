// The series along the figure's time steps. Every term's phase e^{i x t}
// turns by e^{i x dt} from one point to the next. Terms go in blocks of
// eight (two vectors of four lanes) through all the points, each lane
// keeping its own partial sum per point; the lanes are added at the end.
#include <cmath>
#include <cstring>
#include <vector>

#include "cavity_series.h"
#include "lanes.h"

namespace ombrasel {

namespace {

// Loaded from and stored to ordinary arrays.
using V4 = soil::lanes::UnalignedV4;

struct Block {
  double a[4], b[4], re[4], im[4], wr[4], wi[4];
};

SOIL_LANES_CLONES("avx2", "default")
void SumBlocks(const Block* blocks, int count, int points, double* acc) {
  for (int k = 0; k + 1 < count; k += 2) {
    const Block& p = blocks[k];
    const Block& q = blocks[k + 1];
    V4 pa, pb, pwr, pwi, qa, qb, qwr, qwi, pre, pim, qre, qim;
    std::memcpy(&pa, p.a, 32);
    std::memcpy(&pb, p.b, 32);
    std::memcpy(&pwr, p.wr, 32);
    std::memcpy(&pwi, p.wi, 32);
    std::memcpy(&pre, p.re, 32);
    std::memcpy(&pim, p.im, 32);
    std::memcpy(&qa, q.a, 32);
    std::memcpy(&qb, q.b, 32);
    std::memcpy(&qwr, q.wr, 32);
    std::memcpy(&qwi, q.wi, 32);
    std::memcpy(&qre, q.re, 32);
    std::memcpy(&qim, q.im, 32);
    for (int i = 0; i <= points; ++i) {
      V4 s;
      std::memcpy(&s, acc + 4 * i, 32);
      s += (pa * pim + pb * pre) + (qa * qim + qb * qre);
      std::memcpy(acc + 4 * i, &s, sizeof s);
      const V4 pr = pre * pwr - pim * pwi, pi = pre * pwi + pim * pwr;
      const V4 qr = qre * qwr - qim * qwi, qi = qre * qwi + qim * qwr;
      pre = pr;
      pim = pi;
      qre = qr;
      qim = qi;
    }
  }
}

}  // namespace

void CavitySeries::Curve(int tmax, int points, double* out) const {
  const int n = int(terms_.size()), count = (n + 7) / 8 * 2;
  std::vector<Block> blocks(count);
  // The time step as the points are placed: t_i = i tmax/points.
  const double dt = double(tmax) / points;
  for (int k = 0; k < count * 4; ++k) {
    Block& b = blocks[k / 4];
    const int j = k % 4;
    b.a[j] = b.b[j] = b.im[j] = b.wi[j] = 0.0;
    b.re[j] = b.wr[j] = 1.0;
    if (k < n) {
      const CavityTerm& c = terms_[k];
      b.a[j] = c.alpha;
      b.b[j] = c.beta;
      b.wr[j] = std::cos(c.x * dt);
      b.wi[j] = std::sin(c.x * dt);
    }
  }
  std::vector<double> acc(4 * (points + 1), 0.0);
  SumBlocks(blocks.data(), count, points, acc.data());
  for (int i = 0; i <= points; ++i) {
    const double* a = &acc[4 * i];
    out[i] = mean_ + ((a[0] + a[1]) + (a[2] + a[3]));
  }
}

}  // namespace ombrasel
