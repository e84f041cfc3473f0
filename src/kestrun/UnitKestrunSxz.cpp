/*
 * Defines the global shear stress window pointer, initially null.
 */
#include "UnitKestrunSxz.h"

TFormKestrunStress* FormKestrunSxz = nullptr;
