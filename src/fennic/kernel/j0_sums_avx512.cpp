// The sums with eight radii per instruction, for processors with AVX-512;
// this file alone is compiled for them (multiply-adds fused only where the
// cosine asks for them, so that the polynomials and the phase keep the bits
// of the scalar form).
#include "j0_sums.h"

#include "j0_lanes.h"

namespace fennic::detail {

bool HasAvx512Lanes() { return soil::lanes::RunsAvx512(); }
void J0SumsAvx512(const double* x, const double* rsx, const double* re, const double* im, std::size_t n,
                  const double* a, std::size_t count, double* sr, double* si) {
  J0SumsOf<soil::lanes::Avx512Lanes>(x, rsx, re, im, n, a, count, sr, si);
}

}  // namespace fennic::detail
