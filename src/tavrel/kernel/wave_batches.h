// The regularised P- and S-wave integrands of many strip edges at one time,
// several edges per instruction.  Every value is formed by the arithmetic of
// wave_lanes.h that PIntegrands and SIntegrands of wave_paths.h run on one
// lane, so both give the same bits.
//
// The edges of a batch lie at distances x >= 0 (the S-wave shear path of an
// edge at x < 0 takes |x| and is left to the single-edge form).
#pragma once

#include <cstddef>

#include "wave_paths.h"

namespace tavrel::detail {

// One wave of n edges: their distances, r^2 = x^2 + z^2 and the impulse
// responses frozen after the front (one array per component slot; only the
// slots in the mask are read or written).
struct EdgeBatch {
  size_t n = 0;
  const double* x = nullptr;
  const double* r2 = nullptr;
  const double* frozen[kSlots] = {};
};

// out[slot][j] = integrand of edge j at time t, for the slots in mask: four
// edges per instruction where the processor has AVX2, two otherwise.
void PIntegrandBatch(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                     double* const out[kSlots]);
void SIntegrandBatch(const EdgeBatch& b, double z, double t, double eta2, unsigned mask, double* const out[kSlots]);

// The same, two edges per instruction on every processor.
void PIntegrandBatchTwoLanes(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                             double* const out[kSlots]);
void SIntegrandBatchTwoLanes(const EdgeBatch& b, double z, double t, double eta2, unsigned mask,
                             double* const out[kSlots]);

// The head waves of n edges that exist (beyond the critical angle): their
// distances, r^2, r and head-wave fronts th.
struct HeadBatch {
  size_t n = 0;
  const double* x = nullptr;
  const double* r2 = nullptr;
  const double* r = nullptr;
  const double* th = nullptr;
};

// Adds to sum[slot][j] the midpoint contribution of the sub-step [a, b] of
// width h of HeadMidpoints, for every edge j for which that sub-step takes
// the midpoint rule (the sub-steps near a front take HeadGauss instead).
void HeadSubStepBatch(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                      double* const sum[kSlots]);
void HeadSubStepBatchTwoLanes(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                              double* const sum[kSlots]);

}  // namespace tavrel::detail
