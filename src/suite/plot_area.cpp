/*
 * Maps plot units to image pixels with a fixed 10 % margin on each side, and clears and frames a
 * figure on a canvas.
 */
#include "plot_area.h"

#include "draw.h"

using namespace classlib;

namespace suite {

// Example: a 500 x 400 image that is 20 units wide and 10 high gives x0 = 50, y0 = 360, sx = 20
// and sy = 32 pixels per unit.
PlotArea::PlotArea(int imageWidth, int imageHeight, double unitsWide, double unitsHigh)
    : w(imageWidth),
      h(imageHeight),
      width(unitsWide),
      height(unitsHigh),
      x0(int(0.1 * imageWidth)),
      y0(int(0.9 * imageHeight)),
      sx(0.8 * imageWidth / unitsWide),
      sy(0.8 * imageHeight / unitsHigh) {}

void ClearFigure(TCanvas& c, int w, int h) {
  c.Brush.Color = clr::White;
  c.Brush.Style = BrushStyle::Solid;
  c.Pen.Color = clr::White;
  c.Pen.Width = 1;
  c.Pen.Style = PenStyle::Solid;
  c.Rectangle(0, 0, w, h);
}

void DrawPlotFrame(TCanvas& c, const PlotArea& a, TColor grid) {
  ClearFigure(c, a.w, a.h);
  c.Pen.Color = clr::Black;
  const double L = a.width, H = a.height;
  DrawLine(c, a.px(0), a.py(0), a.px(L), a.py(0));
  DrawLine(c, a.px(L), a.py(0), a.px(L), a.py(H));
  DrawLine(c, a.px(0), a.py(H), a.px(L), a.py(H));
  DrawLine(c, a.px(0), a.py(H), a.px(0), a.py(0));
  c.Pen.Color = grid;
  // Only interior lines are drawn here: 19 columns at L/20 steps and 9 rows at H/10 steps, with
  // the frame supplying the outer ones.
  for (int i = 1; i <= 19; ++i) DrawDottedLine(c, a.px(i * L / 20), a.py(0), a.px(i * L / 20), a.py(H));
  for (int i = 1; i <= 9; ++i) DrawDottedLine(c, a.px(0), a.py(i * H / 10), a.px(L), a.py(i * H / 10));
  c.Pen.Color = clr::Black;
}

}  // namespace suite
