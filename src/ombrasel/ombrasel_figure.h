// The cavity program's screen figure: 2Gu/pa from 0 to 1 against ct/a from 0
// to ctmax/a, with the axes, a blue grid of 20 x 10 cells, the small- and
// large-time approximations as green dots and the series as a red curve.
#pragma once

#include <vector>

#include "canvas.h"
#include "cavity_series.h"

namespace ombrasel_gui {

// The whole figure on a canvas of W x H pixels, the numbers in tickFont and
// the axis names in axisFont.
void DrawScreenFigure(classlib::TCanvas& c, int W, int H, const ombrasel::CavityParams& p,
                      const classlib::TFont& tickFont, const classlib::TFont& axisFont);

// The series curve in the pen colour: the values u at equal steps of time
// from x0 to x1, the value 0 at yb and 1 at yt. A value that gives no finite
// pixel is not drawn; the curve goes on from the next one.
void DrawCurve(classlib::TCanvas& c, const std::vector<double>& u, double x0, double x1, double yb, double yt);

}  // namespace ombrasel_gui
