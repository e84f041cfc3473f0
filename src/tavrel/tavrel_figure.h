// The figures of a strip-load stress window, drawn from the data its outputs
// write (the run's parameters and result arrays): the screen figure on the
// window's image and the printed page. Both only read what they are given.
#pragma once

#include <optional>

#include "canvas.h"
#include "strip_outputs.h"

namespace tavrel_gui {

// The screen figure on a canvas of w x h pixels: box of 500 x 400 units,
// dotted grid, title, ticks, the two halves of the curve and, with the
// approximation, the legend. The isotropic stress is held within
// -1.25 .. 1.25. time is the time of the curve (the end of the step last
// computed); returns the largest difference between exact and approximate
// values when the approximation is shown and the curve is the last of the
// run, at tmax. Throws std::invalid_argument when an array it reads holds
// fewer than npoints + 1 values.
std::optional<double> DrawScreenFigure(classlib::TCanvas& c, int w, int h, const tavrel::StripOutputData& d,
                                       double time);

// The printed figure on a canvas whose page is pageWidth device pixels wide.
void DrawPrintedFigure(classlib::TCanvas& c, int pageWidth, const tavrel::StripOutputData& d);

}  // namespace tavrel_gui
