// The window class library on Qt: the application object, windows, the
// controls placed on them, timers and dialogs. Programs include this one
// header; each part also stands alone.
#pragma once

#include "application.h"
#include "canvas.h"
#include "controls.h"
#include "dialogs.h"
#include "form.h"
#include "span_image.h"
#include "stringgrid.h"
#include "timer.h"
