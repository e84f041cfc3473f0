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

using soil::lanes::AnyLane;
using soil::lanes::kLanes;
using soil::lanes::Load;
using soil::lanes::Store;

// Points i .. i + kLanes - 1 of the row into out (the group at i), or one by
// one where a lane is flagged.
template <class L, bool kW>
inline void GroupOf(const MovingLoad& load, const double* x, const double* z, double* out) {
  const MovingLoad::Coefficients& k = load.Factors();
  const L xv = Load<L>(x), zv = Load<L>(z);
  Mask<L> flag = (Abs(xv) > kLargeCoordinate) | (zv > kLargeCoordinate) |
                 ((Abs(xv) < kSmallCoordinate) & (zv < kSmallCoordinate));
  const L v = kW ? WAt(k, xv, zv, flag) : SzzAt(k, xv, zv, flag);
  if (AnyLane(flag)) [[unlikely]] {
    for (int j = 0; j < kLanes<L>; ++j) out[j] = kW ? load.W(x[j], z[j]) : load.Szz(x[j], z[j]);
  } else {
    Store(out, v);
  }
}

// The remainder of the row (fewer points than lanes) goes through one group
// whose other lanes repeat its last point.
template <class L, bool kW>
void RowOf(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  int i = 0;
  for (; i + kLanes<L> <= n; i += kLanes<L>) GroupOf<L, kW>(load, x + i, z + i, out + i);
  if (i == n) return;
  double xr[kLanes<L>], zr[kLanes<L>], vr[kLanes<L>];
  for (int j = 0; j < kLanes<L>; ++j) {
    xr[j] = x[i + j < n ? i + j : n - 1];
    zr[j] = z[i + j < n ? i + j : n - 1];
  }
  GroupOf<L, kW>(load, xr, zr, vr);
  for (int j = 0; i + j < n; ++j) out[i + j] = vr[j];
}

}  // namespace

}  // namespace dromvel::lanes
