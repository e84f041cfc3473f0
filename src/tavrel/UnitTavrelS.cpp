/*
 * Defines the pointer to the isotropic-stress window; it stays null until that window is created.
 */
#include "UnitTavrelS.h"

TFormTavrelStress* FormTavrelS = nullptr;
