// The window of the strip-load program that shows the horizontal normal stress.
#pragma once

#include "tavrel_stress_window.h"

class TFormTavrelSxx : public TFormTavrelStress {
 public:
  TFormTavrelSxx() : TFormTavrelStress(tavrel::Component::Sxx) {}
};

extern TFormTavrelStress* FormTavrelSxx;
