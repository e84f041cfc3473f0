// The strip-load stress windows' text outputs: the PiCTeX picture of the
// current curve and the text table of a finished run. Both only read the data
// they are given; they compute no time step and change nothing, so two writes
// of one state give the same text. Numbers are written in the C locale and
// lines end with a line feed.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "strip_component.h"

namespace tavrel {

// What the outputs of one stress window read from the program's parameter
// area and result arrays. The spans view the caller's arrays, which must stay
// alive while a writer runs.
struct StripOutputData {
  Component component = Component::S;
  double nu = 0.0;                       // Poisson's ratio
  double za = 1.0;                       // depth z/a
  double xmax = 50.0;                    // half width of the x/a range
  double tmax = 40.0;                    // last time cs*t/a of the run
  double time = 40.0;                    // time cs*t/a of the curve (captions, tables, page titles)
  bool colorTeX = false;                 // colour commands in the picture
  bool showApprox = false;               // right half of the picture shows the approximation
  int npoints = 1000;                    // N: the arrays hold N + 1 values, index 0 .. N
  std::span<const double> xValues;       // x_i/a = i*xmax/N (table)
  std::span<const double> exactValues;   // stress/q of the latest step
  std::span<const double> approxValues;  // approximation of the latest step (picture)
  std::span<const double> finalApprox;   // approximation of the last step of the run (table)
};

// The PiCTeX picture of the window's curve; chosenPath is the file name picked
// in the save dialog, whose base name becomes the label "Fig:NAME". Stresses are
// written unclipped. Throws std::invalid_argument when npoints < 1 or an array
// it reads (exactValues, and approxValues with showApprox) is shorter than N + 1.
std::string StripPictex(const StripOutputData& data, std::string_view chosenPath);

// The text table of the window: title, parameters, header and the rows
// i = 0 .. N of xValues and exactValues, plus finalApprox when approxColumn is
// set (the state of the window's own approximation check box). Throws
// std::invalid_argument when npoints < 1 or an array it reads is too short.
std::string StripTable(const StripOutputData& data, bool approxColumn);

}  // namespace tavrel
