// The line-load stress windows' text outputs: the PiCTeX picture and the text
// table of the current frame. Both only read the data they are given and
// compute nothing; numbers are written in the C locale, lines end with a line
// feed.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "line_load.h"

namespace kestrun {

// What the outputs of one stress window read from the program's parameter
// area, the window's time state and the shared result arrays. The spans view
// the caller's arrays, which must stay alive while a writer runs.
struct LineOutputData {
  Component component = Component::Szz;  // the window whose output is written
  double nu = 0.0;                       // Poisson's ratio
  double xmax = 50.0;                    // half width of the x/z range
  double tmax = 40.0;                    // last time cs*t/z of a run
  bool colorTeX = false;
  bool showApprox = false;               // right half of the picture shows the approximation
  int npoints = 1000;                    // N: the arrays hold at least N + 1 values
  double tau = 0.0;                      // the window's time of the next frame
  double dtau = 0.1;                     // the window's time step; tau - dtau is the frame's time
  std::span<const double> xValues;       // x_i/z = i*xmax/N (table)
  std::span<const double> exactValues;   // stresses of the frame, stored scales
  std::span<const double> approxValues;  // large-time approximation of the frame
};

// The PiCTeX picture of the frame; the base name of chosenPath becomes the
// label "Fig:NAME". Stored values are held within -1.25 .. 1.25. Throws
// std::invalid_argument when npoints < 1 or an array it reads is too short.
std::string LinePictex(const LineOutputData& data, std::string_view chosenPath);

// The text table of the frame, always with the approximation column. Throws
// std::invalid_argument when npoints < 1 or an array is too short.
std::string LineTable(const LineOutputData& data);

}  // namespace kestrun
