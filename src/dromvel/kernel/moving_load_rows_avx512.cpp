// The rows with eight points per instruction, for processors with AVX-512; this
// file alone is compiled for them (without fused multiply-add, so the bits
// stay those of the one-point form).
#include "moving_load_rows.h"

namespace dromvel::detail {

bool HasAvx512Rows() { return soil::lanes::RunsAvx512(); }
void WRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<soil::lanes::Avx512Lanes, true>(load, x, z, n, out);
}
void SzzRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<soil::lanes::Avx512Lanes, false>(load, x, z, n, out);
}

}  // namespace dromvel::detail
