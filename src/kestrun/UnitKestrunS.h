// The window of the line-load program that shows the isotropic stress.
#pragma once

#include "kestrun_stress_window.h"

class TFormKestrunS : public TFormKestrunStress {
 public:
  TFormKestrunS() : TFormKestrunStress(kestrun::Component::S) {}
};

extern TFormKestrunStress* FormKestrunS;
