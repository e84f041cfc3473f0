#include "analytic_column.h"

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "lanes.h"
#include "numparse.h"
#include "pi.h"

namespace vendrisk {

using soil::Complex;

namespace {

using soil::Conj;
using soil::Negate;
using soil::Scale;

// The wave number of a root z: -sqrt(z), the wave that decays (Im k >= 0)
// and travels in +x (Re k <= 0). A damped root has Im z < 0; an undamped
// root is real and may carry a rounding residue of either sign in Im z, which
// is taken as -0 so that the root is oriented like a damped one.
[[gnu::always_inline]] inline Complex WaveNumber(Complex z) {
  const Complex lower{z.re, z.im < 0.0 ? z.im : -0.0};
  return Negate(soil::Sqrt(lower));
}

// The parts of the series that do not depend on the harmonic.
struct SoilTerms {
  soil::PoroelasticConstants c;
  double s = 0.0;             // S / mv
  double solidShare = 0.0;    // (1 - n) rs, formed as 1 - n rf
  double bReal = 0.0;         // real part of B
  double cReal = 0.0;         // real part of C
  double c1 = 0.0, c2 = 0.0;  // 1 - alpha rf and rf s + c1 (1 - alpha)
};

SoilTerms Terms(const Params& p) {
  SoilTerms t;
  t.c = Constants(p);
  const double rf = t.c.rf;
  t.s = t.c.S / t.c.mv;
  t.solidShare = 1.0 - p.n * rf;
  t.bReal = -((p.alpha - p.n) * (p.alpha - p.n) + p.alpha * p.alpha * p.a) * rf - p.n * t.solidShare -
            (1.0 + p.a) * rf * t.s;
  t.cReal = (t.solidShare + p.a) * rf * t.s;
  t.c1 = 1.0 - p.alpha * rf;
  t.c2 = rf * t.s + t.c1 * (1.0 - p.alpha);
  return t;
}

// The modes of one harmonic. With q = alpha - rf (alpha^2 + s) = c1 - c2 the
// amplitudes A1 = (c1 - z1)(c2 - z2) / (q (z1 - z2)) and
// A2 = -(c1 - z2)(c2 - z1) / (q (z1 - z2)) hold a removable zero: the
// quadratic gives n (c1 - z1)(c1 - z2) = -q H1 and n (c2 - z1)(c2 - z2) = -q H2
// with H1 = rf (alpha (1 + a) - n - i alpha beta), H2 = H1 + n (c1 + c2) + B,
// and the factors of the root nearer c1, c2 are replaced by these.
[[gnu::always_inline]] inline WaveModes Modes(const Params& p, const SoilTerms& t, double omega) {
  const double rf = t.c.rf;
  const double beta = p.n * soil::kGravity / (p.k * omega);
  const double A = p.n;
  const Complex B{t.bReal, beta * rf * (p.alpha * p.alpha + t.s)};
  const Complex C{t.cReal, -beta * rf * t.s};
  const Complex d = soil::Sqrt(B * B - Scale(C, 4.0 * A));
  // The root of larger size from the sum whose terms do not cancel, the
  // other from the product z1 z2 = C / A.
  Complex z1, z2;
  if ((Conj(B) * d).re >= 0.0) {
    z1 = Scale(Negate(B) - d, 0.5 / A);
    z2 = C / Scale(z1, A);
  } else {
    z2 = Scale(Negate(B) + d, 0.5 / A);
    z1 = C / Scale(z2, A);
  }
  WaveModes m;
  m.k1 = WaveNumber(z1);
  m.k2 = WaveNumber(z2);

  const Complex c1{t.c1, 0.0}, c2{t.c2, 0.0};
  const Complex H1{rf * (p.alpha * (1.0 + p.a) - p.n), -rf * p.alpha * beta};
  const Complex z12 = z1 - z2;
  const double c1z1 = soil::Norm(c1 - z1), c1z2 = soil::Norm(c1 - z2);
  const double c2z1 = soil::Norm(c2 - z1), c2z2 = soil::Norm(c2 - z2);
  const bool z1NearC1 = c1z1 <= c1z2;
  const bool z1NearC2 = c2z1 <= c2z2;
  // Where each root lies near a different one of c1, c2, the two forms below
  // difference one near pair directly; that costs digits when the pair nearly
  // coincides (|c_i - z| below 1/32 of |c_i|).
  constexpr double kClose = 1.0 / 1024.0;  // squared
  const bool nearPairCancels = z1NearC1 ? (c1z1 < kClose * t.c1 * t.c1 || c2z2 < kClose * t.c2 * t.c2)
                                        : (c1z2 < kClose * t.c1 * t.c1 || c2z1 < kClose * t.c2 * t.c2);
  if (z1NearC1 != z1NearC2 && nearPairCancels) {
    // Each root near a different one of c1, c2: with a heavy solid (rf -> 0)
    // z2 -> c1 -> 1 and z1 -> c2. The differences of the far pairs are formed
    // directly, those of the near pairs from c_i - z_near = -q H_i / (n (c_i - z_far)),
    // with H2 = H1 + n (c1 + c2) + B written out so that its terms of order
    // one, n c1 - n (1 - n) rs = n rf (n - alpha), cancel by hand:
    //   H2 = (1 - alpha) (n (1 - rf) + alpha rf (1 - n + a)) - rf s (1 - n + a)
    //        + i rf beta (alpha^2 + s - alpha).
    const double q = p.alpha - rf * (p.alpha * p.alpha + t.s);
    const double openSide = 1.0 - p.n + p.a;
    const Complex H2{(1.0 - p.alpha) * (p.n * (1.0 - rf) + p.alpha * rf * openSide) - rf * t.s * openSide,
                     rf * beta * (p.alpha * p.alpha + t.s - p.alpha)};
    const Complex H12 = Scale(H1 * H2, q / (p.n * p.n));
    if (z1NearC2) {
      const Complex far = (c1 - z1) * (c2 - z2);
      m.A1 = far / Scale(z12, q);
      m.A2 = Negate(H12) / (far * z12);
    } else {
      const Complex far = (c1 - z2) * (c2 - z1);
      m.A1 = H12 / (far * z12);
      m.A2 = Negate(far) / Scale(z12, q);
    }
    return m;
  }
  const Complex H2 = H1 + Scale(c1 + c2, p.n) + B;
  const Complex middle = Scale(c1 + c2, 0.5);
  if (soil::Norm(z1 - middle) <= soil::Norm(z2 - middle)) {
    m.A1 = Negate(H1 * (c2 - z2)) / Scale((c1 - z2) * z12, p.n);
    m.A2 = H2 * (c1 - z2) / Scale((c2 - z2) * z12, p.n);
  } else {
    m.A1 = Negate(H2 * (c1 - z1)) / Scale((c2 - z1) * z12, p.n);
    m.A2 = H1 * (c2 - z1) / Scale((c1 - z1) * z12, p.n);
  }
  return m;
}

bool CanSolve(const Params& p, const soil::PoroelasticConstants& c) {
  const bool positive = p.rhoF > 0.0 && p.k > 0.0 && p.n > 0.0 && p.T > 0.0 && p.Tb > 0.0 && c.mv > 0.0 && c.S > 0.0 &&
                        c.rho > 0.0;
  return positive && std::isfinite(c.cDry) && c.cDry > 0.0 && std::isfinite(c.rs) && std::isfinite(c.rf) &&
         std::isfinite(c.S / c.mv);
}

}  // namespace

soil::PoroelasticConstants Constants(const Params& p) { return soil::ComputePoroelasticConstants(p); }

double TermCount(const Params& p) {
  const double n = std::trunc(kLeastTerms * p.Tb / p.T);
  if (!(n >= kLeastTerms)) return kLeastTerms;  // also a quotient that is no number
  return std::min(n, kMostTerms);
}

WaveModes ComputeWaveModes(const Params& p, double omega) { return Modes(p, Terms(p), omega); }

double BlockWaveSeries(const Params& p, double x, double t, double termCount) {
  const SoilTerms terms = Terms(p);
  const double cDry = terms.c.cDry;
  double r = 0.5;
  for (double m = 1.0; m < termCount; m += 2.0) {
    const double omega = 2.0 * soil::kPi * m / p.Tb;
    const WaveModes w = Modes(p, terms, omega);
    const Complex k[2] = {w.k1, w.k2};
    const Complex A[2] = {w.A1, w.A2};
    for (int j = 0; j < 2; ++j) {
      const double e = std::exp(-x * omega * k[j].im / cDry);
      const double phi = (x * k[j].re / cDry + t) * omega;
      r += e * (2.0 / soil::kPi) * A[j].re * std::sin(phi) / m;
      r += e * (2.0 / soil::kPi) * A[j].im * std::cos(phi) / m;
    }
  }
  return r;
}

namespace {

[[gnu::always_inline]] inline std::vector<double> CurveOf(const Params& p) {
  constexpr int kSamples = kCurveIntervals + 1;
  const SoilTerms terms = Terms(p);
  const double cDry = terms.c.cDry;
  const double x = p.x;
  // Harmonics m = 2 l + 1 < N, l = 0 .. H - 1.
  const double harmonics = std::floor(TermCount(p) / 2.0);
  const long long H = static_cast<long long>(harmonics);

  // Each harmonic folds its two waves into one coefficient
  //   F_m = sum_j e_j (2/pi)/m A_j exp(i omega_m x Re k_j / c_dry),
  // so that p(t) = 0.5 + Im sum_m F_m u^m with u = exp(i 2 pi t / Tb); over odd
  // m this is Im (u sum_l F_(2l+1) w^l), w = u^2, summed by Horner's rule in
  // blocks of harmonics, every block shifted by w^l0.
  double tau[kSamples];  // t / Tb
  double wRe[kSamples], wIm[kSamples];
  double sumIm[kSamples] = {};
  for (int i = 0; i < kSamples; ++i) {
    tau[i] = (i * p.T / kCurveIntervals) / p.Tb;
    const double phase = 4.0 * soil::kPi * tau[i];
    wRe[i] = std::cos(phase);
    wIm[i] = std::sin(phase);
  }

  constexpr long long kBlock = 2048;
  std::vector<double> fRe(kBlock), fIm(kBlock);
  for (long long l0 = 0; l0 < H; l0 += kBlock) {
    const long long count = std::min(kBlock, H - l0);
    for (long long j = 0; j < count; ++j) {
      const double m = 2.0 * static_cast<double>(l0 + j) + 1.0;
      const double omega = 2.0 * soil::kPi * m / p.Tb;
      const WaveModes w = Modes(p, terms, omega);
      const double g = (2.0 / soil::kPi) / m;
      Complex f{0.0, 0.0};
      const Complex k[2] = {w.k1, w.k2};
      const Complex A[2] = {w.A1, w.A2};
      for (int s = 0; s < 2; ++s) {
        const double e = g * std::exp(-x * omega * k[s].im / cDry);
        const double phi = x * omega * k[s].re / cDry;
        f = f + Scale(A[s] * Complex{std::cos(phi), std::sin(phi)}, e);
      }
      fRe[j] = f.re;
      fIm[j] = f.im;
    }
    double accRe[kSamples] = {}, accIm[kSamples] = {};
    for (long long j = count - 1; j >= 0; --j) {
      const double re = fRe[j], im = fIm[j];
      for (int i = 0; i < kSamples; ++i) {
        const double a = accRe[i] * wRe[i] - accIm[i] * wIm[i] + re;
        const double b = accRe[i] * wIm[i] + accIm[i] * wRe[i] + im;
        accRe[i] = a;
        accIm[i] = b;
      }
    }
    // u w^l0 = exp(i 2 pi (2 l0 + 1) t / Tb).
    for (int i = 0; i < kSamples; ++i) {
      const double turns = static_cast<double>(2 * l0 + 1) * tau[i];
      const double phase = 2.0 * soil::kPi * (turns - std::floor(turns));
      const double sRe = std::cos(phase), sIm = std::sin(phase);
      sumIm[i] += accRe[i] * sIm + accIm[i] * sRe;
    }
  }

  std::vector<double> curve(kSamples);
  for (int i = 0; i < kSamples; ++i) curve[i] = sumIm[i] - sumIm[0];
  return curve;
}

}  // namespace

// Built also for processors with AVX2 and fused multiply-add (x86-64-v3),
// whose wider lanes the sample loop of Horner's rule fills: the same
// operations, none contracted into a fused multiply-add, so that every
// instruction set gives the same bits.
SOIL_LANES_CLONES("arch=x86-64-v3", "default")
std::vector<double> PressureCurve(const Params& p) { return CurveOf(p); }

namespace detail {
std::vector<double> PressureCurveOnEveryProcessor(const Params& p) { return CurveOf(p); }
}  // namespace detail

std::optional<std::vector<double>> FiniteCurve(const Params& p) {
  if (!CanSolve(p, Constants(p))) return std::nullopt;
  std::vector<double> curve = PressureCurve(p);
  for (double v : curve)
    if (!std::isfinite(v)) return std::nullopt;
  return curve;
}

bool HasFiniteResult(const Params& p) { return FiniteCurve(p).has_value(); }

std::optional<double> LeastBlockLength(const Params& p) {
  const std::optional<double> c2 = Constants(p).c2;
  double half = p.T;
  if (c2 && std::isfinite(*c2) && *c2 > 0.0) half = std::max(half, p.x / *c2);
  if (!std::isfinite(half) || !(p.Tb / 2.0 < half)) return std::nullopt;
  return 2.0 * half;
}

std::string BlockLengthNotice(const Params& p) {
  const std::optional<double> least = LeastBlockLength(p);
  if (!least || !(*least > 0.0) || !std::isfinite(*least)) return {};
  // Three significant digits, rounded up: in plain decimals (as many as the
  // leading digit's place leaves, none from 100 s on) from 1e-6 s to below
  // 1e6 s, which the row shows as typed, in exponent form beyond.
  const int place = static_cast<int>(std::floor(std::log10(*least)));
  const bool plain = *least >= 1e-6 && *least < 1e6;
  const int decimals = std::max(0, 2 - place);
  auto shown = [&](double v) { return plain ? soil::CFormat("%.*f", decimals, v) : soil::CFormat("%.2e", v); };
  const double step = std::pow(10.0, place - 2);
  std::string text = shown(*least);
  for (double v = *least; soil::ParseReal(text) < *least;) text = shown(v += step);
  if (plain && text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return "Block length below " + text + " s spoils the curve";
}

}  // namespace vendrisk
