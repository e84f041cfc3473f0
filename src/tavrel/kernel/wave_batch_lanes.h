// The batches of wave_batches.h over a lane type: as many edges at once as
// the lane type holds, the rest one by one; included by the files that
// compile the batches for each instruction set.
#pragma once

#include <cstddef>

#include "wave_batches.h"
#include "wave_lanes.h"

namespace tavrel::detail {

namespace {

// The frozen impulses of the edges j .. j + lanes - 1 in the slots of kMask.
template <unsigned kMask, class L>
inline void LoadFrozen(const EdgeBatch& b, size_t j, L frozen[kSlots]) {
  for (int k = 0; k < kSlots; ++k) frozen[k] = (kMask & (1u << k)) ? Load<L>(b.frozen[k] + j) : Zero<L>();
}
template <unsigned kMask, class L>
inline void StoreSlots(const L v[kSlots], size_t j, double* const out[kSlots]) {
  for (int k = 0; k < kSlots; ++k)
    if (kMask & (1u << k)) Store(out[k] + j, v[k]);
}

// The P-wave integrands of the edges j .. j + lanes - 1.
template <unsigned kMask, class L>
inline void PAt(const EdgeBatch& b, size_t j, double z, double t, double eta2, double eta2z2,
                double* const out[kSlots]) {
  L frozen[kSlots], f[kSlots];
  LoadFrozen<kMask>(b, j, frozen);
  PIntegrandsOf(Load<L>(b.x + j), Load<L>(b.r2 + j), z, t, eta2, eta2z2, Components<kMask>{}, frozen, f);
  StoreSlots<kMask>(f, j, out);
}

// The S-wave integrands of the edges j .. j + lanes - 1 (all at x >= 0).
template <unsigned kMask, class L>
inline void SAt(const EdgeBatch& b, size_t j, double z, double t, double eta2, double* const out[kSlots]) {
  const L x = Load<L>(b.x + j), r2 = Load<L>(b.r2 + j);
  L frozen[kSlots], f[kSlots];
  LoadFrozen<kMask>(b, j, frozen);
  SIntegrandsWith(
      r2, t, Components<kMask>{}, frozen,
      [&](L s, L imp[kSlots]) { SImpulsesOf(x, r2, s, z, t, eta2, Components<kMask>{}, imp); }, f);
  StoreSlots<kMask>(f, j, out);
}

// One midpoint sub-step [a, b] of the head wave (HeadMidpoints) for the
// edges j .. j + lanes - 1, for each edge only if the sub-step lies between
// its fronts and away from them (the others take the Gauss rule there).
template <unsigned kMask, class L>
inline void HeadAt(const HeadBatch& hb, size_t j, double z, double a, double b, double h, double eta2,
                   double* const sum[kSlots]) {
  const L x = Load<L>(hb.x + j), r2 = Load<L>(hb.r2 + j), r = Load<L>(hb.r + j), th = Load<L>(hb.th + j);
  const L lo = a > th ? a + Zero<L>() : th;
  const L hi = b < r ? b + Zero<L>() : r;
  const auto midpoint = (hi > lo) & (lo >= th + 8.0 * h) & (hi <= r - 8.0 * h);
  const L sLo = Sqrt(Max(r - lo, Zero<L>())), sHi = Sqrt(Max(r - hi, Zero<L>()));
  const L sm = 0.5 * (sLo + sHi);
  const L tm = r - sm * sm;
  const L root = Sqrt(r + tm);
  const L w = sm * root;
  // HeadNumerators at (tm, w).
  const L ph = (x > 0.0 ? tm * x - z * w : z * w + tm * x) / r2;
  const L P2 = ph * ph;
  const L C2 = (1.0 - 2.0 * P2) * (1.0 - 2.0 * P2);
  const L den = 16.0 * P2 * P2 * (1.0 - P2) * (P2 - eta2) + C2 * C2;
  const auto ok = midpoint & (P2 > eta2) & (P2 < 1.0) & (den > 0.0);
  const L scale = Sqrt(Max(P2 - eta2, Zero<L>())) / (kPi * den);
  const L weight = 2.0 * (sLo - sHi) / root;
  if constexpr ((kMask & (Bit(kXX) | Bit(kZZ))) != 0) {
    const L num = scale * (4.0 * ph * (1.0 - P2) * C2);
    if constexpr ((kMask & Bit(kXX)) != 0) Store(sum[kXX] + j, KeepWhere(ok, num * weight) + Load<L>(sum[kXX] + j));
    if constexpr ((kMask & Bit(kZZ)) != 0) Store(sum[kZZ] + j, KeepWhere(ok, (-num) * weight) + Load<L>(sum[kZZ] + j));
  }
  if constexpr ((kMask & Bit(kXZ)) != 0) {
    const L f = 2.0 * scale * (Sqrt(Max(1.0 - P2, Zero<L>())) * ((1.0 - 2.0 * P2) * C2));
    Store(sum[kXZ] + j, KeepWhere(ok, f * weight) + Load<L>(sum[kXZ] + j));
  }
}

template <unsigned kMask, class L>
void HeadBatchOf(const HeadBatch& hb, double z, double a, double b, double h, double eta2, double* const sum[kSlots]) {
  constexpr size_t lanes = soil::lanes::kLanes<L>;
  size_t j = 0;
  for (; j + lanes <= hb.n; j += lanes) HeadAt<kMask, L>(hb, j, z, a, b, h, eta2, sum);
  for (; j < hb.n; ++j) HeadAt<kMask, double>(hb, j, z, a, b, h, eta2, sum);
}
template <class L>
void HeadSubStepBatchOf(const HeadBatch& hb, double z, double a, double b, double h, double eta2, unsigned mask,
                        double* const sum[kSlots]) {
  switch (mask) {
    case Bit(kXX):
      return HeadBatchOf<Bit(kXX), L>(hb, z, a, b, h, eta2, sum);
    case Bit(kZZ):
      return HeadBatchOf<Bit(kZZ), L>(hb, z, a, b, h, eta2, sum);
    case Bit(kXZ):
      return HeadBatchOf<Bit(kXZ), L>(hb, z, a, b, h, eta2, sum);
    default:
      return HeadBatchOf<Bit(kXX) | Bit(kZZ) | Bit(kXZ), L>(hb, z, a, b, h, eta2, sum);
  }
}

// The whole batch: as many full vectors of L as fit, the rest one by one.
template <unsigned kMask, class L>
void PBatchOf(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, double* const out[kSlots]) {
  constexpr size_t lanes = soil::lanes::kLanes<L>;
  size_t j = 0;
  for (; j + lanes <= b.n; j += lanes) PAt<kMask, L>(b, j, z, t, eta2, eta2z2, out);
  for (; j < b.n; ++j) PAt<kMask, double>(b, j, z, t, eta2, eta2z2, out);
}
template <unsigned kMask, class L>
void SBatchOf(const EdgeBatch& b, double z, double t, double eta2, double* const out[kSlots]) {
  constexpr size_t lanes = soil::lanes::kLanes<L>;
  size_t j = 0;
  for (; j + lanes <= b.n; j += lanes) SAt<kMask, L>(b, j, z, t, eta2, out);
  for (; j < b.n; ++j) SAt<kMask, double>(b, j, z, t, eta2, out);
}

// Dispatch on the component mask.
template <class L>
void PIntegrandBatchOf(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                       double* const out[kSlots]) {
  constexpr unsigned all = Bit(kXX) | Bit(kZZ) | Bit(kXZ);
  switch (mask) {
    case Bit(kIso):
      return PBatchOf<Bit(kIso), L>(b, z, t, eta2, eta2z2, out);
    case Bit(kXX):
      return PBatchOf<Bit(kXX), L>(b, z, t, eta2, eta2z2, out);
    case Bit(kZZ):
      return PBatchOf<Bit(kZZ), L>(b, z, t, eta2, eta2z2, out);
    case Bit(kXZ):
      return PBatchOf<Bit(kXZ), L>(b, z, t, eta2, eta2z2, out);
    case all:
      return PBatchOf<all, L>(b, z, t, eta2, eta2z2, out);
    default:
      return PBatchOf<all | Bit(kIso), L>(b, z, t, eta2, eta2z2, out);
  }
}
template <class L>
void SIntegrandBatchOf(const EdgeBatch& b, double z, double t, double eta2, unsigned mask, double* const out[kSlots]) {
  switch (mask) {
    case Bit(kXX):
      return SBatchOf<Bit(kXX), L>(b, z, t, eta2, out);
    case Bit(kZZ):
      return SBatchOf<Bit(kZZ), L>(b, z, t, eta2, out);
    case Bit(kXZ):
      return SBatchOf<Bit(kXZ), L>(b, z, t, eta2, out);
    default:
      return SBatchOf<Bit(kXX) | Bit(kZZ) | Bit(kXZ), L>(b, z, t, eta2, out);
  }
}

}  // namespace
}  // namespace tavrel::detail
