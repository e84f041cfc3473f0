// The sums with eight radii per instruction, for processors with AVX-512;
// this file alone is compiled for them (multiply-adds fused only where the
// cosine asks for them, so that the polynomials and the phase keep the bits
// of the scalar form).
#include "j0_sums.h"

#include "j0_lanes.h"

namespace fennic::detail {

#if defined(__AVX512F__)
bool HasAvx512Lanes() {
  __builtin_cpu_init();  // asked while static objects are being constructed
  return __builtin_cpu_supports("avx512f");
}
void J0SumsAvx512(const double* x, const double* rsx, const double* re, const double* im, std::size_t n,
                  const double* a, std::size_t count, double* sr, double* si) {
  J0SumsOf<V8>(x, rsx, re, im, n, a, count, sr, si);
}
#else
bool HasAvx512Lanes() { return false; }
void J0SumsAvx512(const double* x, const double* rsx, const double* re, const double* im, std::size_t n,
                  const double* a, std::size_t count, double* sr, double* si) {
  J0SumsOf<V2>(x, rsx, re, im, n, a, count, sr, si);
}
#endif

}  // namespace fennic::detail
