#include "moving_load_rows.h"

namespace dromvel {

namespace detail {
// Defined in moving_load_rows_avx.cpp, compiled for AVX2 where the compiler can.
bool HasAvxRows();
void WRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out);
void SzzRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out);
// Defined in moving_load_rows_avx512.cpp, compiled for AVX-512 where the compiler can.
bool HasAvx512Rows();
void WRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out);
void SzzRowAvx512(const MovingLoad& load, const double* x, const double* z, int n, double* out);
}  // namespace detail

namespace {
const bool kAvx512 = detail::HasAvx512Rows();
const bool kAvx = detail::HasAvxRows();
}  // namespace

void MovingLoad::W(const double* x, const double* z, int n, double* out) const {
  if (kAvx512) return detail::WRowAvx512(*this, x, z, n, out);
  if (kAvx) return detail::WRowAvx(*this, x, z, n, out);
  lanes::RowOf<lanes::V2, true>(*this, x, z, n, out);
}

void MovingLoad::Szz(const double* x, const double* z, int n, double* out) const {
  if (kAvx512) return detail::SzzRowAvx512(*this, x, z, n, out);
  if (kAvx) return detail::SzzRowAvx(*this, x, z, n, out);
  lanes::RowOf<lanes::V2, false>(*this, x, z, n, out);
}

}  // namespace dromvel
