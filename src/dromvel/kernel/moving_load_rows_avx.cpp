// The rows with four points per instruction, for processors with AVX2; this
// file alone is compiled for them (without fused multiply-add, so the bits
// stay those of the one-point form).
#include "moving_load_rows.h"

namespace dromvel::detail {

bool HasAvxRows() { return soil::lanes::RunsAvx2(); }
void WRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<soil::lanes::Avx2Lanes, true>(load, x, z, n, out);
}
void SzzRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<soil::lanes::Avx2Lanes, false>(load, x, z, n, out);
}

}  // namespace dromvel::detail
