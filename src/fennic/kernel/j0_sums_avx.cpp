// The sums with four radii per instruction, for processors with AVX2 and
// fused multiply-add; this file alone is compiled for them (multiply-adds
// fused only where the cosine asks for them, so that the polynomials and the
// phase keep the bits of the scalar form).
#include "j0_sums.h"

#include "j0_lanes.h"

namespace fennic::detail {

#if defined(__AVX__)
bool HasAvxLanes() {
  __builtin_cpu_init();  // asked while static objects are being constructed
#if defined(__FMA__)
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return __builtin_cpu_supports("avx2");
#endif
}
void J0SumsAvx(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
               std::size_t count, double* sr, double* si) {
  J0SumsOf<V4>(x, rsx, re, im, n, a, count, sr, si);
}
void ClearUpperVectorStateAvx() { __builtin_ia32_vzeroupper(); }
#else
bool HasAvxLanes() { return false; }
void J0SumsAvx(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
               std::size_t count, double* sr, double* si) {
  J0SumsOf<V2>(x, rsx, re, im, n, a, count, sr, si);
}
void ClearUpperVectorStateAvx() {}
#endif

}  // namespace fennic::detail
