/*
 * Paints the pile's stress bars into a W x H canvas: it clears the canvas, outlines it by a
 * polyline from the bottom-left corner, then draws bar i at y = i H / n from the middle. Example:
 * with W = 80, a stress of 1 ends its bar at 40 - 40 = 0, the left edge.
 */
#include "voruze_figure.h"

#include <algorithm>

#include "column_figures.h"

using namespace classlib;

namespace voruze_gui {

void DrawPileBars(TCanvas& c, int W, int H, const std::vector<double>& stress, int n) {
  column_windows::ClearOutlined(c, W, H);
  c.MoveTo(0, H);
  c.LineTo(W, H);
  c.LineTo(W, 0);
  c.LineTo(0, 0);
  c.LineTo(0, H);
  const int xm = W / 2;
  const double s = 0.5 * W, d = double(H) / n;
  const int last = std::min(n, int(stress.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const double sigma = stress[size_t(i)];
    double xe = xm - sigma * s;
    const double y = i * d;
    c.Pen.Color = clr::White;
    if (sigma < -0.001) {
      c.Pen.Color = clr::Red;
      xe += 1;
    }
    if (sigma > 0.001) c.Pen.Color = clr::Blue;
    c.MoveTo(xm, TruncPixel(y));
    c.LineTo(TruncPixel(xe), TruncPixel(y));
  }
  c.Pen.Color = clr::Black;
}

}  // namespace voruze_gui
