// The figures of a line-load stress window, drawn from the frame a window
// shows: the screen figure on the window's image and the printed page. Both
// read only the data they are given (the same data the text writers get), so
// they can be drawn from any frame, and both hold every stress value within
// their clip range before it becomes a pixel.
#pragma once

#include <optional>

#include "canvas.h"
#include "line_outputs.h"

namespace kestrun_gui {

// The screen figure on a canvas of w x h pixels: box of 500 x 250 units,
// dotted grid, title, ticks, the two halves of the curve and, with the
// approximation, the legend. Values are held within -1.25 .. 1.25. Returns
// the largest difference between exact and approximate values, in the unit
// of the figure and the table (tau pi z/F in the deviatoric window), when the
// approximation is shown and the frame lies within dtau/2 of tmax or later.
// Both figures throw std::invalid_argument when an array they read holds
// fewer than npoints + 1 values.
std::optional<double> DrawScreenFigure(classlib::TCanvas& c, int w, int h, const kestrun::LineOutputData& d);

// The printed figure on a canvas whose page is pageWidth device pixels wide.
void DrawPrintedFigure(classlib::TCanvas& c, int pageWidth, const kestrun::LineOutputData& d);

// Far beyond the page: the first point of each printed half is not held
// within the figure's clip range, only within this bound, so that a singular
// value at x = 0 cannot produce a coordinate outside the device's range.
constexpr double kPrintFirstPointBound = 100.0;

}  // namespace kestrun_gui
