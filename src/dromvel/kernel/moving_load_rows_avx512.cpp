// The rows with eight points per instruction, for processors with AVX-512; this
// file alone is compiled for them (without fused multiply-add, so the bits
// stay those of the one-point form).
#include "moving_load_rows.h"

namespace dromvel::detail {

#if defined(__AVX512F__)
bool HasAvx512Rows() {
  __builtin_cpu_init();  // asked while static objects are being constructed
  return __builtin_cpu_supports("avx512f");
}
void WRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V8, true>(load, x, z, n, out);
}
void SzzRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V8, false>(load, x, z, n, out);
}
#else
bool HasAvx512Rows() { return false; }
void WRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V2, true>(load, x, z, n, out);
}
void SzzRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out) {
  lanes::RowOf<lanes::V2, false>(load, x, z, n, out);
}
#endif

}  // namespace dromvel::detail
