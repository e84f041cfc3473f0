/*
 * Chooses once, at load time, the vector width that computes the J0 sums. The AVX-512 and AVX
 * versions come from their own files when the processor has them; otherwise the two-lane J0SumsOf
 * compiled here does the work. J0Sums takes the widest width available. J0SumsWithLanes uses a
 * requested width of 8 or 4 only when it is available, and two lanes for any other request.
 */
#include "j0_sums.h"

#include "j0_lanes.h"

namespace fennic::detail {

// Defined in j0_sums_avx.cpp, compiled for AVX2 where the compiler can.
bool HasAvxLanes();
void J0SumsAvx(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
               std::size_t count, double* sr, double* si);
void ClearUpperVectorStateAvx();
// Defined in j0_sums_avx512.cpp, compiled for AVX-512 where the compiler can.
bool HasAvx512Lanes();
void J0SumsAvx512(const double* x, const double* rsx, const double* re, const double* im, std::size_t n,
                  const double* a, std::size_t count, double* sr, double* si);

namespace {
// Both flags are fixed during static initialization, before any sum is taken.
const bool kAvx = HasAvxLanes();
const bool kAvx512 = HasAvx512Lanes();
}  // namespace

void J0SumsWithLanes(int lanes, const double* x, const double* rsx, const double* re, const double* im, std::size_t n,
                     const double* a, std::size_t count, double* sr, double* si) {
  if (lanes == 8 && kAvx512) return J0SumsAvx512(x, rsx, re, im, n, a, count, sr, si);
  if (lanes == 4 && kAvx) return J0SumsAvx(x, rsx, re, im, n, a, count, sr, si);
  J0SumsOf<V2>(x, rsx, re, im, n, a, count, sr, si);
}

void J0Sums(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
            std::size_t count, double* sr, double* si) {
  if (kAvx512) return J0SumsAvx512(x, rsx, re, im, n, a, count, sr, si);
  if (kAvx) return J0SumsAvx(x, rsx, re, im, n, a, count, sr, si);
  J0SumsOf<V2>(x, rsx, re, im, n, a, count, sr, si);
}

void ClearUpperVectorState() {
  // Does nothing without AVX lanes.
  if (kAvx) ClearUpperVectorStateAvx();
}

}  // namespace fennic::detail
