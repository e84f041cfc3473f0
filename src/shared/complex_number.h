// A complex number as a pair of doubles, with the few operations the wave
// kernels use.  The product is the plain four-multiplication form; a quotient
// multiplies by the conjugate of the divisor and divides by its squared
// modulus; the square root is the principal one.
#pragma once

#include <cmath>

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

inline double Norm(Complex a) { return a.re * a.re + a.im * a.im; }  // |a|^2
// Real and imaginary parts of n / d, and the whole quotient.
inline double ReOfQuotient(Complex n, Complex d) { return (n.re * d.re + n.im * d.im) / Norm(d); }
inline double ImOfQuotient(Complex n, Complex d) { return (n.im * d.re - n.re * d.im) / Norm(d); }
inline Complex operator/(Complex n, Complex d) {
  const double m = Norm(d);
  return {(n.re * d.re + n.im * d.im) / m, (n.im * d.re - n.re * d.im) / m};
}

// Principal square root, arg in (-pi/2, pi/2], computed algebraically:
// t = sqrt((|w| + |re|)/2); for re >= 0 the root is (t, im/(2t)), otherwise
// (|im|/(2t), t with the sign of im); 0 for w = 0. The same function as
// sqrt|w| (cos phi/2, sin phi/2) with phi = atan2(im, re), to rounding, and
// with the same side of the cut on the negative real axis (im = -0 gives a
// root with negative imaginary part, as atan2(-0, re < 0) = -pi does).
// Selections in place of branches let the points of a row share vector
// lanes.
[[gnu::always_inline]] inline Complex Sqrt(Complex w) {
  const double m = std::sqrt(w.re * w.re + w.im * w.im);
  const double t = std::sqrt(0.5 * (m + std::fabs(w.re)));
  const double q = w.im / (2.0 * t);
  const bool right = w.re >= 0.0;
  const bool zero = m == 0.0;
  const double re = right ? t : std::fabs(q);
  const double im = right ? q : std::copysign(t, w.im);
  return {zero ? 0.0 : re, zero ? 0.0 : im};
}

}  // namespace soil
