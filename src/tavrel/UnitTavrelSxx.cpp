/*
 * Defines the global pointer to the Sxx stress window; it starts null.
 */
#include "UnitTavrelSxx.h"

TFormTavrelStress* FormTavrelSxx = nullptr;
