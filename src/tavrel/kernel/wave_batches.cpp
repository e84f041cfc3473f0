/*
 * Routes the batched P, S and head-wave evaluations either to four-lane AVX2 code or to the
 * two-lane V2 form of wave_batch_lanes.h. The choice is made once, when kAvx is initialised, and
 * each dispatching entry tests it before anything else. The TwoLanes entries skip the test and
 * take V2 on every processor.
 */
#include "wave_batches.h"

#include "wave_batch_lanes.h"

namespace tavrel::detail {

// Defined in wave_batches_avx.cpp, compiled for AVX2 where the compiler can.
bool HasAvxBatches();
// Reached only behind the kAvx tests below, so their AVX2 instructions run only where
// HasAvxBatches reported support.
void PIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                        double* const out[kSlots]);
void SIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, unsigned mask, double* const out[kSlots]);
void HeadSubStepBatchAvx(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                         double* const sum[kSlots]);

namespace {
// Set during dynamic initialisation. A call made before then reads the zero-initialised false and
// takes the V2 path, which the header says gives the same bits.
const bool kAvx = HasAvxBatches();
}  // namespace

void PIntegrandBatchTwoLanes(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                             double* const out[kSlots]) {
  PIntegrandBatchOf<V2>(b, z, t, eta2, eta2z2, mask, out);
}
void SIntegrandBatchTwoLanes(const EdgeBatch& b, double z, double t, double eta2, unsigned mask,
                             double* const out[kSlots]) {
  SIntegrandBatchOf<V2>(b, z, t, eta2, mask, out);
}

void PIntegrandBatch(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                     double* const out[kSlots]) {
  if (kAvx) return PIntegrandBatchAvx(b, z, t, eta2, eta2z2, mask, out);
  PIntegrandBatchOf<V2>(b, z, t, eta2, eta2z2, mask, out);
}

void SIntegrandBatch(const EdgeBatch& b, double z, double t, double eta2, unsigned mask, double* const out[kSlots]) {
  if (kAvx) return SIntegrandBatchAvx(b, z, t, eta2, mask, out);
  SIntegrandBatchOf<V2>(b, z, t, eta2, mask, out);
}

void HeadSubStepBatchTwoLanes(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                              double* const sum[kSlots]) {
  HeadSubStepBatchOf<V2>(b, z, a, bEnd, h, eta2, mask, sum);
}

void HeadSubStepBatch(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                      double* const sum[kSlots]) {
  if (kAvx) return HeadSubStepBatchAvx(b, z, a, bEnd, h, eta2, mask, sum);
  HeadSubStepBatchOf<V2>(b, z, a, bEnd, h, eta2, mask, sum);
}

}  // namespace tavrel::detail
