// The moving-load solution at a point, written once for a lane type: double
// for one point, or a GCC vector of two (four, where the file is compiled for
// AVX2) doubles for as many points at once. Lane by lane the operations are
// the same IEEE operations in the same order, so every lane type gives the
// same bits; the files compiled for different instruction sets keep their own
// copies (internal linkage).
//
// The logarithm and the arc tangent are polynomial forms over the lanes:
//  log u = k ln 2 + log m, u = m 2^k with m in [sqrt(1/2), sqrt(2)), and
//  log m = f - f^2/2 + s (f^2/2 + R(s^2)), f = m - 1, s = f / (2 + f), R the
//  minimax polynomial of degree 14 in s of the classical single-argument
//  routine (error below one unit in the last place); log(1 + t) is log u of
//  u = 1 + t plus the rounding error of that sum over u;
//  atan2(y, x) from atan a, a = min(|x|, |y|) / max(|x|, |y|) in [0, 1],
//  reduced about 1/2 and 1 (a = (2b - 1)/(2 + b), (b - 1)/(b + 1)) to
//  |a| < 7/16 and there the odd minimax polynomial of degree 23, then
//  pi/2 - atan a and pi - atan a (each constant in two parts) by the octant.
// Both agree with the C library's functions to about one unit in the last
// place. Arguments these forms do not cover (a logarithm of a number that is
// not a positive normal double, an arc tangent of (0, 0) or of a non-finite
// pair) and quotients whose parts could overflow or underflow go to the C
// library and the scaled complex quotient: for one point directly, for a
// vector by flagging the lanes, which the caller then evaluates one by one.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>

#include "complex_number.h"
#include "pi.h"

