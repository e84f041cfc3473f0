// The point-load program's screen figure: w mu r / P from -0.5 (top) to 0.5
// (bottom), positive downwards, against cs t / r from 0 to 2, in a plot area
// of 400 by 200 units with a black frame and dotted grid, the axis names and
// numbers, and the curve of the sudden load.
#pragma once

#include "canvas.h"

namespace ostrem_gui {

// The whole figure on a canvas of W x H pixels for Poisson's ratio nu, the
// numbers in tickFont and the axis names in axisFont. Returns the value of
// the curve's last point, which the window shows as the final steady value.
double DrawScreenFigure(classlib::TCanvas& c, int W, int H, double nu, const classlib::TFont& tickFont,
                        const classlib::TFont& axisFont);

}  // namespace ostrem_gui
