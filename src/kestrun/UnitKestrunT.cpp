/*
 * Defines the global deviatoric stress window pointer, initially null.
 */
#include "UnitKestrunT.h"

TFormKestrunStress* FormKestrunT = nullptr;
