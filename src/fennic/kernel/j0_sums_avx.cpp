// The sums with four radii per instruction, for processors with AVX2 and
// fused multiply-add; this file alone is compiled for them (multiply-adds
// fused only where the cosine asks for them, so that the polynomials and the
// phase keep the bits of the scalar form).
#include "j0_sums.h"

#include "j0_lanes.h"

namespace fennic::detail {

bool HasAvxLanes() { return soil::lanes::RunsAvx2(); }
void J0SumsAvx(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
               std::size_t count, double* sr, double* si) {
  J0SumsOf<soil::lanes::Avx2Lanes>(x, rsx, re, im, n, a, count, sr, si);
}
void ClearUpperVectorStateAvx() {
#if defined(__AVX__)
  __builtin_ia32_vzeroupper();
#endif
}

}  // namespace fennic::detail
