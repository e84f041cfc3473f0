/*
 * Maps plot units to image pixels and draws the white plot background with its black frame and
 * dotted blue grid.
 */
#include "plot_area.h"

#include "draw.h"

using namespace classlib;

namespace stress_windows {

// The plot spans 0 .. 500 across and 0 .. unitsHigh up, inside the middle 80% of the image. A
// 500-pixel-wide image gives x0 = 50 and sx = 0.8.
PlotArea::PlotArea(int imageWidth, int imageHeight, double unitsHigh)
    : w(imageWidth),
      h(imageHeight),
      height(unitsHigh),
      x0(int(0.1 * imageWidth)),
      y0(int(0.9 * imageHeight)),
      sx(0.8 * imageWidth / 500),
      sy(0.8 * imageHeight / unitsHigh) {}

void DrawPlotFrame(TCanvas& c, const PlotArea& a) {
  c.Brush.Color = clr::White;
  c.Brush.Style = BrushStyle::Solid;
  c.Pen.Color = clr::White;
  c.Pen.Width = 1;
  c.Pen.Style = PenStyle::Solid;
  c.Rectangle(0, 0, a.w, a.h);
  c.Pen.Color = clr::Black;
  const double H = a.height;
  DrawLine(c, a.px(0), a.py(0), a.px(500), a.py(0));
  DrawLine(c, a.px(500), a.py(0), a.px(500), a.py(H));
  DrawLine(c, a.px(0), a.py(H), a.px(500), a.py(H));
  DrawLine(c, a.px(0), a.py(H), a.px(0), a.py(0));
  c.Pen.Color = clr::Blue;
  // 19 verticals, one every 25 units, and 9 horizontals at tenths of the height.
  for (int i = 1; i <= 19; ++i) DrawDottedLine(c, a.px(i * 500.0 / 20), a.py(0), a.px(i * 500.0 / 20), a.py(H));
  for (int i = 1; i <= 9; ++i) DrawDottedLine(c, a.px(0), a.py(i * H / 10), a.px(500), a.py(i * H / 10));
  c.Pen.Color = clr::Black;
}

}  // namespace stress_windows
