// Rows of points through the lane forms of moving_load_lanes.h: as many
// points per instruction as the lane type holds; a group with a lane the
// lane form does not cover (flagged, or a coordinate beyond
// kLargeCoordinate) and the remainder of the row are evaluated one point at
// a time, with the same bits.
#pragma once

#include "moving_load.h"
#include "moving_load_lanes.h"

namespace dromvel::lanes {

namespace {

template <class L>
inline L LoadLanes(const double* p) {
  L v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
template <class L>
inline void StoreLanes(double* p, L v) {
  __builtin_memcpy(p, &v, sizeof v);
}
inline bool Any(M2 m) {
#if defined(__SSE2__)
  return __builtin_ia32_movmskpd((V2)m) != 0;
#else
  return (m[0] | m[1]) != 0;
#endif
}
#if defined(__AVX__)
inline bool Any(M4 m) { return __builtin_ia32_movmskpd256((V4)m) != 0; }
#endif
#if defined(__AVX512F__)
inline bool Any(M8 m) {
  M4 half[2];
  __builtin_memcpy(half, &m, sizeof m);
  return Any(half[0] | half[1]);
}
#endif

template <class L, bool kW>
void RowOf(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  constexpr int kLanes = sizeof(L) / sizeof(double);
  const MovingLoad::Coefficients& k = load.Factors();
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const L xv = LoadLanes<L>(x + i), zv = LoadLanes<L>(z + i);
    Mask<L> flag = (Abs(xv) > kLargeCoordinate) | (zv > kLargeCoordinate);
    const L v = kW ? WAt(k, xv, zv, flag) : SzzAt(k, xv, zv, flag);
    if (Any(flag)) [[unlikely]] {
      for (int j = i; j < i + kLanes; ++j) out[j] = kW ? load.W(x[j], z[j]) : load.Szz(x[j], z[j]);
    } else {
      StoreLanes(out + i, v);
    }
  }
  for (; i < n; ++i) out[i] = kW ? load.W(x[i], z[i]) : load.Szz(x[i], z[i]);
}

}  // namespace

}  // namespace dromvel::lanes
