// The window of the strip-load program that shows the vertical normal stress.
#pragma once

#include "tavrel_stress_window.h"

class TFormTavrelSzz : public TFormTavrelStress {
 public:
  TFormTavrelSzz() : TFormTavrelStress(tavrel::Component::Szz) {}
};

extern TFormTavrelStress* FormTavrelSzz;
