// The window of the strip-load program that shows the isotropic stress.
#pragma once

#include "tavrel_stress_window.h"

class TFormTavrelS : public TFormTavrelStress {
 public:
  TFormTavrelS() : TFormTavrelStress(tavrel::Component::S) {}
};

extern TFormTavrelStress* FormTavrelS;
