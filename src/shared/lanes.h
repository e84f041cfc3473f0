// Vector lanes of doubles (the GCC vector extensions, which clang shares) and
// the choice of an instruction set at run time, for the kernels that compute
// several points per instruction. Lane by lane a vector operation is the IEEE
// operation of one double, so a kernel written once for a lane type L (double,
// V2, V4 or V8) gives the same bits for every L, as long as its file is
// compiled without contraction into fused multiply-adds.
//
// Everything here has internal linkage, so that the files compiled for
// different instruction sets keep their own copies (an inline function with
// external linkage compiled for AVX-512 in one file could otherwise serve a
// call on a processor without it).
#pragma once

#include <bit>
#include <cmath>

// Functions built once per instruction set, the clone for the processor
// chosen when the program is loaded, e.g.
//   SOIL_LANES_CLONES("avx512f", "avx2", "default") void Row(...);
// Taken by GCC on x86-64. Elsewhere, with clang (clang 14 leaves out the
// clones of a function declared before without them) and under
// AddressSanitizer or ThreadSanitizer (whose run-time is set up only after
// the loader has chosen the clones), the function is built once, for the
// default instruction set, with the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define SOIL_LANES_CLONES(...) __attribute__((target_clones(__VA_ARGS__)))
#else
#define SOIL_LANES_CLONES(...)
#endif

