// The window of the strip-load program that shows the deviatoric stress.
#pragma once

#include "tavrel_stress_window.h"

class TFormTavrelT : public TFormTavrelStress {
 public:
  TFormTavrelT() : TFormTavrelStress(tavrel::Component::T) {}
};

extern TFormTavrelStress* FormTavrelT;
