// The pore pressure in a poroelastic column after a step load at x = 0, by
// the Fourier series of a periodic block wave of period Tb (load 1 for
// 0 < t < Tb/2, 0 for Tb/2 < t < Tb):
//   p/p0 = 0.5 + sum over odd m < N of sum over the two compressional waves j
//          e_j (2/pi)/m (Re A_j sin phi_j + Im A_j cos phi_j),
//   e_j = exp(-x omega Im k_j / c_dry),  phi_j = (x Re k_j / c_dry + t) omega,
//   omega = 2 pi m / Tb,
// where k_j are the dimensionless wave numbers and A_j the amplitudes of the
// two waves of one harmonic (A_1 + A_2 = 1: at x = 0 they carry the load).
// Free of Qt.
//
// Accuracy. Tested: within 1e-6 of the 4000-term series in long double, 1e-12 of the block's Fourier sum at x = 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "complex_number.h"
#include "poroelastic.h"

namespace vendrisk {

// The parameters of the grid, with their defaults: the soil (rows 1, 2 and 4
// to 9: rhoS, rhoF, n, alpha, a, mvPrime, cf and cs) and the rows below. Rows
// 4 (n) and 5 (alpha) are clamped to at most 1 by the window; every row
// refuses negatives; rhoF, k, n, mvPrime, T and Tb must be positive.
struct Params : soil::PoroelasticSoil {
  double k = 0.001;   // row 3  "Permeability (m/s)"
  double x = 0.2;     // row 10 "Location of sensor (m)"
  double T = 0.0005;  // row 11 "Time range (s)"
  double Tb = 0.001;  // row 12 "Block length (s)"
};

inline constexpr double kLeastTerms = 2000.0;  // N0
inline constexpr double kMostTerms = 1.0e7;    // upper bound of the term count
inline constexpr int kCurveIntervals = 100;    // M: the curve has M + 1 points

// rho, mv, S and the velocities shown in the velocity grid (c_dry row 1,
// c_und row 2, c_2 row 3; c_2 empty when it is not real).
soil::PoroelasticConstants Constants(const Params& p);

// The series bound N = trunc(N0 Tb / T) computed in double, raised to N0 when
// smaller and held at most 1e7 (4000 at the defaults). The series sums the
// odd harmonics m < N.
double TermCount(const Params& p);

// The two waves of one harmonic of angular frequency omega.
struct WaveModes {
  soil::Complex k1, k2;  // wave numbers: Re k <= 0 <= Im k (travel and decay in +x)
  soil::Complex A1, A2;  // amplitudes, A1 + A2 = 1
};
// The roots z1, z2 of n z^2 + B z + C = 0 (B, C complex, drag beta = n g/(k omega)),
// taken larger root first so that neither cancels; k_j = -sqrt(z_j);
// amplitudes in a form without the removable zero of
// q = alpha - rf (alpha^2 + s), and without the cancellation of c1 - z2 when
// a heavy solid (rf -> 0) brings z2 onto c1 = 1 - alpha rf.
WaveModes ComputeWaveModes(const Params& p, double omega);

// p/p0 at depth x and time t, the odd harmonics below termCount, each wave
// mode computed from its harmonic directly.
double BlockWaveSeries(const Params& p, double x, double t, double termCount);

// The curve of the figure: M + 1 = 101 values of p/p0 at the sensor at the
// times i T / M, minus the value at t = 0 (so curve[0] is 0). The modes are
// computed once per harmonic and the series summed by Horner's rule in
// exp(i 2 pi t / Tb) for all times at once; the same values as
// BlockWaveSeries to about 1e-12.
std::vector<double> PressureCurve(const Params& p);
namespace detail {
// The same curve computed with the instruction set every processor has,
// whatever the processor running it has: for tests of the other clones.
std::vector<double> PressureCurveOnEveryProcessor(const Params& p);
}  // namespace detail

// A parameter set has a finite result when mv > 0, S > 0, rhoF, k, T, Tb > 0
// and its curve is finite everywhere. FiniteCurve gives the curve, or nothing
// for a set without a finite result ("No solution for these parameters").
bool HasFiniteResult(const Params& p);
std::optional<std::vector<double>> FiniteCurve(const Params& p);

// The series repeats the block every Tb: the load of the previous period is
// switched off at t = -Tb/2, and that switch-off reaches the sensor with the
// second wave at -Tb/2 + x/c_2, inside the time range when Tb/2 < x/c_2; the
// block's own switch-off lies inside the time range when Tb/2 < T. Where
// either holds the curve is not the response to a step, and this gives the
// least block length that avoids both, 2 max(x/c_2, T) (2T alone when c_2 is
// not real); nothing where neither holds.
std::optional<double> LeastBlockLength(const Params& p);

// The line the figure carries where LeastBlockLength gives a value:
// "Block length below <L> s spoils the curve", L that least
// length rounded up to three significant digits, in plain decimals without
// trailing zeros from 1e-6 s to below 1e6 s and as "%.2e" beyond (a block
// length typed as L avoids both); empty where the curve is clean.
std::string BlockLengthNotice(const Params& p);

}  // namespace vendrisk
