// The two programs built on the stress-window pattern, each described by a
// small table: how its windows are created and reached, and the few values
// in which its windows differ. The pattern's tests run over both tables.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "forms.h"
#include "options_form.h"
#include "stress_form.h"

namespace stresstest {

struct StressProgram {
  const char* name;
  void (*create)();  // the forms, created as the program's entry creates them
  void (*reset)();   // the program's shared parameters back to their defaults
  stress_windows::TOptionsForm* (*main)();
  // By the index of the main window's option group: 0 Szz, 1 Sxx, 2 Sxz, 3 S, 4 T.
  stress_windows::TStressForm* (*window)(int option);
  classlib::TEdit* (*editTMAX)(stress_windows::TStressForm* w);
  classlib::TEdit* (*editDTAU)(stress_windows::TStressForm* w);
  const std::vector<double>& (*exactValues)(stress_windows::TStressForm* w);
  const char* shearFileName;  // the default file name of the shear window
  int imageWidth;             // of the figure, 368 high in both
  // A window whose run has passed minTau after five ticks of its default step.
  int fiveTicksOption;
  double fiveTicksMinTau;
};

extern const StressProgram kKestrun, kTavrel;

inline std::ostream& operator<<(std::ostream& o, const StressProgram* p) { return o << p->name; }

}  // namespace stresstest
