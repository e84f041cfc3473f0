// The P- and S-wave impulse responses and integrands, written once for a
// lane type: double for one edge (the single-edge form of wave_paths.h), or a
// vector of edges (the batches of wave_batches.h).
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "complex_number.h"
#include "lanes.h"
#include "pi.h"
#include "wave_slots.h"

namespace tavrel::detail {

namespace {

// The arithmetic is written once for a lane type L: double for one edge, or
// a vector of two (four, where the file is compiled for AVX2) doubles for as
// many edges at once (lanes.h): the same IEEE operations lane by lane, so
// all give the same bits.  Everything here has internal linkage, so that the
// files compiled for different instruction sets keep their own copies.
//
// A component mask is an unsigned (one edge, chosen at run time) or a
// Components<bits> (a batch, fixed when it is compiled).
using soil::lanes::Abs;
using soil::lanes::CopySign;
using soil::lanes::KeepWhere;
using soil::lanes::Load;
using soil::lanes::Sqrt;
using soil::lanes::Store;
using soil::lanes::V2;
using soil::lanes::V4;
template <unsigned kBits>
using Components = std::integral_constant<unsigned, kBits>;

using soil::kPi;

// The larger of a and b (no NaN reaches it), and a where c >= 0, b elsewhere.
inline double Max(double a, double b) { return std::fmax(a, b); }
inline double SelectGE0(double c, double a, double b) { return c >= 0.0 ? a : b; }
inline V2 Max(V2 a, V2 b) { return a > b ? a : b; }
inline V2 SelectGE0(V2 c, V2 a, V2 b) { return c >= 0.0 ? a : b; }
#if defined(__AVX__)
inline V4 Max(V4 a, V4 b) { return a > b ? a : b; }
inline V4 SelectGE0(V4 c, V4 a, V4 b) { return c >= 0.0 ? a : b; }
#endif

// The principal square root: soil::Sqrt for one edge; for a vector, lane by
// lane, t = sqrt((|w| + |re|) / 2); (t, im / 2t) for re >= 0, (|im| / 2t, t
// with the sign of im) otherwise; 0 at w = 0.  The vector form goes without
// soil::Sqrt's scaling, which its arguments never need: they
// are w = c - p^2 (c = 1 or eta2) at p = a + ib, b = s z / r2 with
// s >= 1e-6, and |w|^2 = (c - a^2 + b^2)^2 + 4 a^2 b^2 is at least b^4/4
// (|w| < b^2/2 would give a^2 > b^2/2 and then |w| > b^2), while
// |w| <= 2 + t^2/r2. The squares stay clear of overflow and underflow (the
// larger part of w in [2^-480, 2^480], where soil::Sqrt gives the same bits)
// for z/r2 > 1e-66 and t^2/r2 < 1e140; the program's depths, ranges and
// times give z/r2 > 1e-10 and t^2/r2 < 1e11.
inline void SelectSqrt(double re, double im, double& outRe, double& outIm) {
  const soil::Complex root = soil::Sqrt({re, im});
  outRe = root.re;
  outIm = root.im;
}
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

// A point p = (pr, pi) of a Cagniard-de Hoop path and the Rayleigh function
// there: p^2, 2 p^2, C = 1 - 2 p^2, eta2 - p^2, 1 - p^2, their roots Sp and
// Ss, R = C^2 + 4 p^2 Sp Ss and d = |R|^2.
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

template <class L>
inline L Zero() {
  return L{} + 0.0;
}

// sqrt(g) where a wave has arrived (g above the threshold), any value
// elsewhere.
template <class L>
inline L RootAfterFront(L g) {
  return Sqrt(Max(g, L{} + kIntegrandThreshold));
}

// ---- P wave ----
// Impulse responses of the components in mask at (x, z, t) after the front,
// r2 = x^2 + z^2 and s = sqrt(t^2 - eta2 r2) > 0; the other slots 0.
template <class L, class M>
inline void PImpulsesOf(L x, L r2, L s, double z, double t, double eta2, M mask, L out[kSlots]) {
  const L Ar = t * s, Ai = eta2 * x * z;
  const Path<L> w = PathAt<L>(t * x / r2, s * z / r2, eta2);
  const L ACr = Ar * w.Cr - Ai * w.Ci, ACi = Ar * w.Ci + Ai * w.Cr;  // A C
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = Zero<L>();
  if (mask & Bit(kIso)) out[kIso] = ImOver(ACr, ACi, w) / kPi;
  if (mask & Bit(kXX)) {
    const L br = (1.0 + w.twoP2r) - 2.0 * eta2, bi = 0.0 + w.twoP2i;  // 1 + 2 p^2 - 2 eta2
    out[kXX] = ImOver(ACr * br - ACi * bi, ACr * bi + ACi * br, w) / kPi;
  }
  if (mask & Bit(kZZ)) out[kZZ] = ImOver(ACr * w.Cr - ACi * w.Ci, ACr * w.Ci + ACi * w.Cr, w) / kPi;
  if (mask & Bit(kXZ)) out[kXZ] = 2.0 * ReOver(w.Cr * w.eMr - w.Ci * w.eMi, w.Cr * w.eMi + w.Ci * w.eMr, w) / kPi;
}

// The regularised integrands (I(t) - I(front)) / div of the components in
// mask where the wave has arrived (g above the threshold), 0 elsewhere and in
// the other slots: div is normalDiv for the normal stresses, shearDiv for the
// shear stress.
template <class L, class M>
inline void Regularise(L g, const L imp[kSlots], const L frozen[kSlots], L normalDiv, L shearDiv, M mask,
                       L out[kSlots]) {
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = Zero<L>();
  for (int k = kIso; k <= kZZ; ++k)
    if (mask & (1u << k)) out[k] = KeepWhere(g > kIntegrandThreshold, (imp[k] - frozen[k]) / normalDiv);
  if (mask & Bit(kXZ)) out[kXZ] = KeepWhere(g > kIntegrandThreshold, (imp[kXZ] - frozen[kXZ]) / shearDiv);
}

// P-wave integrands: (I(t) - I(front)) / (sqrt(g) (t^2 - eta2 z^2)) for the
// normal stresses, (I(t) - I(front)) / sqrt(g) for the shear stress, with
// g = t^2 - eta2 r2 and eta2z2 = eta2 z z; frozen holds the impulses at the
// front.
template <class L, class M>
inline void PIntegrandsOf(L x, L r2, double z, double t, double eta2, double eta2z2, M mask, const L frozen[kSlots],
                          L out[kSlots]) {
  const double tt = t * t;
  const L g = tt - eta2 * r2;
  const L s = RootAfterFront(g);
  L imp[kSlots];
  PImpulsesOf(x, r2, s, z, t, eta2, mask, imp);
  Regularise(g, imp, frozen, s * (tt - eta2z2), s, mask, out);
}

// ---- S wave ----
// Impulse responses of the S wave after its front, s = sqrt(t^2 - r2) > 0,
// all on the path of the signed x (which serves the shear stress for x >= 0).
template <class L, class M>
inline void SImpulsesOf(L x, L r2, L s, double z, double t, double eta2, M mask, L out[kSlots]) {
  const L qr = t * x / r2, qi = s * z / r2;
  const Path<L> w = PathAt<L>(qr, qi, eta2);
  out[kIso] = out[kXX] = out[kZZ] = out[kXZ] = Zero<L>();
  if (mask & (Bit(kXX) | Bit(kZZ))) {
    // ((4 q) (1 - q^2)) Sp
    const L fr = 4.0 * qr, fi = 4.0 * qi;
    const L gr = fr * w.oMr - fi * w.oMi, gi = fr * w.oMi + fi * w.oMr;
    const L nr = gr * w.Spr - gi * w.Spi, ni = gr * w.Spi + gi * w.Spr;
    const L re = ReOver(nr, ni, w);
    if (mask & Bit(kXX)) out[kXX] = -re / kPi;
    if (mask & Bit(kZZ)) out[kZZ] = re / kPi;
  }
  if (mask & Bit(kXZ)) {
    // (Sp Ss) C
    const L gr = w.Spr * w.Ssr - w.Spi * w.Ssi, gi = w.Spr * w.Ssi + w.Spi * w.Ssr;
    const L nr = gr * w.Cr - gi * w.Ci, ni = gr * w.Ci + gi * w.Cr;
    out[kXZ] = -2.0 * ReOver(nr, ni, w) / kPi;
  }
}

// S-wave integrands (I(t) - I(front)) / sqrt(t^2 - r2); impulses(s, imp)
// gives the impulses at s = sqrt(t^2 - r2).
template <class L, class M, class Impulses>
inline void SIntegrandsWith(L r2, double t, M mask, const L frozen[kSlots], Impulses&& impulses, L out[kSlots]) {
  const L gS = t * t - r2;
  const L s = RootAfterFront(gS);
  L imp[kSlots];
  impulses(s, imp);
  Regularise(gS, imp, frozen, s, s, mask & ~Bit(kIso), out);
}

}  // namespace
}  // namespace tavrel::detail
