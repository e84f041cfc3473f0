// The batches with four edges per instruction, for processors with AVX2;
// this file alone is compiled for them (without fused multiply-add, so the
// bits stay those of the single-edge form).
#include "wave_batches.h"

#include "wave_batch_lanes.h"

namespace tavrel::detail {

using soil::lanes::Avx2Lanes;

bool HasAvxBatches() { return soil::lanes::RunsAvx2(); }
void PIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                        double* const out[kSlots]) {
  PIntegrandBatchOf<Avx2Lanes>(b, z, t, eta2, eta2z2, mask, out);
}
void SIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, unsigned mask, double* const out[kSlots]) {
  SIntegrandBatchOf<Avx2Lanes>(b, z, t, eta2, mask, out);
}
void HeadSubStepBatchAvx(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                         double* const sum[kSlots]) {
  HeadSubStepBatchOf<Avx2Lanes>(b, z, a, bEnd, h, eta2, mask, sum);
}

}  // namespace tavrel::detail
