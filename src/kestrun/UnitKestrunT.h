// The window of the line-load program that shows the deviatoric stress.
#pragma once

#include "kestrun_stress_window.h"

class TFormKestrunT : public TFormKestrunStress {
 public:
  TFormKestrunT() : TFormKestrunStress(kestrun::Component::T) {}
};

extern TFormKestrunStress* FormKestrunT;
