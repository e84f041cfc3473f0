// The rows with four points per instruction, for processors with AVX2; this
// file alone is compiled for them (without fused multiply-add, so the bits
// stay those of the one-point form).
#include "moving_load_rows.h"

namespace dromvel::detail {

#if defined(__AVX2__)
bool HasAvxRows() {
  __builtin_cpu_init();  // asked while static objects are being constructed
  return __builtin_cpu_supports("avx2");
}
void WRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V4, true>(load, x, z, n, out);
}
void SzzRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V4, false>(load, x, z, n, out);
}
#else
bool HasAvxRows() { return false; }
void WRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V2, true>(load, x, z, n, out);
}
void SzzRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V2, false>(load, x, z, n, out);
}
#endif

}  // namespace dromvel::detail
