/*
 * Draws the screen figure of the sudden load on a canvas. The plot area maps 400 by 200 units onto
 * W by H pixels and gets a black frame. The axis names and tick numbers are placed by unit offsets
 * from its origin (x0, y0), scaled by sx and sy. The curve from ClippedCurve is then joined point
 * to point, and the last value drawn is returned to the window.
 */
#include "ostrem_figure.h"

#include <string>

#include "draw.h"
#include "plot_area.h"
#include "sudden_load.h"

using namespace classlib;

namespace ostrem_gui {

double DrawScreenFigure(TCanvas& c, int W, int H, double nu, const TFont& tickFont, const TFont& axisFont) {
  const suite::PlotArea a(W, H, 400.0, 200.0);
  suite::DrawPlotFrame(c, a, clr::Black);
  const double x0 = a.x0, y0 = a.y0, sx = a.sx, sy = a.sy;

  c.Font = axisFont;
  {
    const std::string s = "wrG/P";
    // The value-axis name sits 35 units left of the frame and is centred on unit height 50.
    c.TextOut(TruncPixel(x0 + sx * (-35.0)), TruncPixel(y0 - sy * 50.0 - c.TextHeight(s) / 2), s);
    const std::string t = "ct/r";
    c.TextOut(TruncPixel(x0 + sx * 200.0 - c.TextWidth(t) / 2), TruncPixel(y0 + sy * 15.0), t);
  }
  c.Font = tickFont;
  const struct {
    const char* text;
    double v;
  } values[] = {{"0.5", 0.0}, {"0", 100.0}, {"-0.5", 200.0}};
  for (const auto& v : values)
    c.TextOut(TruncPixel(x0 - sx * 2.0 - c.TextWidth(v.text)), TruncPixel(y0 - sy * v.v - c.TextHeight(v.text) / 2),
              v.text);
  c.TextOut(TruncPixel(x0 - 0.2 * c.TextWidth("0")), TruncPixel(y0 + sy * 2.0), "0");
  c.TextOut(TruncPixel(x0 + sx * 200.0 - c.TextWidth("1") / 2), TruncPixel(y0 + sy * 2.0), "1");
  c.TextOut(TruncPixel(x0 + sx * 400.0 - c.TextWidth("2") / 2), TruncPixel(y0 + sy * 2.0), "2");

  // The curve's zero line is the middle pixel row of the canvas, truncated to a whole pixel.
  const double yc = int(0.5 * H);
  c.Pen.Color = clr::Black;
  double ptau = 0.0, pw = 0.0;
  // 1000 points of step 0.002 reach tau = 2, the right edge at 400 units, since tau is scaled by
  // 200. Each w is also scaled by 200, so the clipped range -0.5 .. 0.5 spans 200 units. The first
  // segment starts at the origin because ptau and pw begin at zero.
  for (const ostrem::CurvePoint& p : ostrem::ClippedCurve(nu, 1000, 0.002)) {
    DrawLine(c, x0 + sx * ptau * 200.0, yc + sy * pw * 200.0, x0 + sx * p.tau * 200.0, yc + sy * p.w * 200.0);
    ptau = p.tau;
    pw = p.w;
  }
  // If the curve had no points this would still be 0.
  return pw;
}

}  // namespace ostrem_gui
