// Straight one-pixel lines between real pixel coordinates of an image,
// truncated toward zero, in the pen colour the caller set.
#pragma once

#include "canvas.h"

namespace classlib {

// Solid line; the pen stays solid and of width 1 afterwards.
void DrawLine(TCanvas& canvas, double x1, double y1, double x2, double y2);
// Dotted line (one pixel on, one off); the pen stays dotted afterwards.
void DrawDottedLine(TCanvas& canvas, double x1, double y1, double x2, double y2);

}  // namespace classlib