namespace soil::lanes {

namespace {

// Two, four and eight doubles, and the integer vectors of their comparisons
// (each lane all ones where the comparison holds) and bits: 64-bit integers
// of the type a comparison gives (long with GCC, long long with clang), so
// that a comparison's mask is one without a conversion. V4 and V8 go by
// value only in files compiled for AVX and AVX-512.
using V2 = double __attribute__((vector_size(16)));
using V4 = double __attribute__((vector_size(32)));
using V8 = double __attribute__((vector_size(64)));
using M2 = decltype(V2{} < V2{});
using M4 = decltype(V4{} < V4{});
using M8 = decltype(V8{} < V8{});
static_assert(sizeof(M2) == sizeof(V2) && sizeof(M2{}[0]) == sizeof(double));
// Four doubles aligned as a double: locals and members of this type may lie
// at any multiple of 8 bytes, as the arrays they are loaded from and stored
// to do, and take unaligned loads and stores (a typedef: clang keeps the
// alignment of the vector in an alias declaration).
typedef double UnalignedV4 __attribute__((vector_size(32), aligned(8)));
static_assert(alignof(UnalignedV4) == alignof(double));

// The integer type of a lane type's comparisons and bits, and its unsigned
// form (for logical shifts).
template <class L>
struct MaskTraits;
template <>
struct MaskTraits<double> {
  using type = long long;
  using unsigned_type = unsigned long long;
};
template <>
struct MaskTraits<V2> {
  using type = M2;
  using unsigned_type = unsigned long long __attribute__((vector_size(16)));
};
template <>
struct MaskTraits<V4> {
  using type = M4;
  using unsigned_type = unsigned long long __attribute__((vector_size(32)));
};
template <>
struct MaskTraits<V8> {
  using type = M8;
  using unsigned_type = unsigned long long __attribute__((vector_size(64)));
};
template <class L>
using Mask = typename MaskTraits<L>::type;
template <class L>
using UnsignedMask = typename MaskTraits<L>::unsigned_type;

// The number of doubles a lane type holds.
template <class L>
inline constexpr int kLanes = sizeof(L) / sizeof(double);

// The sign bit of a double.
inline constexpr long long kSign = static_cast<long long>(0x8000000000000000ull);

template <class L>
inline L Broadcast(double a) {
  return L{} + a;
}

// kLanes<L> doubles from p and to p, at any alignment.
template <class L>
inline L Load(const double* p) {
  if constexpr (kLanes<L> == 1) {
    return *p;
  } else {
    L v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }
}
inline void Store(double* p, double v) { *p = v; }
template <class L>
inline void Store(double* p, L v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// The bits of the lanes, and the lanes of given bits.
template <class L>
inline Mask<L> BitsOf(L a) {
  if constexpr (kLanes<L> == 1)
    return std::bit_cast<long long>(a);
  else
    return (Mask<L>)a;
}
template <class L>
inline L FromBits(Mask<L> a) {
  if constexpr (kLanes<L> == 1)
    return std::bit_cast<double>(a);
  else
    return (L)a;
}

// |a|, and |a| with the sign of b: the sign bit cleared, or taken from b.
template <class L>
inline L Abs(L a) {
  return FromBits<L>(BitsOf(a) & ~(Mask<L>{} + kSign));
}
template <class L>
inline L CopySign(L a, L b) {
  return FromBits<L>((BitsOf(a) & ~(Mask<L>{} + kSign)) | (BitsOf(b) & (Mask<L>{} + kSign)));
}

// The correctly rounded square root, lane by lane.
inline double Sqrt(double a) { return std::sqrt(a); }
inline V2 Sqrt(V2 a) {
#if defined(__SSE2__)
  return __builtin_ia32_sqrtpd(a);
#else
  return V2{__builtin_sqrt(a[0]), __builtin_sqrt(a[1])};
#endif
}
#if defined(__AVX__)
inline V4 Sqrt(V4 a) { return __builtin_ia32_sqrtpd256(a); }
#endif
#if defined(__AVX512F__)
inline V8 Sqrt(V8 a) {
  V8 r = a;
  for (int k = 0; k < kLanes<V8>; ++k) r[k] = __builtin_sqrt(a[k]);
  return r;
}
#endif

// Whether any lane of a comparison's mask is set.
inline bool AnyLane(M2 m) {
#if defined(__SSE2__)
  return __builtin_ia32_movmskpd((V2)m) != 0;
#else
  return (m[0] | m[1]) != 0;
#endif
}
#if defined(__AVX__)
inline bool AnyLane(M4 m) { return __builtin_ia32_movmskpd256((V4)m) != 0; }
#endif
#if defined(__AVX512F__)
inline bool AnyLane(M8 m) {
  const M4 lo{m[0], m[1], m[2], m[3]}, hi{m[4], m[5], m[6], m[7]};
  return AnyLane(lo | hi);
}
#endif

// v where ok holds, +0 elsewhere: ok a truth value for one double, or a
// comparison's mask of the width of v.
inline double KeepWhere(bool ok, double v) { return ok ? v : 0.0; }
inline double KeepWhere(int ok, double v) { return ok != 0 ? v : 0.0; }
template <class M, class L>
inline L KeepWhere(M ok, L v) {
  return (L)((M)v & ok);
}

// Whether the processor running the program has the instruction set this
// file is compiled for: AVX2 (and fused multiply-add, where the file is
// compiled for it), AVX-512. False in a file compiled without it. Asked also
// while static objects are being constructed, which may come before the
// compiler's run-time has read the processor's features itself.
inline bool RunsAvx2() {
#if defined(__AVX2__)
  __builtin_cpu_init();
#if defined(__FMA__)
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return __builtin_cpu_supports("avx2");
#endif
#else
  return false;
#endif
}
inline bool RunsAvx512() {
#if defined(__AVX512F__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f");
#else
  return false;
#endif
}

// The widest lanes of the file's instruction set: V4 in a file compiled for
// AVX2, V8 for AVX-512, V2 otherwise (where RunsAvx2 or RunsAvx512 is false
// and the lanes serve no call).
#if defined(__AVX2__)
using Avx2Lanes = V4;
#else
using Avx2Lanes = V2;
#endif
#if defined(__AVX512F__)
using Avx512Lanes = V8;
#else
using Avx512Lanes = V2;
#endif

}  // namespace

}  // namespace soil::lanes
