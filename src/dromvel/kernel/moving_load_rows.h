// Rows of points through the lane forms of moving_load_lanes.h: as many
// points per instruction as the lane type holds; a group with a lane the
// lane form does not cover (flagged, a coordinate beyond kLargeCoordinate
// or both below kSmallCoordinate) is evaluated one point at a time, with the
// same bits.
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

// Points i .. i + kLanes - 1 of the row into out (the group at i), or one by
// one where a lane is flagged.
template <class L, bool kW>
inline void GroupOf(const MovingLoad& load, const double* x, const double* z, double* out) {
  constexpr int kLanes = sizeof(L) / sizeof(double);
  const MovingLoad::Coefficients& k = load.Factors();
  const L xv = LoadLanes<L>(x), zv = LoadLanes<L>(z);
  Mask<L> flag = (Abs(xv) > kLargeCoordinate) | (zv > kLargeCoordinate) |
                 ((Abs(xv) < kSmallCoordinate) & (zv < kSmallCoordinate));
  const L v = kW ? WAt(k, xv, zv, flag) : SzzAt(k, xv, zv, flag);
  if (Any(flag)) [[unlikely]] {
    for (int j = 0; j < kLanes; ++j) out[j] = kW ? load.W(x[j], z[j]) : load.Szz(x[j], z[j]);
  } else {
    StoreLanes(out, v);
  }
}

// The remainder of the row (fewer points than lanes) goes through one group
// whose other lanes repeat its last point.
template <class L, bool kW>
void RowOf(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  constexpr int kLanes = sizeof(L) / sizeof(double);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) GroupOf<L, kW>(load, x + i, z + i, out + i);
  if (i == n) return;
  double xr[kLanes], zr[kLanes], vr[kLanes];
  for (int j = 0; j < kLanes; ++j) {
    xr[j] = x[i + j < n ? i + j : n - 1];
    zr[j] = z[i + j < n ? i + j : n - 1];
  }
  GroupOf<L, kW>(load, xr, zr, vr);
  for (int j = 0; i + j < n; ++j) out[i + j] = vr[j];
}

}  // namespace

}  // namespace dromvel::lanes
