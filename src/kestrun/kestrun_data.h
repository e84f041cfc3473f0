// The parameter area shared by the line-load main window and its five stress
// windows: a value changed in one stress window holds in all of them. Each
// stress window keeps its own time state and result arrays (its FrameRun).
#pragma once

#include "frame_run.h"

namespace kestrun {

struct SharedArea {
  // nu, xmax, tmax and the Rayleigh constants of nu.
  Params params;
  int npoints = 1000;  // x intervals; the arrays hold npoints + 1 values
  bool colorTeX = false;
  bool showApprox = false;
};

SharedArea& Shared();

}  // namespace kestrun
