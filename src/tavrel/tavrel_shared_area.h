// The parameter area shared by the strip-load main window and its five
// stress windows: a value changed in one stress window holds in all. A run
// takes a copy of the parameters when it starts and keeps it to its end.
#pragma once

#include "approx_choice.h"
#include "stress_run.h"

namespace tavrel {

struct SharedArea {
  // nu, za, xmax and tmax.
  Params params;
  bool colorTeX = false;
  bool showApprox = false;
  stress_windows::ApproxChoice approxChoice;
};

SharedArea& Shared();

}  // namespace tavrel
