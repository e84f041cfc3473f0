// The plot area of a screen figure: some units wide and some units high,
// filling 80 % of the image with margins of 10 % on every side, Y upward.
#pragma once

#include "canvas.h"

namespace suite {

struct PlotArea {
  int w, h;       // the image
  double width;   // plot units from the left edge to the right edge
  double height;  // plot units from the bottom edge to the top edge
  int x0, y0;     // pixel of the plot origin (bottom left)
  double sx, sy;  // pixels per unit

  PlotArea(int imageWidth, int imageHeight, double unitsWide, double unitsHigh);
  double px(double X) const { return x0 + sx * X; }
  double py(double Y) const { return y0 - sy * Y; }
};

// Clears the w x h image to white: one rectangle over all of it with a solid
// white brush and a solid white pen of width 1, which stays the pen.
void ClearFigure(classlib::TCanvas& c, int w, int h);

// Clears the image to white and draws the black frame of the plot area and
// its dotted grid of 20 columns and 10 rows in the given colour; leaves the
// pen black.
void DrawPlotFrame(classlib::TCanvas& c, const PlotArea& a, classlib::TColor grid = classlib::clr::Blue);

}  // namespace suite
