/*
 * Defines the global pointer to the Sxz stress window; it starts null.
 */
#include "UnitTavrelSxz.h"

TFormTavrelStress* FormTavrelSxz = nullptr;
