/*
 * Defines the global pointer to the Szz stress window; it starts null.
 */
#include "UnitTavrelSzz.h"

TFormTavrelStress* FormTavrelSzz = nullptr;