namespace dromvel::lanes {

namespace {

using V2 = double __attribute__((vector_size(16)));
using M2 = long __attribute__((vector_size(16)));  // what a comparison gives
using V4 = double __attribute__((vector_size(32)));
using M4 = long __attribute__((vector_size(32)));

// The integer vector of a lane type's comparisons and bits.
template <class L>
struct MaskOf;
template <>
struct MaskOf<double> {
  using type = long long;
  using unsigned_type = unsigned long long;
};
template <>
struct MaskOf<V2> {
  using type = M2;
  using unsigned_type = unsigned long __attribute__((vector_size(16)));
};
#if defined(__AVX__)
template <>
struct MaskOf<V4> {
  using type = M4;
  using unsigned_type = unsigned long __attribute__((vector_size(32)));
};
#endif
template <class L>
using Mask = typename MaskOf<L>::type;
template <class L>
using UnsignedMask = typename MaskOf<L>::unsigned_type;

inline bool Not(bool a) { return !a; }
inline M2 Not(M2 a) { return ~a; }

inline long long BitsOf(double a) { return std::bit_cast<long long>(a); }
inline double FromBits(long long a) { return std::bit_cast<double>(a); }
inline M2 BitsOf(V2 a) { return (M2)a; }
inline V2 FromBits(M2 a) { return (V2)a; }
#if defined(__AVX__)
inline M4 Not(M4 a) { return ~a; }
inline M4 BitsOf(V4 a) { return (M4)a; }
inline V4 FromBits(M4 a) { return (V4)a; }
#endif

inline constexpr long long kSign = static_cast<long long>(0x8000000000000000ull);
template <class L>
inline L Abs(L a) {
  return FromBits(BitsOf(a) & ~(Mask<L>{} + kSign));
}
template <class L>
inline L CopySign(L a, L b) {
  return FromBits((BitsOf(a) & ~(Mask<L>{} + kSign)) | (BitsOf(b) & (Mask<L>{} + kSign)));
}
template <class L>
inline L Broadcast(double a) {
  return L{} + a;
}

// ---- the logarithm ----

inline constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10;
inline constexpr double kLg1 = 6.666666666666735130e-01, kLg2 = 3.999999999940941908e-01,
                        kLg3 = 2.857142874366239149e-01, kLg4 = 2.222219843214978396e-01,
                        kLg5 = 1.818357216161805012e-01, kLg6 = 1.531383769920937332e-01,
                        kLg7 = 1.479819860511658591e-01;
inline constexpr double kSqrt2 = 1.4142135623730951;

// log u + c for a positive normal u, c a correction small beside the last
// place of log u.
template <class L>
inline L LogCore(L u, L c) {
  const Mask<L> bits = BitsOf(u);
  // The exponent as a double: 2^52 + biased exponent, exactly, less 2^52 + 1023.
  const Mask<L> biased = (Mask<L>)((UnsignedMask<L>)bits >> 52);
  const L e = FromBits(biased | 0x4330000000000000LL) - (0x1p52 + 1023.0);
  const L m1 = FromBits((bits & 0x000FFFFFFFFFFFFFLL) | 0x3FF0000000000000LL);  // in [1, 2)
  const auto high = m1 > kSqrt2;
  const L m = high ? 0.5 * m1 : m1;
  const L k = high ? e + 1.0 : e;
  const L f = m - 1.0;
  const L hfsq = 0.5 * f * f;
  const L s = f / (2.0 + f);
  const L z = s * s;
  const L w = z * z;
  const L t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
  const L t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
  const L R = t2 + t1;
  return k * kLn2Hi - ((hfsq - (s * (hfsq + R) + (k * kLn2Lo + c))) - f);
}

// The argument u = 1 + t (or, with ratio chosen, u = ratio) and the
// correction of log(1 + t) for the rounding of 1 + t.
template <class L>
struct LogArgument {
  L u, c;
};
template <class L, class C>
inline LogArgument<L> LogArgumentOf(L t, C useRatio, L ratio) {
  const L u1 = 1.0 + t;
  const L c1 = (u1 >= 2.0 ? 1.0 - (u1 - t) : t - (u1 - 1.0)) / u1;
  return {useRatio ? ratio : u1, useRatio ? L{} : c1};
}
template <class L>
inline auto LogCovered(L u) {
  return (u >= DBL_MIN) & (u <= DBL_MAX);
}

// ---- the arc tangent ----

inline constexpr double kAtanHi0 = 4.63647609000806093515e-01, kAtanLo0 = 2.26987774529616870924e-17;
inline constexpr double kAtanHi1 = 7.85398163397448278999e-01, kAtanLo1 = 3.06161699786838301793e-17;
inline constexpr double kAT[11] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01,
                                   1.42857142725034663711e-01,  -1.11111104054623557880e-01,
                                   9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                                   6.66107313738753120669e-02,  -5.83357013379057348645e-02,
                                   4.97687799461593236017e-02,  -3.65315727442169155270e-02,
                                   1.62858201153657823623e-02};
inline constexpr double kPio2Hi = 1.57079632679489655800e+00, kPio2Lo = 6.12323399573676603587e-17;
inline constexpr double kPiHi = 3.14159265358979311600e+00, kPiLo = 1.22464679914735317720e-16;

// atan2(y, x) for a finite pair other than (0, 0).
template <class L>
inline L Atan2Core(L y, L x) {
  const L ax = Abs(x), ay = Abs(y);
  const auto steep = ay > ax;
  const L a = (steep ? ax : ay) / (steep ? ay : ax);
  const auto low = a < 0.4375, mid = a < 0.6875;
  const L xr = low ? a : (mid ? 2.0 * a - 1.0 : a - 1.0) / (mid ? 2.0 + a : a + 1.0);
  const L hi = low ? L{} : (mid ? Broadcast<L>(kAtanHi0) : Broadcast<L>(kAtanHi1));
  const L lo = low ? L{} : (mid ? Broadcast<L>(kAtanLo0) : Broadcast<L>(kAtanLo1));
  const L z = xr * xr;
  const L w = z * z;
  const L s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
  const L s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
  const L t = hi - ((xr * (s1 + s2) - lo) - xr);
  const L t2 = steep ? (kPio2Hi - t) + kPio2Lo : t;
  const L t3 = x < 0.0 ? (kPiHi - t2) + kPiLo : t2;
  return CopySign(t3, y);
}
template <class L>
inline auto Atan2Covered(L y, L x) {
  const L big = Abs(x) > Abs(y) ? Abs(x) : Abs(y);
  return (big > 0.0) & (big <= DBL_MAX);
}

// ---- one point, or lanes with a flag ----
//
// For one point the uncovered cases are taken at once; for lanes they set
// the flag of the lane.

inline double Log1pOrLog(double t, bool useRatio, double ratio, bool&) {
  const LogArgument<double> a = LogArgumentOf(t, useRatio, ratio);
  if (!LogCovered(a.u)) return useRatio ? std::log(ratio) : std::log1p(t);
  return LogCore(a.u, a.c);
}
template <class L>
inline L Log1pOrLog(L t, Mask<L> useRatio, L ratio, Mask<L>& flag) {
  const LogArgument<L> a = LogArgumentOf(t, useRatio, ratio);
  flag |= ~LogCovered(a.u);
  return LogCore(a.u, a.c);
}
inline double Atan2(double y, double x, bool&) {
  if (!Atan2Covered(y, x)) return std::atan2(y, x);
  return Atan2Core(y, x);
}
template <class L>
inline L Atan2(L y, L x, Mask<L>& flag) {
  flag |= ~Atan2Covered(y, x);
  return Atan2Core(y, x);
}

template <class L>
struct C {
  L re, im;
};

// n / d: for one point soil's quotient (scaled where the parts demand it);
// for lanes the plain form, with the lanes flagged where soil's would scale.
inline C<double> Quotient(C<double> n, C<double> d, bool&) {
  const soil::Complex q = soil::Complex{n.re, n.im} / soil::Complex{d.re, d.im};
  return {q.re, q.im};
}
template <class L>
inline auto InRange(L b) {
  return (b >= 0x1p-480) & (b <= 0x1p480);
}
template <class L>
inline C<L> Quotient(C<L> n, C<L> d, Mask<L>& flag) {
  const L bn = Abs(n.re) > Abs(n.im) ? Abs(n.re) : Abs(n.im);
  const L bd = Abs(d.re) > Abs(d.im) ? Abs(d.re) : Abs(d.im);
  flag |= ~(InRange(bd) & (InRange(bn) | (bn == 0.0)));
  const L m = d.re * d.re + d.im * d.im;
  return {(n.re * d.re + n.im * d.im) / m, (n.im * d.re - n.re * d.im) / m};
}

// k holds s, p, dps = p - s, halfConjU = 0.5 conj(u), wFactor and sFactor
// (MovingLoad::Coefficients).

// Beyond this size of |x| or z the solution is evaluated in coordinates
// scaled by a power of two (one point at a time).
inline constexpr double kLargeCoordinate = 0x1p300;

// w at (x, z) with max(|x|, z) <= kLargeCoordinate: see MovingLoad::W.
template <class L, class K, class F>
inline L WAt(const K& k, L x, L z, F& flag) {
  const soil::Complex& s = k.s;
  const soil::Complex& p = k.p;
  const C<L> xs = {x + s.im * z, s.re * z};
  const C<L> xp = {x + p.im * z, p.re * z};
  const L x1 = x + 1.0;
  const L xs1 = x1 + s.im * z, xp1 = x1 + p.im * z;
  // i z conj(p - s)
  const L dRe = z * k.dps.re, dIm = z * -k.dps.im;
  const C<L> diff = {-dIm, dRe};
  const C<L> w = Quotient(Quotient(diff, xs, flag), C<L>{xp1, xp.im}, flag);
  // Lp = Log((xp + 1)/xp): 0.5 ln(|xp + 1|^2 / |xp|^2) - i atan2(Y, X (X + 1) + Y^2).
  const L denP = xp.re * xp.re + xp.im * xp.im;
  const L rP = (xp.re + xp1) / denP;
  const L LpRe = 0.5 * Log1pOrLog(rP, Not(rP > -0.5), (xp1 * xp1 + xp.im * xp.im) / denP, flag);
  const L LpIm = -Atan2(xp.im, xp.re * xp1 + xp.im * xp.im, flag);
  // Ls - Lp: Log(1 + w) where |w| < 1/2, else Log((xs + 1)/xs) - Lp.
  const auto near = w.re * w.re + w.im * w.im < 0.25;
  const L denS = xs.re * xs.re + xs.im * xs.im;
  const L rS = (xs.re + xs1) / denS;
  const L wt = w.re * (2.0 + w.re) + w.im * w.im;
  const auto farRatio = Not(near) & Not(rS > -0.5);
  const L sLog = 0.5 * Log1pOrLog(near ? wt : rS, farRatio, (xs1 * xs1 + xs.im * xs.im) / denS, flag);
  const L sAngle = Atan2(near ? w.im : xs.im, near ? 1.0 + w.re : xs.re * xs1 + xs.im * xs.im, flag);
  const L bRe = near ? sLog : sLog - LpRe;
  const L bIm = near ? sAngle : -sAngle - LpIm;
  const soil::Complex& h = k.halfConjU;
  const L re = bRe + (h.re * LpRe - h.im * LpIm);
  const L im = bIm + (h.re * LpIm + h.im * LpRe);
  return k.wFactor.re * re - k.wFactor.im * im;
}

// Szz at (x, z) with max(|x|, z) <= kLargeCoordinate: see MovingLoad::Szz.
template <class L, class K, class F>
inline L SzzAt(const K& k, L x, L z, F& flag) {
  const soil::Complex& s = k.s;
  const soil::Complex& p = k.p;
  const L Es = x + s.im * z, Ys = s.re * z;
  const L Ep = x + p.im * z, Yp = p.re * z;
  const L Ns = Es * Es + Ys * Ys, Np = Ep * Ep + Yp * Yp;
  const L mean = -0.5 * (Ys / (soil::kPi * Ns) + Yp / (soil::kPi * Np));
  const C<L> zs = {Es, -Ys}, zp = {Ep, -Yp};
  // i z (p - s)
  const L dRe = z * k.dps.re, dIm = z * k.dps.im;
  const C<L> q = Quotient(Quotient(C<L>{-dIm, dRe}, zs, flag), zp, flag);
  return mean + (q.re * k.sFactor.re - q.im * k.sFactor.im);
}

}  // namespace

}  // namespace dromvel::lanes
