// The P- and S-wave integrands of a batch of edges, written once for a lane
// type (one edge, or a vector of edges); included by the files that compile
// the batches for each instruction set.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

#include "wave_batches.h"

namespace tavrel::detail {

namespace {

// The arithmetic is written once for a lane type L: double for one edge, or
// a GCC vector of two (four, where the file is compiled for AVX) doubles for
// as many edges at once: the same IEEE operations lane by lane, so all give
// the same bits.  Everything here has internal linkage, so that the files
// compiled for different instruction sets keep their own copies.
using V2 = double __attribute__((vector_size(16)));
using M2 = long long __attribute__((vector_size(16)));
using V4 = double __attribute__((vector_size(32)));
using M4 = long long __attribute__((vector_size(32)));

inline double Sqrt(double a) { return std::sqrt(a); }
inline double Abs(double a) { return std::fabs(a); }
inline double CopySign(double a, double b) { return std::copysign(a, b); }
inline double Max(double a, double b) { return std::fmax(a, b); }
inline double SelectGE0(double c, double a, double b) { return c >= 0.0 ? a : b; }
inline double KeepWhereGreater(double g, double thr, double v) { return g > thr ? v : 0.0; }

inline V2 Sqrt(V2 a) {
#if defined(__SSE2__)
  return __builtin_ia32_sqrtpd(a);
#else
  return V2{std::sqrt(a[0]), std::sqrt(a[1])};
#endif
}
inline constexpr long long kSign = static_cast<long long>(0x8000000000000000ull);
inline V2 Abs(V2 a) { return (V2)((M2)a & ~M2{kSign, kSign}); }
inline V2 CopySign(V2 a, V2 b) { return (V2)(((M2)a & ~M2{kSign, kSign}) | ((M2)b & M2{kSign, kSign})); }
inline V2 Max(V2 a, V2 b) { return a > b ? a : b; }  // no NaN reaches it
inline V2 SelectGE0(V2 c, V2 a, V2 b) { return c >= 0.0 ? a : b; }
inline V2 KeepWhereGreater(V2 g, double thr, V2 v) { return (V2)((M2)v & (g > thr)); }

#if defined(__AVX__)
inline V4 Sqrt(V4 a) { return __builtin_ia32_sqrtpd256(a); }
inline V4 Abs(V4 a) { return (V4)((M4)a & ~(M4{} + kSign)); }
inline V4 CopySign(V4 a, V4 b) { return (V4)(((M4)a & ~(M4{} + kSign)) | ((M4)b & (M4{} + kSign))); }
inline V4 Max(V4 a, V4 b) { return a > b ? a : b; }  // no NaN reaches it
inline V4 SelectGE0(V4 c, V4 a, V4 b) { return c >= 0.0 ? a : b; }
inline V4 KeepWhereGreater(V4 g, double thr, V4 v) { return (V4)((M4)v & (g > thr)); }
#endif

template <class L>
L Load(const double* p);
template <>
inline double Load<double>(const double* p) {
  return *p;
}
template <>
inline V2 Load<V2>(const double* p) {
  V2 v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
#if defined(__AVX__)
template <>
inline V4 Load<V4>(const double* p) {
  V4 v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
inline void Store(double* p, V4 v) { __builtin_memcpy(p, &v, sizeof v); }
#endif
inline void Store(double* p, double v) { *p = v; }
inline void Store(double* p, V2 v) { __builtin_memcpy(p, &v, sizeof v); }

// soil::Sqrt, lane by lane: t = sqrt((|w| + |re|) / 2); (t, im / 2t) for
// re >= 0, (|im| / 2t, t with the sign of im) otherwise; 0 at w = 0.
// Formed without soil::Sqrt's scaling, which its arguments never need: they
// are w = c - p^2 (c = 1 or eta2) at p = a + ib, b = s z / r2 with
// s >= 1e-6, and |w|^2 = (c - a^2 + b^2)^2 + 4 a^2 b^2 is at least b^4/4
// (|w| < b^2/2 would give a^2 > b^2/2 and then |w| > b^2), while
// |w| <= 2 + t^2/r2. The squares stay clear of overflow and underflow (the
// larger part of w in [2^-480, 2^480], where soil::Sqrt gives the same bits)
// for z/r2 > 1e-66 and t^2/r2 < 1e140; the program's depths, ranges and
// times give z/r2 > 1e-10 and t^2/r2 < 1e11.
template <class L>
inline void SelectSqrt(L re, L im, L& outRe, L& outIm) {
  const L m = Sqrt(re * re + im * im);
  const L t = Sqrt(0.5 * (m + Abs(re)));
  const L q = im / Max(2.0 * t, L{} + std::numeric_limits<double>::min());  // finite also at w = 0
  const L a = SelectGE0(re, t, Abs(q));
  const L b = SelectGE0(re, q, CopySign(t, im));
  outRe = m == 0.0 ? L{} + 0.0 : a;
  outIm = m == 0.0 ? L{} + 0.0 : b;
}

// The path point p = (pr, pi) and the Rayleigh function there, as in
// EvalPath.
template <class L>
struct Path {
  L p2r, p2i, twoP2r, twoP2i, Cr, Ci, eMr, eMi, oMr, oMi, Spr, Spi, Ssr, Ssi, Rr, Ri, d;
};
template <class L>
inline Path<L> PathAt(L pr, L pi, double eta2) {
  Path<L> w;
  w.p2r = pr * pr - pi * pi;
  w.p2i = pr * pi + pi * pr;
  w.twoP2r = 2.0 * w.p2r;
  w.twoP2i = 2.0 * w.p2i;
  w.Cr = 1.0 - w.twoP2r;
  w.Ci = 0.0 - w.twoP2i;
  w.eMr = eta2 - w.p2r;
  w.eMi = 0.0 - w.p2i;
  w.oMr = 1.0 - w.p2r;
  w.oMi = 0.0 - w.p2i;
  SelectSqrt(w.eMr, w.eMi, w.Spr, w.Spi);
  SelectSqrt(w.oMr, w.oMi, w.Ssr, w.Ssi);
  // (4 p^2) Sp Ss, then C C plus it.
  const L fr = 4.0 * w.p2r, fi = 4.0 * w.p2i;
  const L gr = fr * w.Spr - fi * w.Spi, gi = fr * w.Spi + fi * w.Spr;
  const L hr = gr * w.Ssr - gi * w.Ssi, hi = gr * w.Ssi + gi * w.Ssr;
  const L ccr = w.Cr * w.Cr - w.Ci * w.Ci, cci = w.Cr * w.Ci + w.Ci * w.Cr;
  w.Rr = ccr + hr;
  w.Ri = cci + hi;
  w.d = w.Rr * w.Rr + w.Ri * w.Ri;
  return w;
}
template <class L>
inline L ReOver(L ar, L ai, const Path<L>& w) {
  return (ar * w.Rr + ai * w.Ri) / w.d;
}
template <class L>
inline L ImOver(L ar, L ai, const Path<L>& w) {
  return (ai * w.Rr - ar * w.Ri) / w.d;
}

// The P-wave integrands of the edges j .. j + lanes - 1.
template <unsigned kMask, class L>
inline void PAt(const EdgeBatch& b, size_t j, double z, double t, double eta2, double eta2z2,
                double* const out[kSlots]) {
  const double tt = t * t;
  const L x = Load<L>(b.x + j), r2 = Load<L>(b.r2 + j);
  const L g = tt - eta2 * r2;
  const L s = Sqrt(Max(g, L{} + kIntegrandThreshold));  // any value where the wave has not arrived
  const L Ar = t * s, Ai = eta2 * x * z;
  const Path<L> w = PathAt<L>(t * x / r2, s * z / r2, eta2);
  const L div = s * (tt - eta2z2);
  const L ACr = Ar * w.Cr - Ai * w.Ci, ACi = Ar * w.Ci + Ai * w.Cr;
  if constexpr ((kMask & Bit(kIso)) != 0) {
    const L imp = ImOver(ACr, ACi, w) / kPi;
    Store(out[kIso] + j, KeepWhereGreater(g, kIntegrandThreshold, (imp - Load<L>(b.frozen[kIso] + j)) / div));
  }
  if constexpr ((kMask & Bit(kXX)) != 0) {
    const L br = (1.0 + w.twoP2r) - 2.0 * eta2, bi = 0.0 + w.twoP2i;
    const L imp = ImOver(ACr * br - ACi * bi, ACr * bi + ACi * br, w) / kPi;
    Store(out[kXX] + j, KeepWhereGreater(g, kIntegrandThreshold, (imp - Load<L>(b.frozen[kXX] + j)) / div));
  }
  if constexpr ((kMask & Bit(kZZ)) != 0) {
    const L imp = ImOver(ACr * w.Cr - ACi * w.Ci, ACr * w.Ci + ACi * w.Cr, w) / kPi;
    Store(out[kZZ] + j, KeepWhereGreater(g, kIntegrandThreshold, (imp - Load<L>(b.frozen[kZZ] + j)) / div));
  }
  if constexpr ((kMask & Bit(kXZ)) != 0) {
    const L imp = 2.0 * ReOver(w.Cr * w.eMr - w.Ci * w.eMi, w.Cr * w.eMi + w.Ci * w.eMr, w) / kPi;
    Store(out[kXZ] + j, KeepWhereGreater(g, kIntegrandThreshold, (imp - Load<L>(b.frozen[kXZ] + j)) / s));
  }
}

// The S-wave integrands of the edges j .. j + lanes - 1.
template <unsigned kMask, class L>
inline void SAt(const EdgeBatch& b, size_t j, double z, double t, double eta2, double* const out[kSlots]) {
  const double tt = t * t;
  const L x = Load<L>(b.x + j), r2 = Load<L>(b.r2 + j);
  const L gS = tt - r2;
  const L s = Sqrt(Max(gS, L{} + kIntegrandThreshold));  // any value where the wave has not arrived
  const L qr = t * x / r2, qi = s * z / r2;
  const Path<L> w = PathAt<L>(qr, qi, eta2);
  if constexpr ((kMask & (Bit(kXX) | Bit(kZZ))) != 0) {
    // ((4 q) (1 - q^2)) Sp
    const L fr = 4.0 * qr, fi = 4.0 * qi;
    const L gr = fr * w.oMr - fi * w.oMi, gi = fr * w.oMi + fi * w.oMr;
    const L nr = gr * w.Spr - gi * w.Spi, ni = gr * w.Spi + gi * w.Spr;
    const L re = ReOver(nr, ni, w);
    if constexpr ((kMask & Bit(kXX)) != 0)
      Store(out[kXX] + j, KeepWhereGreater(gS, kIntegrandThreshold, (-re / kPi - Load<L>(b.frozen[kXX] + j)) / s));
    if constexpr ((kMask & Bit(kZZ)) != 0)
      Store(out[kZZ] + j, KeepWhereGreater(gS, kIntegrandThreshold, (re / kPi - Load<L>(b.frozen[kZZ] + j)) / s));
  }
  if constexpr ((kMask & Bit(kXZ)) != 0) {
    // (Sp Ss) C
    const L gr = w.Spr * w.Ssr - w.Spi * w.Ssi, gi = w.Spr * w.Ssi + w.Spi * w.Ssr;
    const L nr = gr * w.Cr - gi * w.Ci, ni = gr * w.Ci + gi * w.Cr;
    const L imp = -2.0 * ReOver(nr, ni, w) / kPi;
    Store(out[kXZ] + j, KeepWhereGreater(gS, kIntegrandThreshold, (imp - Load<L>(b.frozen[kXZ] + j)) / s));
  }
}

// v where ok holds, +0 elsewhere (ok a truth value, or a lane mask of the
// same width as v).
inline double KeepIf(bool ok, double v) { return ok ? v : 0.0; }
inline double KeepIf(int ok, double v) { return ok != 0 ? v : 0.0; }
template <class Mask, class Lanes>
inline Lanes KeepIf(Mask ok, Lanes v) {
  return (Lanes)((Mask)v & ok);
}
template <class L>
L Zero() {
  return L{} + 0.0;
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
    if constexpr ((kMask & Bit(kXX)) != 0)
      Store(sum[kXX] + j, KeepIf(ok, num * weight) + Load<L>(sum[kXX] + j));
    if constexpr ((kMask & Bit(kZZ)) != 0)
      Store(sum[kZZ] + j, KeepIf(ok, (-num) * weight) + Load<L>(sum[kZZ] + j));
  }
  if constexpr ((kMask & Bit(kXZ)) != 0) {
    const L f = 2.0 * scale * (Sqrt(Max(1.0 - P2, Zero<L>())) * ((1.0 - 2.0 * P2) * C2));
    Store(sum[kXZ] + j, KeepIf(ok, f * weight) + Load<L>(sum[kXZ] + j));
  }
}

template <unsigned kMask, class L>
void HeadBatchOf(const HeadBatch& hb, double z, double a, double b, double h, double eta2,
                 double* const sum[kSlots]) {
  constexpr size_t lanes = sizeof(L) / sizeof(double);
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
  constexpr size_t lanes = sizeof(L) / sizeof(double);
  size_t j = 0;
  for (; j + lanes <= b.n; j += lanes) PAt<kMask, L>(b, j, z, t, eta2, eta2z2, out);
  for (; j < b.n; ++j) PAt<kMask, double>(b, j, z, t, eta2, eta2z2, out);
}
template <unsigned kMask, class L>
void SBatchOf(const EdgeBatch& b, double z, double t, double eta2, double* const out[kSlots]) {
  constexpr size_t lanes = sizeof(L) / sizeof(double);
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
void SIntegrandBatchOf(const EdgeBatch& b, double z, double t, double eta2, unsigned mask,
                       double* const out[kSlots]) {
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
