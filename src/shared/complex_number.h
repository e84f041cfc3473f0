// A complex number as a pair of doubles, with the few operations the wave
// kernels use.  The product is the plain four-multiplication form; a quotient
// multiplies by the conjugate of the divisor and divides by its squared
// modulus; the square root is the principal one, in two forms (algebraic and
// polar).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "angle.h"

namespace soil {

struct Complex {
  double re = 0.0;
  double im = 0.0;
};

inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
// A real operand acts as (k, 0): the imaginary component of k - (a + ib) is 0 - b, so a
// point on the real axis stays on the upper side of the branch cut.
inline Complex operator+(double k, Complex a) { return {k + a.re, 0.0 + a.im}; }
inline Complex operator-(double k, Complex a) { return {k - a.re, 0.0 - a.im}; }
inline Complex operator-(Complex a, double k) { return {a.re - k, a.im}; }
inline Complex operator*(double k, Complex a) { return {k * a.re, k * a.im}; }
// The conjugate, the negative (both signs flipped) and the multiple of a by a
// real k, written with the factor after the number.
inline Complex Conj(Complex a) { return {a.re, -a.im}; }
inline Complex Negate(Complex a) { return {-a.re, -a.im}; }
inline Complex Scale(Complex a, double k) { return {a.re * k, a.im * k}; }

inline double Norm(Complex a) { return a.re * a.re + a.im * a.im; }  // |a|^2

namespace detail {

inline double LargerPart(Complex a) {
  const double r = std::fabs(a.re), i = std::fabs(a.im);
  return r > i ? r : i;
}

// Where the larger parts of both operands lie in [2^-480, 2^480] (or the
// numerator is 0), the products of the parts and |d|^2 neither overflow nor
// lose digits to underflow, and the quotient is formed as it stands.
inline bool QuotientInRange(Complex n, Complex d) {
  const double bn = LargerPart(n), bd = LargerPart(d);
  return bd >= 0x1p-480 && bd <= 0x1p480 && ((bn >= 0x1p-480 && bn <= 0x1p480) || bn == 0.0);
}

// Outside that range the divisor is brought to a larger part in [1, 2) and
// the numerator, where its larger part is beyond 2^+-500, to 2^+-500, by
// powers of two; the parts of the quotient of the scaled operands are then
// scaled back in one step, so that each is rounded once (twice only where it
// is subnormal). A zero or non-finite divisor keeps the plain form.
inline Complex ScaledQuotient(Complex n, Complex d) {
  const double bn = LargerPart(n), bd = LargerPart(d);
  const int kd = std::ilogb(bd);
  int kn = 0;
  if (bn > 0x1p500 && std::isfinite(bn)) kn = std::ilogb(bn) - 500;
  if (bn < 0x1p-500 && bn > 0.0) kn = std::ilogb(bn) + 500;
  const Complex sn{std::scalbn(n.re, -kn), std::scalbn(n.im, -kn)};
  const Complex sd{std::scalbn(d.re, -kd), std::scalbn(d.im, -kd)};
  const double m = Norm(sd);
  return {std::scalbn((sn.re * sd.re + sn.im * sd.im) / m, kn - kd),
          std::scalbn((sn.im * sd.re - sn.re * sd.im) / m, kn - kd)};
}

inline bool ScaledQuotientApplies(Complex n, Complex d) {
  const double bd = LargerPart(d);
  return !QuotientInRange(n, d) && bd > 0.0 && std::isfinite(bd);
}

}  // namespace detail

// Real and imaginary parts of n / d, and the whole quotient.
inline double ReOfQuotient(Complex n, Complex d) {
  if (detail::ScaledQuotientApplies(n, d)) [[unlikely]]
    return detail::ScaledQuotient(n, d).re;
  return (n.re * d.re + n.im * d.im) / Norm(d);
}
inline double ImOfQuotient(Complex n, Complex d) {
  if (detail::ScaledQuotientApplies(n, d)) [[unlikely]]
    return detail::ScaledQuotient(n, d).im;
  return (n.im * d.re - n.re * d.im) / Norm(d);
}
inline Complex operator/(Complex n, Complex d) {
  if (detail::ScaledQuotientApplies(n, d)) [[unlikely]]
    return detail::ScaledQuotient(n, d);
  const double m = Norm(d);
  return {(n.re * d.re + n.im * d.im) / m, (n.im * d.re - n.re * d.im) / m};
}

// Principal square root, arg in (-pi/2, pi/2], computed algebraically:
// t = sqrt((|w| + |re|)/2); for re >= 0 the root is (t, im/(2t)), otherwise
// (|im|/(2t), t with the sign of im); 0 for w = 0. The same function as
// sqrt|w| (cos phi/2, sin phi/2) with phi = atan2(im, re), to rounding, and
// with the same side of the cut on the negative real axis (im = -0 gives a
// root with negative imaginary part, as atan2(-0, re < 0) = -pi does).
//
// Where the larger part of w lies outside [2^-480, 2^480], |w| and t are
// formed from w scaled by an even power of two 2^-2j that brings its larger
// part into [1/2, 2) (for a larger part between 2^-1000 and 2^1000; beyond,
// by 2^-+1000), and t is scaled back by 2^j, so that the squares neither
// overflow nor underflow anywhere in the range of doubles. Within that range
// they cannot either, and since scaling by a power of two is exact, both
// forms give the same bits there. The sign tests and im/(2t) take the parts
// as given.
namespace detail {

inline constexpr double kRootPlainLow = 0x1p-480, kRootPlainHigh = 0x1p480;

[[gnu::always_inline]] inline Complex RootFrom(Complex w, double m, double t) {
  const double q = w.im / (2.0 * t);
  const bool right = w.re >= 0.0;
  const bool zero = m == 0.0;
  const double re = right ? t : std::fabs(q);
  const double im = right ? q : std::copysign(t, w.im);
  return {zero ? 0.0 : re, zero ? 0.0 : im};
}

[[gnu::always_inline]] inline Complex PlainRoot(Complex w) {
  const double m = std::sqrt(w.re * w.re + w.im * w.im);
  const double t = std::sqrt(0.5 * (m + std::fabs(w.re)));
  return RootFrom(w, m, t);
}

[[gnu::always_inline]] inline Complex ScaledRoot(Complex w) {
  const double big = LargerPart(w);
  const double held = big < 0x1p-1000 ? 0x1p-1000 : (big > 0x1p1000 ? 0x1p1000 : big);
  // The biased exponent of the held part with its lowest bit cleared is
  // 2e + 1022 for some e; down = 2^-2e and up = 2^e are formed from it.
  const std::uint64_t field = std::bit_cast<std::uint64_t>(held) & 0x7fe0000000000000ull;
  const double down = std::bit_cast<double>((std::uint64_t{2045} << 52) - field);
  const double up = std::bit_cast<double>((field >> 1) + (std::uint64_t{512} << 52));
  const double sre = w.re * down, sim = w.im * down;
  const double m = std::sqrt(sre * sre + sim * sim);
  const double t = std::sqrt(0.5 * (m + std::fabs(sre))) * up;
  return RootFrom(w, m, t);
}

}  // namespace detail

[[gnu::always_inline]] inline Complex Sqrt(Complex w) {
  const double big = detail::LargerPart(w);
  if (big >= detail::kRootPlainLow && big <= detail::kRootPlainHigh) [[likely]]
    return detail::PlainRoot(w);
  return detail::ScaledRoot(w);
}

// The same root for a w whose larger part is known to lie in [2^-480, 2^480]
// (or w = 0), formed without the scaling and without a branch, so that the
// points of a row can share vector lanes: the bits of Sqrt there.
[[gnu::always_inline]] inline Complex SqrtInRange(Complex w) { return detail::PlainRoot(w); }

// The root of (p + iq)/g for q > 0 and g > 0 in polar form: the modulus
// sqrt(sqrt((p^2 + q^2)/g^2)) and half the angle AngleZeroToPi(q, p), in
// [0, pi/2), so that both parts are non-negative. On the real axis the angle
// is 0 for either sign of p, so that a negative p/g gives the real root
// sqrt(-p/g); the kernels keep q > 0 by their least damping.
//
// Sqrt above is the root the kernels use where they are free to choose: it
// holds over the whole range of doubles and needs no trigonometry, so rows
// of points can share vector lanes. PolarSqrt is the root of the moving-load
// and plate kernels, whose reference values are the bits of this form (it
// agrees with Sqrt to rounding, not to the bit): it keeps the order of its
// operations, and holds where the squares of p and q neither overflow nor
// underflow (parts between about 1e-154 and 1e154).
inline Complex PolarSqrt(double p, double q, double g) {
  const double modulus = std::sqrt(std::sqrt((p * p + q * q) / (g * g)));
  const double angle = AngleZeroToPi(q, p) / 2.0;
  return {modulus * std::cos(angle), modulus * std::sin(angle)};
}

}  // namespace soil
