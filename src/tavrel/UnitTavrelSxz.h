// The window of the strip-load program that shows the shear stress.
#pragma once

#include "tavrel_stress_window.h"

class TFormTavrelSxz : public TFormTavrelStress {
 public:
  TFormTavrelSxz() : TFormTavrelStress(tavrel::Component::Sxz) {}
};

extern TFormTavrelStress* FormTavrelSxz;
