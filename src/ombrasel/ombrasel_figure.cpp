/*
 * Draws the cavity figure on a screen canvas in this order: clear, black axes, blue grid, axis
 * names and ticks, green dots for the two approximations, and finally the red series curve. Values
 * map linearly, 0 to the bottom yb and 1 to the top yt. The series curve goes through DrawCurve,
 * which lifts the pen at values that are not finite.
 */
#include "ombrasel_figure.h"

#include <cmath>
#include <string>

#include "c_format.h"
#include "cavity_picture.h"
#include "draw.h"
#include "plot_area.h"

using namespace classlib;

namespace ombrasel_gui {

namespace {
// A small circle of the approximations: the box 1.8 pixels round (x, y).
void Dot(TCanvas& c, double x, double y) {
  // The top argument is y + 1.8 and the bottom argument is y - 1.8.
  c.Ellipse(TruncPixel(x - 1.8), TruncPixel(y + 1.8), TruncPixel(x + 1.8), TruncPixel(y - 1.8));
}

// Text centred on x with its top at y.
void Centred(TCanvas& c, double x, double y, const std::string& s) {
  c.TextOut(TruncPixel(x - c.TextWidth(s) / 2.0), TruncPixel(y), s);
}
}  // namespace

void DrawCurve(TCanvas& c, const std::vector<double>& u, double x0, double x1, double yb, double yt) {
  // Fewer than two values draw nothing, and this also avoids dividing by n = 0.
  if (u.size() < 2) return;
  const int n = int(u.size()) - 1;
  bool penDown = false;
  for (int i = 0; i <= n; ++i) {
    // For example, u = 0.5 lands halfway between yb and yt.
    const double x = x0 + i * (x1 - x0) / n, y = yb - u[size_t(i)] * (yb - yt);
    // A value that is not finite lifts the pen, so the next finite point starts with MoveTo.
    if (!std::isfinite(y)) {
      penDown = false;
      continue;
    }
    if (penDown)
      c.LineTo(TruncPixel(x), TruncPixel(y));
    else
      c.MoveTo(TruncPixel(x), TruncPixel(y));
    penDown = true;
  }
}

void DrawScreenFigure(TCanvas& c, int Wi, int Hi, const ombrasel::CavityParams& p, const TFont& tickFont,
                      const TFont& axisFont) {
  // Leaves 10% margins on each side; yt works out to 0.1 Hi.
  const double x0 = 0.1 * Wi, x1 = Wi - 0.1 * Wi, yb = 0.9 * Hi, yt = Hi - 0.9 * Hi;
  const double R = p.ra;
  suite::ClearFigure(c, Wi, Hi);
  c.Pen.Color = clr::Black;
  DrawLine(c, x0, yb, x1, yb);
  DrawLine(c, x0, yb, x0, yt);
  c.Pen.Color = clr::Blue;
  // The last of these lines falls on x1.
  for (int i = 1; i <= 20; ++i) {
    const double xi = x0 + i * (x1 - x0) / 20;
    DrawLine(c, xi, yb, xi, yt);
  }
  for (int j = 1; j <= 10; ++j) {
    const double yj = yb + j * (yt - yb) / 10;
    DrawLine(c, x0, yj, x1, yj);
  }
  c.Pen.Color = clr::Black;
  c.Font = axisFont;
  {
    const std::string s = "2Gu/pa";
    const int w = c.TextWidth(s), h = c.TextHeight(s);
    c.TextOut(TruncPixel(x0 - 5 - w), TruncPixel((yb + yt) / 2 - h / 2.0), s);
    const std::string ct = "ct/a";
    Centred(c, (x0 + x1) / 2, yb + 5 + c.TextHeight(ct), ct);
  }
  c.Font = tickFont;
  {
    const int h = c.TextHeight("0");
    c.TextOut(TruncPixel(x0 - 5 - c.TextWidth("0")), TruncPixel(yb - h / 2.0), "0");
    c.TextOut(TruncPixel(x0 - 5 - c.TextWidth("1")), TruncPixel(yt - h / 2.0), "1");
    const double top = yb - 8 + h / 2.0;
    Centred(c, x0, top, "0");
    // The middle tick sits at half of ctmax/a, moved 6 pixels to the left.
    Centred(c, x0 + (x1 - x0) * 5 * 0.1 - 6, top, ombrasel::MiddleTimeTick(p.tmax));
    Centred(c, x1 - 6, top, soil::CFormat("%6d", p.tmax));
  }
  c.Pen.Color = clr::Green;
  const double m = ombrasel::ModulusRatio(p.nu);
  // 401 sample times from 0 to ctmax/a.
  for (int i = 0; i <= 400; ++i) {
    const double t = i * double(p.tmax) / 400, x = x0 + i * (x1 - x0) / 400;
    const double y = yb - ombrasel::SmallTime(t, R, m) * (yb - yt);
    // y > 0.6 Hi holds only for values below 0.375, so only the early, low part in the left half
    // of the figure is dotted.
    if (y > 0.6 * Hi && x < Wi / 2) Dot(c, x, y);
  }
  // 51 dots from the middle to x1 at the static height 1/R.
  for (int j = 0; j <= 50; ++j) Dot(c, x0 + 0.5 * (x1 - x0) + j * (x1 - x0) / 100, yb - (yb - yt) / R);
  c.Pen.Color = clr::Red;
  // 201 series values, drawn in red.
  DrawCurve(c, ombrasel::CavitySeries(p).Curve(p.tmax, 200), x0, x1, yb, yt);
}

}  // namespace ombrasel_gui
