// The parameter area shared by the line-load main window and its five stress
// windows: a value changed in one stress window holds in all of them. A run
// takes a copy of the parameters when it starts and keeps it to its end.
#pragma once

#include "approx_choice.h"
#include "frame_run.h"

namespace kestrun {

struct SharedArea {
  // nu, xmax and tmax.
  Params params;
  bool colorTeX = false;
  bool showApprox = false;
  stress_windows::ApproxChoice approxChoice;
};

SharedArea& Shared();

}  // namespace kestrun
