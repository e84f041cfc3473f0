/*
 * Draws the soil-layer figure in two passes that share one Scale built from the canvas size:
 * DrawFigureBackground clears the canvas and draws the frame, the grid and the axis texts, and
 * DrawProfiles then draws the two displacement curves over it. A profile lines up with the grid
 * only when both calls get the same W and H. Horizontally the plot unit is 100 + 20 u, so u/u0
 * from -5 to 5 spans 0..200; vertically it is 200 times the height above the base.
 */
#include "virad_figure.h"

#include <string>

#include "draw.h"
#include "plot_area.h"

using namespace classlib;

namespace virad_gui {

namespace {
// Plot units to pixels: 200 units across 80 % of the image width, one scale
// for both axes, Y upward from the origin at (10 %, 90 %) of the image. The
// width in pixels is multiplied before the division by 200, so that the
// frame's edges fall on whole pixels.
struct Scale {
  double x0, y0, w;
  // Example: Wi = Hi = 500 gives x0 = 50, y0 = 450 and w = 400, so X(200) = 450 and Y(200) = 50.
  Scale(int Wi, int Hi) : x0(int(0.1 * Wi)), y0(int(0.9 * Hi)), w(0.8 * Wi) {}
  double X(double x) const { return x0 + w * x / 200; }
  double Y(double y) const { return y0 - w * y / 200; }
};
}  // namespace

void DrawFigureBackground(TCanvas& c, int Wi, int Hi, const TFont& tickFont, const TFont& axisFont) {
  const Scale sc(Wi, Hi);
  auto X = [&](double x) { return sc.X(x); };
  auto Y = [&](double y) { return sc.Y(y); };
  suite::ClearFigure(c, Wi, Hi);
  c.Pen.Color = clr::Black;
  DrawLine(c, X(0), Y(0), X(200), Y(0));
  DrawLine(c, X(200), Y(0), X(200), Y(200));
  DrawLine(c, X(0), Y(200), X(200), Y(200));
  DrawLine(c, X(0), Y(0), X(0), Y(200));
  // A grid line every 20 units: every 1 of u/u0 and every 0.1 of z/h.
  for (int i = 1; i <= 9; ++i) DrawDottedLine(c, X(20 * i), Y(0), X(20 * i), Y(200));
  for (int i = 1; i <= 9; ++i) DrawDottedLine(c, X(0), Y(20 * i), X(200), Y(20 * i));
  // DrawDottedLine leaves the pen dotted, so the style is set back here.
  c.Pen.Style = PenStyle::Solid;
  c.Font = axisFont;
  {
    const std::string zh = "z/h", uu = "u/u0";
    // The depth label sits 20 units left of the frame, centred on mid-height.
    c.TextOut(TruncPixel(X(-20)), TruncPixel(Y(100) - c.TextHeight(zh) / 2.0), zh);
    c.TextOut(TruncPixel(X(100) - c.TextWidth(uu) / 2.0), TruncPixel(Y(-15)), uu);
  }
  c.Font = tickFont;
  {
    const int h = c.TextHeight("0");
    // The depth numbers are right-aligned 2 units left of the frame, at the base (0) and at the
    // top (1).
    c.TextOut(TruncPixel(X(-2) - c.TextWidth("0")), TruncPixel(Y(0) - h / 2.0), "0");
    c.TextOut(TruncPixel(X(-2) - c.TextWidth("1")), TruncPixel(Y(200) - h / 2.0), "1");
    // Tick i at x = 20 i is labelled i - 5, matching x = 100 + 20 u.
    static const char* const kTicks[] = {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"};
    for (int i = 0; i <= 10; ++i) {
      const std::string t = kTicks[i];
      const int left = TruncPixel(X(20 * i) - c.TextWidth(t) / 2.0);
      // Each number is written below the bottom edge and again above the top edge.
      c.TextOut(left, TruncPixel(Y(-2)), t);
      c.TextOut(left, TruncPixel(Y(210)), t);
    }
  }
}

void DrawProfiles(TCanvas& c, int Wi, int Hi, const std::array<double, virad::kNodes>& nodeU, const double* profile) {
  const Scale sc(Wi, Hi);
  auto X = [&](double x) { return sc.X(x); };
  auto Y = [&](double y) { return sc.Y(y); };
  // A small filled square of 5 strokes round the surface point.
  auto Mark = [&](double px, double py) {
    for (int e : {0, 1, 2, -1, -2}) DrawLine(c, px - 2, py + e, px + 2, py + e);
  };
  c.Pen.Color = clr::Blue;
  {
    double px = X(100 + 20 * nodeU[virad::kElements]), py = Y(0);
    for (int i = virad::kElements; i >= 0; --i) {
      // Node i sits at the height 200 (1 - i/40), so the walk starts at node 40 on the base line
      // and ends at node 0 at the top.
      const double nx = X(100 + 20 * nodeU[i]), ny = Y(200 * (1 - 0.025 * i));
      DrawLine(c, px, py, nx, ny);
      px = nx;
      py = ny;
    }
    // The mark falls on the last point reached, node 0 at the top.
    Mark(px, py);
  }
  c.Pen.Color = clr::Red;
  {
    double px = X(100 + 20 * profile[100]), py = Y(0);
    for (int k = 100; k >= 0; --k) {
      // Index k sits at the height 200 (1 - k/100), so k = 100 is the base and k = 0 the top,
      // where the mark goes.
      const double nx = X(100 + 20 * profile[k]), ny = Y(200 * (1 - k / 100.0));
      DrawLine(c, px, py, nx, ny);
      px = nx;
      py = ny;
    }
    Mark(px, py);
  }
  c.Pen.Color = clr::Black;
}

}  // namespace virad_gui
