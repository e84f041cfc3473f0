// The window of the line-load program that shows the shear stress.
#pragma once

#include "kestrun_stress_window.h"

class TFormKestrunSxz : public TFormKestrunStress {
 public:
  TFormKestrunSxz() : TFormKestrunStress(kestrun::Component::Sxz) {}
};

extern TFormKestrunStress* FormKestrunSxz;
