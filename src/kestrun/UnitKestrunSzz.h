// The window of the line-load program that shows the vertical normal stress.
#pragma once

#include "kestrun_stress_window.h"

class TFormKestrunSzz : public TFormKestrunStress {
 public:
  TFormKestrunSzz() : TFormKestrunStress(kestrun::Component::Szz) {}
};

extern TFormKestrunStress* FormKestrunSzz;
