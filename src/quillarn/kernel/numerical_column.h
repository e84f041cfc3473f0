// The pore pressure in a poroelastic column after a step load at x = 0, by
// explicit finite differences in time and depth: fluid velocity w, solid
// velocity v, pore pressure p and effective stress sigma on 4001 nodes 1 mm
// apart, 4000 steps of dt = r dx / c_max, the load brought onto the top node
// over the first 49 steps, the pore pressure at the sensor node recorded after
// every step. Free of Qt.
//
// The drag between fluid and solid relaxes the relative velocity w - v
// exactly over one step (exponential factor), so the scheme is stable for
// every permeability; the top node carries the load in the pore pressure p
// and in the total stress: sigma[0] = (1 - alpha) p[0].
//
// Accuracy. Tested: within 1e-3 of the Fourier-series solution of the same column and of the undrained plateau.
#pragma once

#include <optional>
#include <vector>

#include "poroelastic.h"

namespace quillarn {

// The parameters of the grid, with their defaults: the soil (rows 1, 2 and 4
// to 8: rhoS, rhoF, n, alpha, a, mvPrime and cf; the particles are
// incompressible, cs = 0, no row) and the rows below. Rows 4 (n) and 5
// (alpha) are clamped to at most 1, row 11 (r) to at most kMaxRelativeStep by
// the window; every row refuses negatives; rhoS, rhoF, k, n, mvPrime, cf, T
// and r must be positive.
struct Params : soil::PoroelasticSoil {
  double k = 0.001;   // row 3  "Permeability (m/s)"
  double x = 0.2;     // row 9  "Location of sensor (m)"
  double T = 0.0005;  // row 10 "Time range (s)"
  double r = 0.4;     // row 11 "Relative time step (-)"
};

inline constexpr double kColumnLength = 1.0;                   // m
inline constexpr double kGridSpacing = 0.001 * kColumnLength;  // dx (m)
inline constexpr int kSteps = 4000;                            // time steps; also the last node
inline constexpr int kNodes = kSteps + 1;                      // nodes 0..4000
inline constexpr int kRampSteps = 49;                          // p[0] = 0.02 i for i < 50, then 1
inline constexpr double kMaxRelativeStep = 1.0;                // above it every form diverges

soil::PoroelasticConstants Constants(const Params& p);

// c_max: the fastest wave speed (soil::FastestWaveSpeed), 2241.6886 m/s at
// the defaults; dt = r dx / c_max (1.7843692e-7 s at the defaults).
double MaxWaveSpeed(const Params& p);
double TimeStep(const Params& p);
// trunc(x / dx) in double (200 at the defaults); a sensor beyond node 4000
// records 0.
double SensorIndex(const Params& p);

struct Run {
  double timeStep = 0.0;       // dt (s)
  double sensorIndex = 0.0;    // trunc(x / dx)
  std::vector<double> record;  // kNodes values: p at the sensor after step i; record[0] = 0
};

// The whole run of kSteps steps (record[2803] 0.861362, record[4000]
// 0.878385 at the defaults). Nodes below the sensor that cannot reach it
// within the run are not swept; wholeGrid sweeps every node the front has
// reached, with the same record (for checks).
Run RunColumn(const Params& p, bool wholeGrid = false);

// A parameter set has a finite result when mv > 0, S > 0, n < 1, rhoS, rhoF,
// k > 0, dt is finite and positive, and the record is finite. FiniteRun gives
// the run, or nothing ("No solution for these parameters").
bool HasFiniteResult(const Params& p);
std::optional<Run> FiniteRun(const Params& p);

}  // namespace quillarn
