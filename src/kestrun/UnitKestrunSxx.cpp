/*
 * Defines the global horizontal normal stress window pointer, initially null.
 */
#include "UnitKestrunSxx.h"

TFormKestrunStress* FormKestrunSxx = nullptr;
