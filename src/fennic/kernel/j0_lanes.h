// J0 over vector lanes: the handbook polynomials and the asymptotic form of
// soil::BesselJ0 (bessel.cpp), operation for operation, with the cosine of
// the phase computed in the lanes. Everything here has internal linkage, so
// that the files compiled for different instruction sets keep their own
// copies.
#pragma once

#include <cstddef>

#if defined(__AVX__)
#include <immintrin.h>
#endif

#include "bessel.h"
#include "lanes.h"

namespace fennic::detail {

namespace {

using soil::lanes::AnyLane;
using soil::lanes::kLanes;
using soil::lanes::kSign;
using soil::lanes::Mask;
using soil::lanes::Sqrt;
using soil::lanes::V2;
using soil::lanes::V4;
using soil::lanes::V8;

// a b + c: rounded once where the file is compiled for fused multiply-add
// (used only for the cosine and the amplitude, whose bits are the lanes'
// own), twice otherwise.
inline V2 MulAdd(V2 a, V2 b, V2 c) { return a * b + c; }
#if defined(__AVX__)
inline V4 MulAdd(V4 a, V4 b, V4 c) {
#if defined(__FMA__)
  return _mm256_fmadd_pd(a, b, c);
#else
  return a * b + c;
#endif
}
#endif
#if defined(__AVX512F__)
inline V8 MulAdd(V8 a, V8 b, V8 c) { return _mm512_fmadd_pd(a, b, c); }
#endif
template <class L>
inline L MulAdd(L a, L b, double c) {
  return MulAdd(a, b, L{} + c);
}

// The phase beyond which the reduction below is not exact: the multiple k of
// pi/2 stays below 2^26, so that k times each of the first three parts of
// pi/2 (27 significant bits each) is exact.
inline constexpr double kLanePhaseMax = 1.0e8;

// cos(t) for 0 <= t <= kLanePhaseMax: r = t - k pi/2 by four parts of pi/2,
// k = 2m + 1 the odd multiple nearest to t (m the nearest integer to t/pi -
// 1/2), so that |r| <= pi/2 and cos t = (-1)^(m+1) sin r; sin r by its Taylor
// series to r^21 (the remainder below 1.2e-18 there). Within a few units in
// the last place of the cosine.
template <class L>
inline L LaneCos(L t) {
  using M = Mask<L>;
  constexpr double kShift = 6755399441055744.0;  // 1.5 2^52: rounds to an integer
  const L shifted = (t * 0.31830988618379067 - 0.5) + kShift;
  const L m = shifted - kShift;
  const M mBits = (M)shifted;  // m in the low bits
  const L k = m + m + 1.0;
  L r = MulAdd(k, L{} - 0x1.921fb54000000p+0, t);
  r = MulAdd(k, L{} - 0x1.10b4610000000p-30, r);
  r = MulAdd(k, L{} - 0x1.a626330000000p-58, r);
  r = MulAdd(k, L{} - 0x1.45c06e0e68948p-86, r);
  const L z = r * r;
  L p = MulAdd(z, L{} + 1.9572941063391263e-20, -8.22063524662433e-18);
  p = MulAdd(z, p, 2.8114572543455206e-15);
  p = MulAdd(z, p, -7.647163731819816e-13);
  p = MulAdd(z, p, 1.6059043836821613e-10);
  p = MulAdd(z, p, -2.505210838544172e-08);
  p = MulAdd(z, p, 2.7557319223985893e-06);
  p = MulAdd(z, p, -0.0001984126984126984);
  p = MulAdd(z, p, 0.008333333333333333);
  p = MulAdd(z, p, -0.16666666666666666);
  const L sine = MulAdd(r * z, p, r);
  const M flip = ((mBits & 1) == 0) & kSign;
  return (L)((M)sine ^ flip);
}

// J0(a) for a >= 3 in every lane, as soil::BesselJ0 forms it but for the
// cosine, for 1/sqrt(a), given as rs (the product of the roots of the two
// factors of a), and for the amplitude's polynomial, whose multiply-adds may
// be fused. With kChecked a lane whose phase lies beyond kLanePhaseMax takes
// soil::BesselJ0 itself; without, no phase may lie there.
template <bool kChecked, class L>
inline L LaneJ0Far(L a, L rs) {
  const L u = 3.0 / a;
  L f0 = MulAdd(u, L{} + 0.00014476, -0.00072805);
  f0 = MulAdd(u, f0, 0.00137237);
  f0 = MulAdd(u, f0, -0.00009512);
  f0 = MulAdd(u, f0, -0.00552740);
  f0 = MulAdd(u, f0, -0.00000077);
  f0 = MulAdd(u, f0, 0.79788456);
  const L theta = a - 0.78539816 +
                  u * (-0.04166397 +
                       u * (-0.00003954 + u * (0.00262573 + u * (-0.00054125 + u * (-0.00029333 + u * 0.00013558)))));
  L value = f0 * LaneCos(theta) * rs;
  if constexpr (kChecked) {
    const Mask<L> beyond = ~(theta <= kLanePhaseMax);
    if (__builtin_expect(AnyLane(beyond), 0))
      for (int k = 0; k < kLanes<L>; ++k)
        if (beyond[k] != 0) value[k] = soil::BesselJ0(a[k]);
  }
  return value;
}

// J0(a) for a >= 0 in every lane: the small-argument polynomial as
// soil::BesselJ0 evaluates it below 3, LaneJ0Far from 3 on.
template <bool kChecked, class L>
inline L LaneJ0(L a, L rs) {
  using M = Mask<L>;
  const M far = a >= 3.0;
  const L y = a * a * (1.0 / 9.0);
  const L small = 1.0 + y * (-2.2499997 +
                             y * (1.2656208 + y * (-0.3163866 + y * (0.0444479 + y * (-0.0039444 + y * 0.0002100)))));
  if (!AnyLane(far)) return small;
  return far ? LaneJ0Far<kChecked>(far ? a : L{} + 3.0, rs) : small;
}

// sr[k] = sum_i J0(a[k] x[i]) re[i], si[k] likewise with im, for k < count,
// each sum taken in the order of i as the single-radius loop takes it; rsx[i]
// = 1/sqrt(x[i]), the x[i] ascending.
template <bool kChecked, class L>
void J0SumsOfGroup(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, L ak, L& accR,
                   L& accI) {
  const L rsa = 1.0 / Sqrt(ak);
  std::size_t i = 0;
  // The nodes where a lane's argument lies below 3 come first.
  for (; i < n && AnyLane(ak * x[i] < 3.0); ++i) {
    const L j0 = LaneJ0<kChecked>(ak * x[i], rsa * rsx[i]);
    accR += j0 * re[i];
    accI += j0 * im[i];
  }
  for (; i < n; ++i) {
    const L j0 = LaneJ0Far<kChecked>(ak * x[i], rsa * rsx[i]);
    accR += j0 * re[i];
    accI += j0 * im[i];
  }
}

template <class L>
void J0SumsOf(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
              std::size_t count, double* sr, double* si) {
  constexpr int kL = kLanes<L>;
  for (std::size_t k0 = 0; k0 < count; k0 += kL) {
    L ak = L{} + 0.0;
    double aMax = 0.0;
    for (int l = 0; l < kL; ++l) {
      ak[l] = a[k0 + l < count ? k0 + l : count - 1];
      aMax = aMax > ak[l] ? aMax : ak[l];
    }
    L accR = L{} + 0.0, accI = L{} + 0.0;
    // The phase lies below the argument (the polynomial added to a - pi/4 is
    // negative).
    if (n > 0 && aMax * x[n - 1] < kLanePhaseMax)
      J0SumsOfGroup<false>(x, rsx, re, im, n, ak, accR, accI);
    else
      J0SumsOfGroup<true>(x, rsx, re, im, n, ak, accR, accI);
    for (int l = 0; l < kL && k0 + l < count; ++l) {
      sr[k0 + l] = accR[l];
      si[k0 + l] = accI[l];
    }
  }
}

}  // namespace
}  // namespace fennic::detail
