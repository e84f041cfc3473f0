// Test-only evaluations of the moving-load solution written literally from
// the closed form: the roots from their modulus and argument, the Rayleigh
// ratio and the displacement bracket as differences of the full terms (the
// Dromvel kernel tests and the benchmark's term-by-term columns). In double
// they give the same colour indices as the moving fields' own forms; in
// __float128 (113-bit significand, about 34 digits) the differences keep
// enough digits to serve as reference values: at v/c = 1e-6, zeta = 1e6 the
// cancellation costs about 19 of them. The quadruple forms are there where
// the build has quadruple precision (SOIL_HAVE_QUADMATH, see
// soil_quad_reference in cmake/SoilProgram.cmake).
#pragma once

#ifdef SOIL_HAVE_QUADMATH
#include <quadmath.h>
#endif

#include <cmath>

namespace direct {

inline double Sqrt(double v) { return std::sqrt(v); }
inline double Atan(double v) { return std::atan(v); }
inline double Atan2(double y, double x) { return std::atan2(y, x); }
inline double Cos(double v) { return std::cos(v); }
inline double Sin(double v) { return std::sin(v); }
inline double Fabs(double v) { return std::fabs(v); }
#ifdef SOIL_HAVE_QUADMATH
using Quad = __float128;
inline Quad Sqrt(Quad v) { return sqrtq(v); }
inline Quad Atan(Quad v) { return atanq(v); }
inline Quad Atan2(Quad y, Quad x) { return atan2q(y, x); }
inline Quad Cos(Quad v) { return cosq(v); }
inline Quad Sin(Quad v) { return sinq(v); }
inline Quad Fabs(Quad v) { return fabsq(v); }
#endif
// 0.5 ln(((X + 1)^2 + Y^2)/(X^2 + Y^2)): literally in double, through log1p
// of (2X + 1)/(X^2 + Y^2) in quad so that far points keep their digits.
inline double HalfLogShift(double X, double Y) { return 0.5 * std::log(((X + 1) * (X + 1) + Y * Y) / (X * X + Y * Y)); }
#ifdef SOIL_HAVE_QUADMATH
inline Quad HalfLogShift(Quad X, Quad Y) { return 0.5 * log1pq((2 * X + 1) / (X * X + Y * Y)); }
#endif

template <class T>
T Pi() {
  return 4 * Atan(T(1));
}

template <class T>
T AngleZeroToPi(T y, T x) {
  T angle;
  if (T(1e6) * Fabs(x) >= Fabs(y)) {
    angle = Atan(y / x);
  } else if (T(1e6) * x >= y) {
    angle = -Pi<T>() / 2 - x / y;
  } else {
    angle = Pi<T>() / 2 - x / y;
  }
  if (angle < 0) angle += Pi<T>();
  return angle;
}

template <class T>
struct Root {
  T re, im;
};

// sqrt(1 - a^2/(k (1 + 2 i zeta))) from modulus and argument.
template <class T>
Root<T> DampedRoot(T a, T zeta, T k) {
  const T d = 4 * zeta * zeta + 1;
  const T f = d - a * a / k;
  const T g = 2 * zeta * a * a / k;
  const T m = Sqrt(Sqrt((f * f + g * g) / (d * d)));
  const T phi = AngleZeroToPi(g, f);
  return {Cos(phi / 2) * m, Sin(phi / 2) * m};
}

template <class T>
T K2(T nu) {
  return (1 - nu) * 2 / (1 - 2 * nu);
}

template <class T>
Root<T> RayleighRatio(T nu, T a, T zeta) {
  const Root<T> s = DampedRoot(a, zeta, T(1)), p = DampedRoot(a, zeta, K2(nu));
  const T h = s.re * s.re + 1 - s.im * s.im, l = 2 * s.re * s.im;
  const T m = h * h - l * l, l2 = -2 * h * l;
  const T o = 4 * (s.re * p.re - s.im * p.im), e = -4 * (s.re * p.im + p.re * s.im);
  const T den = 2 * ((m - o) * (m - o) + (l2 - e) * (l2 - e));
  return {((m + o) * (m - o) + (l2 + e) * (l2 - e)) / den, ((m - o) * (l2 + e) - (m + o) * (l2 - e)) / den};
}

template <class T>
T DisplacementW(T nu, T zeta, T a, T x, T z) {
  const Root<T> s = DampedRoot(a, zeta, T(1)), p = DampedRoot(a, zeta, K2(nu));
  const T c1 = 2 * p.re + 4 * zeta * p.im, c2 = -2 * p.im + 4 * zeta * p.re;
  const T h = 1 + s.re * s.re - s.im * s.im;
  const T c3 = 4 * s.re * p.re - 4 * s.im * p.im + 4 * s.re * s.re * s.im * s.im - h * h;
  const T c4 = 4 * (h * s.re * s.im - s.re * p.im - p.re * s.im);
  const T c5 = -h * c1 / 2 - c2 * s.re * s.im, c6 = -h * c2 / 2 + c1 * s.re * s.im;
  const T D = c3 * c3 + c4 * c4;
  const T A1 = (c1 * c3 + c2 * c4) / D, B1 = (c2 * c3 - c1 * c4) / D;
  const T A2 = (c5 * c3 + c6 * c4) / D, B2 = (c6 * c3 - c5 * c4) / D;
  auto shift = [&](T X, T Y, T& L, T& Tt) {
    L = HalfLogShift(X, Y);
    Tt = -Atan2(Y, (X + T(0.5)) * (X + T(0.5)) + Y * Y - T(0.25));
  };
  T L1, T1, L2, T2;
  shift(x + s.im * z, s.re * z, L1, T1);
  shift(x + p.im * z, p.re * z, L2, T2);
  return (A1 * L1 - B1 * T1 + A2 * L2 - B2 * T2) / ((1 + 4 * zeta * zeta) * Pi<T>());
}

template <class T>
T StressSzz(T nu, T zeta, T a, T x, T z) {
  const Root<T> s = DampedRoot(a, zeta, T(1)), p = DampedRoot(a, zeta, K2(nu));
  const T t1 = x / z + s.im, D1 = Pi<T>() * (s.re * s.re + t1 * t1);
  const T a1 = s.re / D1, b1 = t1 / D1;
  const T t2 = x / z + p.im, D2 = Pi<T>() * (p.re * p.re + t2 * t2);
  const T a2 = p.re / D2, b2 = t2 / D2;
  const Root<T> R = RayleighRatio(nu, a, zeta);
  return (-(a1 + a2) / 2 - (a2 - a1) * R.re + (b2 - b1) * R.im) / z;
}

#ifdef SOIL_HAVE_QUADMATH
// The quad forms for double arguments.
inline double QuadW(double nu, double zeta, double a, double x, double z) {
  return double(DisplacementW<Quad>(nu, zeta, a, x, z));
}
inline double QuadSzz(double nu, double zeta, double a, double x, double z) {
  return double(StressSzz<Quad>(nu, zeta, a, x, z));
}
#endif

}  // namespace direct
