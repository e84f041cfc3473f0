/*
 * Defines the global pointer to the T stress window; it starts null.
 */
#include "UnitTavrelT.h"

TFormTavrelStress* FormTavrelT = nullptr;
