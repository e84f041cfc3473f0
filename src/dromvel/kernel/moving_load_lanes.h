// The moving-load solution at a point, written once for a lane type: double
// for one point, or a GCC vector of two (four, where the file is compiled for
// AVX2, eight for AVX-512) doubles for as many points at once. Lane by lane
// the operations are the same IEEE operations in the same order, so every
// lane type gives the same bits; the files compiled for different instruction sets keep their own
// copies (internal linkage).
//
// The logarithm and the arc tangent are polynomial forms over the lanes:
//  log u = k ln 2 + log m, u = m 2^k with m in [sqrt(1/2), sqrt(2)), and
//  log m = f - f^2/2 + s (f^2/2 + R(s^2)), f = m - 1, s = f / (2 + f), R the
//  minimax polynomial of degree 14 in s of the classical single-argument
//  routine (error below one unit in the last place); log(1 + t) is log u of
//  u = 1 + t plus the rounding error of that sum over u;
//  atan2(y, x) from atan a, a = min(|x|, |y|) / max(|x|, |y|) in [0, 1],
//  reduced about 1/2 and 1 to |b| < 7/16 in one quotient of the parts
//  (b = a, (2a - 1)/(2 + a) or (a - 1)/(a + 1)), there the odd minimax
//  polynomial of degree 23 of the classical routine, then
//  pi/2 - atan a and pi - atan a (each constant in two parts) by the octant.
// Both agree with the C library's functions to about one unit in the last
// place. A point whose arguments these forms do not cover (a logarithm of a
// number that is not a positive normal double, an arc tangent of a pair
// whose larger part is beyond [2^-500, 2^500], a quotient whose parts could
// overflow or underflow) is flagged and takes the C-library form of the
// solution instead (MovingLoad::WByLibrary, SzzByLibrary), for one point as
// for a lane of a vector.
#pragma once

#include <cfloat>

#include "complex_number.h"
#include "lanes.h"
#include "pi.h"

