/*
 * Defines the global vertical normal stress window pointer, initially null.
 */
#include "UnitKestrunSzz.h"

TFormKestrunStress* FormKestrunSzz = nullptr;
