// The batches with four edges per instruction, for processors with AVX2;
// this file alone is compiled for them (without fused multiply-add, so the
// bits stay those of the single-edge form).
#include "wave_batches.h"

#include "wave_batch_lanes.h"

namespace tavrel::detail {

#if defined(__AVX__)
bool HasAvxBatches() {
  __builtin_cpu_init();  // asked while static objects are being constructed
  return __builtin_cpu_supports("avx2");
}
void PIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                        double* const out[kSlots]) {
  PIntegrandBatchOf<V4>(b, z, t, eta2, eta2z2, mask, out);
}
void SIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, unsigned mask,
                        double* const out[kSlots]) {
  SIntegrandBatchOf<V4>(b, z, t, eta2, mask, out);
}
void HeadSubStepBatchAvx(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                         double* const sum[kSlots]) {
  HeadSubStepBatchOf<V4>(b, z, a, bEnd, h, eta2, mask, sum);
}
#else
bool HasAvxBatches() { return false; }
void PIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, double eta2z2, unsigned mask,
                        double* const out[kSlots]) {
  PIntegrandBatchOf<V2>(b, z, t, eta2, eta2z2, mask, out);
}
void SIntegrandBatchAvx(const EdgeBatch& b, double z, double t, double eta2, unsigned mask,
                        double* const out[kSlots]) {
  SIntegrandBatchOf<V2>(b, z, t, eta2, mask, out);
}
void HeadSubStepBatchAvx(const HeadBatch& b, double z, double a, double bEnd, double h, double eta2, unsigned mask,
                         double* const sum[kSlots]) {
  HeadSubStepBatchOf<V2>(b, z, a, bEnd, h, eta2, mask, sum);
}
#endif

}  // namespace tavrel::detail
