/*
 * Defines the global isotropic stress window pointer, null until assigned.
 */
#include "UnitKestrunS.h"

TFormKestrunStress* FormKestrunS = nullptr;
