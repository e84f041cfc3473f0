// The window of the line-load program that shows the horizontal normal stress.
#pragma once

#include "kestrun_stress_window.h"

class TFormKestrunSxx : public TFormKestrunStress {
 public:
  TFormKestrunSxx() : TFormKestrunStress(kestrun::Component::Sxx) {}
};

extern TFormKestrunStress* FormKestrunSxx;