namespace dromvel::lanes {

namespace {

using soil::lanes::Abs;
using soil::lanes::BitsOf;
using soil::lanes::Broadcast;
using soil::lanes::CopySign;
using soil::lanes::FromBits;
using soil::lanes::kSign;
using soil::lanes::M2;
using soil::lanes::M4;
using soil::lanes::M8;
using soil::lanes::Mask;
using soil::lanes::UnsignedMask;
using soil::lanes::V2;
using soil::lanes::V4;
using soil::lanes::V8;

// The flags of the points the forms below do not cover: a truth value for one
// point, a comparison's mask for a vector.
inline bool Not(bool a) { return !a; }
inline bool And(bool a, bool b) { return a && b; }
inline M2 And(M2 a, M2 b) { return a & b; }
inline M2 Not(M2 a) { return ~a; }
#if defined(__AVX__)
inline M4 Not(M4 a) { return ~a; }
inline M4 And(M4 a, M4 b) { return a & b; }
#endif
#if defined(__AVX512F__)
inline M8 Not(M8 a) { return ~a; }
inline M8 And(M8 a, M8 b) { return a & b; }
#endif

// ---- the logarithm ----

inline constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10;
inline constexpr double kLg1 = 6.666666666666735130e-01, kLg2 = 3.999999999940941908e-01,
                        kLg3 = 2.857142874366239149e-01, kLg4 = 2.222219843214978396e-01,
                        kLg5 = 1.818357216161805012e-01, kLg6 = 1.531383769920937332e-01,
                        kLg7 = 1.479819860511658591e-01;
inline constexpr double kSqrt2 = 1.4142135623730951;

// log u + d / u for a positive normal u, where keep holds (else log u): d
// the rounding error of u = 1 + t, small beside the last place of u, and
// 1/u = 2^-k / (1 + f) to a relative 1.2 % (six terms of the series in f),
// which is far below the last place of the logarithm.
template <class L, class C>
inline L LogCore(L u, L d, C keep) {
  const Mask<L> bits = BitsOf(u);
  // The exponent as a double: 2^52 + biased exponent, exactly, less 2^52 + 1023.
  const Mask<L> biased = (Mask<L>)((UnsignedMask<L>)bits >> 52);
  const L e = FromBits<L>(biased | 0x4330000000000000LL) - (0x1p52 + 1023.0);
  const L m1 = FromBits<L>((bits & 0x000FFFFFFFFFFFFFLL) | 0x3FF0000000000000LL);  // in [1, 2)
  const auto high = m1 > kSqrt2;
  const L m = high ? 0.5 * m1 : m1;
  const L k = high ? e + 1.0 : e;
  const L f = m - 1.0;
  // 2^-k: the biased exponent 1023 - k in the low bits of 2^52 + (1023 - k), shifted into place.
  const L scale = FromBits<L>(BitsOf((1023.0 - k) + 0x1p52) << 52);
  const L inverse = scale * (1.0 - f * (1.0 - f * (1.0 - f * (1.0 - f * (1.0 - f)))));
  const L c = keep ? d * inverse : L{};
  const L hfsq = 0.5 * f * f;
  const L s = f / (2.0 + f);
  const L z = s * s;
  const L w = z * z;
  const L t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
  const L t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
  const L R = t2 + t1;
  return k * kLn2Hi - ((hfsq - (s * (hfsq + R) + (k * kLn2Lo + c))) - f);
}

// The argument u = 1 + t (or, with ratio chosen, u = ratio), the rounding
// error d of 1 + t and whether it is kept (not for the ratio, nor where u
// is beyond 2^53 and d/u below every last place).
template <class L>
struct LogArgument {
  L u, d;
};
template <class L, class C>
inline LogArgument<L> LogArgumentOf(L t, C useRatio, L ratio) {
  const L u1 = 1.0 + t;
  const L d = u1 >= 2.0 ? 1.0 - (u1 - t) : t - (u1 - 1.0);
  return {useRatio ? ratio : u1, d};
}
template <class L>
inline auto LogCovered(L u) {
  return (u >= DBL_MIN) & (u <= DBL_MAX);
}

// ---- the arc tangent ----

inline constexpr double kAtanHi0 = 4.63647609000806093515e-01, kAtanLo0 = 2.26987774529616870924e-17;
inline constexpr double kAtanHi1 = 7.85398163397448278999e-01, kAtanLo1 = 3.06161699786838301793e-17;
inline constexpr double kAT[11] = {3.33333333333329318027e-01, -1.99999999998764832476e-01,
                                   1.42857142725034663711e-01, -1.11111104054623557880e-01,
                                   9.09088713343650656196e-02, -7.69187620504482999495e-02,
                                   6.66107313738753120669e-02, -5.83357013379057348645e-02,
                                   4.97687799461593236017e-02, -3.65315727442169155270e-02,
                                   1.62858201153657823623e-02};
inline constexpr double kPio2Hi = 1.57079632679489655800e+00, kPio2Lo = 6.12323399573676603587e-17;
inline constexpr double kPiHi = 3.14159265358979311600e+00, kPiLo = 1.22464679914735317720e-16;

// atan2(y, x) for a finite pair other than (0, 0).
template <class L>
inline L Atan2Core(L y, L x) {
  const L ax = Abs(x), ay = Abs(y);
  const auto steep = ay > ax;
  const L small = steep ? ax : ay, big = steep ? ay : ax;
  // a = small/big, reduced in one quotient: a, (2a - 1)/(2 + a) or (a - 1)/(a + 1).
  const auto low = small < 0.4375 * big, mid = small < 0.6875 * big;
  const L xr = (low ? small : (mid ? 2.0 * small - big : small - big)) /
               (low ? big : (mid ? 2.0 * big + small : small + big));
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
  return (big >= 0x1p-1000) & (big <= 0x1p1000);
}

// ---- the solution ----
//
// A lane whose arguments these forms do not cover sets its flag (a bool for
// one point, the lane's mask for a vector); its value is then taken from the
// C-library form (MovingLoad::WByLibrary, SzzByLibrary).

template <class L, class F>
inline L Log1pOrLog(L t, F useRatio, L ratio, F& flag) {
  const LogArgument<L> a = LogArgumentOf(t, useRatio, ratio);
  flag |= Not(LogCovered(a.u));
  return LogCore(a.u, a.d, And(Not(useRatio), a.u < 0x1p53));
}
template <class L, class F>
inline L Atan2(L y, L x, F& flag) {
  flag |= Not(Atan2Covered(y, x));
  return Atan2Core(y, x);
}
// 1/d where d lies in [2^-1000, 2^1000] (flagged elsewhere).
template <class L, class F>
inline L Reciprocal(L d, F& flag) {
  flag |= Not((d >= 0x1p-1000) & (d <= 0x1p1000));
  return 1.0 / d;
}

// k holds s, p, dps = p - s, halfConjU = 0.5 conj(u), wFactor and sFactor
// (MovingLoad::Coefficients).

// Beyond this size of |x| or z, and where both are below the small size
// (but not both zero), the solution is evaluated in coordinates scaled by a
// power of two (one point at a time).
inline constexpr double kLargeCoordinate = 0x1p300;
inline constexpr double kSmallCoordinate = 0x1p-300;

// w (1 + 4 zeta^2) pi = Re{ C [(Ls - Lp) + 0.5 conj(u) Lp] }, Ls = Log((xs + 1)/xs),
// Lp = Log((xp + 1)/xp), xs = x + sI z + i sR z, xp likewise; Ls - Lp = Log(1 + w) with
// w = i z conj(p - s) / (xs (xp + 1)), taken so where |w| < 1/2. Each Log((xi + 1)/xi),
// xi = X + iY, is 0.5 log(1 + (2X + 1)/|xi|^2) (or 0.5 log(|xi + 1|^2/|xi|^2) where
// that argument is below 1/2) - i atan2(Y, X (X + 1) + Y^2), with X + 1 formed as
// (x + 1) + Im(root) z, so that it keeps its digits next to x = -1.
template <class L, class K, class F>
inline L WAt(const K& k, L x, L z, F& flag) {
  const soil::Complex& s = k.s;
  const soil::Complex& p = k.p;
  const L Xs = x + s.im * z, Ys = s.re * z;
  const L Xp = x + p.im * z, Yp = p.re * z;
  const L x1 = x + 1.0;
  const L Xs1 = x1 + s.im * z, Xp1 = x1 + p.im * z;
  // i z conj(p - s) over D = xs (xp + 1), as i z conj(p - s) conj(D) / |D|^2.
  const L dr = z * k.dps.im, di = z * k.dps.re;
  const L Dr = Xs * Xp1 - Ys * Yp, Di = Xs * Yp + Ys * Xp1;
  const L invD = Reciprocal(Dr * Dr + Di * Di, flag);
  const L wr = (dr * Dr + di * Di) * invD, wi = (di * Dr - dr * Di) * invD;
  // Lp
  const L invP = Reciprocal(Xp * Xp + Yp * Yp, flag);
  const L rP = (Xp + Xp1) * invP;
  const L LpRe = 0.5 * Log1pOrLog(rP, Not(rP > -0.5), (Xp1 * Xp1 + Yp * Yp) * invP, flag);
  const L LpIm = -Atan2(Yp, Xp * Xp1 + Yp * Yp, flag);
  // Ls - Lp
  const auto near = wr * wr + wi * wi < 0.25;
  const L invS = Reciprocal(Xs * Xs + Ys * Ys, flag);
  const L rS = (Xs + Xs1) * invS;
  const L wt = wr * (2.0 + wr) + wi * wi;
  const auto farRatio = And(Not(near), Not(rS > -0.5));
  const L sLog = 0.5 * Log1pOrLog(near ? wt : rS, farRatio, (Xs1 * Xs1 + Ys * Ys) * invS, flag);
  const L sAngle = Atan2(near ? wi : Ys, near ? 1.0 + wr : Xs * Xs1 + Ys * Ys, flag);
  const L bRe = near ? sLog : sLog - LpRe;
  const L bIm = near ? sAngle : -sAngle - LpIm;
  const soil::Complex& h = k.halfConjU;
  const L re = bRe + (h.re * LpRe - h.im * LpIm);
  const L im = bIm + (h.re * LpIm + h.im * LpRe);
  return k.wFactor.re * re - k.wFactor.im * im;
}

// Szz = -0.5 Im[1/(pi (x - i s z)) + 1/(pi (x - i p z))]
//       + Re[ i z (p - s) / (pi (x - i s z)(x - i p z)) i conj(R) ]:
// with Ns = |x - i s z|^2 and Np likewise, the mean -0.5/pi (Ys/Ns + Yp/Np)
// and the quotient (i z (p - s) (Es + i Ys)/Ns)(Ep + i Yp)/Np, each
// division by Ns or Np a product with its reciprocal (parts of x - i s z
// and x - i p z beyond [2^-480, 2^480] flagged).
template <class L, class K, class F>
inline L SzzAt(const K& k, L x, L z, F& flag) {
  const soil::Complex& s = k.s;
  const soil::Complex& p = k.p;
  const L Es = x + s.im * z, Ys = s.re * z;
  const L Ep = x + p.im * z, Yp = p.re * z;
  const L bs = Abs(Es) > Ys ? Abs(Es) : Ys, bp = Abs(Ep) > Yp ? Abs(Ep) : Yp;
  flag |= Not(And((bs >= 0x1p-480) & (bs <= 0x1p480), (bp >= 0x1p-480) & (bp <= 0x1p480)));
  const L invS = 1.0 / (Es * Es + Ys * Ys), invP = 1.0 / (Ep * Ep + Yp * Yp);
  const L mean = (-0.5 / soil::kPi) * (Ys * invS + Yp * invP);
  // i z (p - s)
  const L nr = -(z * k.dps.im), ni = z * k.dps.re;
  const L q1r = (nr * Es - ni * Ys) * invS, q1i = (ni * Es + nr * Ys) * invS;
  const L qr = (q1r * Ep - q1i * Yp) * invP, qi = (q1i * Ep + q1r * Yp) * invP;
  return mean + (qr * k.sFactor.re - qi * k.sFactor.im);
}

}  // namespace

}  // namespace dromvel::lanes
