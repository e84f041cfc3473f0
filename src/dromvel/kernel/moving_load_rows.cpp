#include "moving_load_rows.h"

namespace dromvel {

namespace detail {
// Defined in moving_load_rows_avx.cpp, compiled for AVX2 where the compiler can.
bool HasAvxRows();
void WRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out);
void SzzRowAvx(const MovingLoad& load, const double* x, const double* z, int n, double* out);
}  // namespace detail

namespace {
const bool kAvx = detail::HasAvxRows();
}

void MovingLoad::W(const double* x, const double* z, int n, double* out) const {
  if (kAvx) return detail::WRowAvx(*this, x, z, n, out);
  lanes::RowOf<lanes::V2, true>(*this, x, z, n, out);
}

void MovingLoad::Szz(const double* x, const double* z, int n, double* out) const {
  if (kAvx) return detail::SzzRowAvx(*this, x, z, n, out);
  lanes::RowOf<lanes::V2, false>(*this, x, z, n, out);
}

}  // namespace dromvel
