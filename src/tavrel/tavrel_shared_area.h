// The parameter area shared by the strip-load main window and its five
// stress windows: a value changed in one stress window holds in all. A run
// takes a copy of the parameters when it starts and keeps it to its end.
#pragma once

#include "approx_choice.h"

namespace tavrel {

struct SharedArea {
  double nu = 0.0;     // Poisson's ratio
  double za = 1.0;     // depth z/a of the line on which the stresses are shown
  double xmax = 50.0;  // half width of the plotted range of x/a (a whole number)
  double tmax = 40.0;  // last time cs*t/a of a run
  bool colorTeX = false;
  bool showApprox = false;
  stress_windows::ApproxChoice approxChoice;
};

SharedArea& Shared();

}  // namespace tavrel
