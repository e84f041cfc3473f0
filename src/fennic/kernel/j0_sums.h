// Sums of J0 times fixed weights for many radii at once, several radii per
// instruction (eight where the processor has AVX-512, four where it has AVX2
// and FMA, two otherwise).
#pragma once

#include <cstddef>

namespace fennic::detail {

// sr[k] = sum_i J0(a[k] x[i]) re[i] and si[k] = sum_i J0(a[k] x[i]) im[i]
// for k < count (a[k] >= 0, the x[i] >= 0 ascending, rsx[i] = 1/sqrt(x[i])),
// each sum taken in the order of i. J0 is that of soil::BesselJ0 (its phase
// to the bit) but for the cosine of the phase, computed in the lanes, the
// amplitude's polynomial and 1/sqrt(a x) as the product of the two roots:
// within a few units in the last place of soil::BesselJ0.
void J0Sums(const double* x, const double* rsx, const double* re, const double* im, std::size_t n, const double* a,
            std::size_t count, double* sr, double* si);
// The same with a given number of radii per instruction: 2 on every
// processor, 4 or 8 where the processor has what J0Sums asks for them (two
// radii otherwise). For tests of each path.
void J0SumsWithLanes(int lanes, const double* x, const double* rsx, const double* re, const double* im, std::size_t n,
                     const double* a, std::size_t count, double* sr, double* si);

// Clears the upper halves of the vector registers where the processor has
// AVX: code painted with 256-bit instructions may leave them in use, and
// every SSE instruction after it then waits on them.
void ClearUpperVectorState();

}  // namespace fennic::detail
