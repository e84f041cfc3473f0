// Arithmetic of the depth-profile figures of w and Szz (screen, bitmap and
// printer), everything but the drawing itself. Free of Qt.
//
// The figure is a grid of 40 x 20 cells: x/l = -0.1 at left, 0 at c, 0.1 at
// right; z/l = 0 at top and 0.1 at bottom. Each profile is a curve of the
// value over x/l from -0.1 to 0.1 drawn about the grid line of its depth
// (w positive downward, Szz positive upward), and a double arrow under the
// grid, half the figure's width long, spans K units of the value.
#pragma once

#include <string>
#include <vector>

#include "colour_field.h"
#include "moving_load.h"

namespace dromvel {

enum class FigureCanvas { Screen, Bitmap, Printer };

// Geometry of one figure, integer pixels of its canvas:
//  cw, ch   cell width and height (printer: both g);
//  W, H     40 cw and 20 ch;
//  left, top, right = left + W, bottom = top + H, c = W/2 + left (centre);
//  sx       pixels per unit of x/l (and of z/l on the printer): 5 W;
//  arrowY   y of the scale arrow: bottom + 2 ch (printer trunc(0.55 W + top)).
struct FigureGeometry {
  int cw, ch, W, H, left, top, right, bottom, c;
  double sx;
  int arrowY;
};

// On the screen: cw = trunc(clientWidth 0.9 0.025),
// ch = trunc((clientHeight - panelInputHeight - panelTitleHeight) 0.78 0.05),
// left = (clientWidth - 40 cw)/2,
// top = trunc((clientHeight - 20 ch) 0.2 + panelInputTop + panelInputHeight).
// 1000 x 800 with panels 50 and 159 (PanelInput top 50): cw 22, ch 23, left 60,
// top 277, arrow at 783.
FigureGeometry ScreenFigureGeometry(int clientWidth, int clientHeight, int panelTitleHeight, int panelInputTop,
                                    int panelInputHeight);
// On the 1000 x 600 bitmap: cw = ch = 20, left = top = 100 (arrow at 540).
FigureGeometry BitmapFigureGeometry();

// The printed page: m = pageWidth / 10 (the header's margin: x and first y),
// g = trunc(pageWidth 0.75) / 40 (the cell), left = pageWidth 3 / 20.
struct PrintLayout {
  int m, g, left;
};
PrintLayout PrintPageLayout(int pageWidth);
// The printed figure whose top is figureTop + 10 g (figureTop: the header's
// last line + its height, what the header passes on).
FigureGeometry PrintFigureGeometry(int pageWidth, int figureTop);

// The scale number K: w trunc(50.01/factor), Szz trunc(1000.1/factor); the
// arrow spans K units of the value and its label shows K.
int ScaleNumber(FieldKind kind, double factor);
int ScaleLabelNumber(FieldKind kind, double factor);
// "= %d" measuring text etc. are the window's; the numbers are these.

// Value scale sw = W 0.5 / K pixels per unit of the quantity.
double ValueScale(const FigureGeometry& g, FieldKind kind, double factor);

// Profiles i = first .. last (w 0 .. 20, Szz 1 .. 20) and the points per half
// profile N (screen and bitmap 250 for w, 500 for Szz; printer twice that).
struct ProfileRange {
  int first, last, pointsPerHalf;
};
ProfileRange Profiles(FieldKind kind, FigureCanvas canvas);
// Depth of profile i: i 0.1/20 (Szz on screen and bitmap (i ch 0.1)/(20 ch)).
double ProfileDepth(FieldKind kind, FigureCanvas canvas, int i, int ch);
// x/l of point j = -N .. N: j 0.1/N, and 1e-6 for j = 0.
double ProfileX(int j, int pointsPerHalf);
// The grid line of profile i: top + i ch (printer: trunc(top + sx z)).
double ProfileBase(const FigureGeometry& g, FigureCanvas canvas, int i, double z);

struct PixelPoint {
  int x, y;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
// A real coordinate truncated toward zero; a NaN or a value beyond +-1e9 is
// held at +-1e9, so the conversion is always defined.
int ToPixel(double v);

// Profile i as drawn: the start point (left, trunc(base +- sw value(-0.1)))
// followed by the 2N + 1 points (trunc(c + sx x), trunc(base + d +- sw value))
// with d = 0.25 on screen and bitmap, 0 on the printer; + for w, - for Szz.
std::vector<PixelPoint> ProfileCurve(const MovingLoad& load, FieldKind kind, FigureCanvas canvas,
                                     const FigureGeometry& g, double factor, int i);

// The scale arrow: the line (xL, y) .. (xR, y), xL = trunc(c - 0.5 K sw),
// xR = trunc(0.5 K sw + c); heads to (xL + dx, y +- dy) and (xR - dx, y +- dy)
// with dx = cw / 2, dy = ch / 8 (printer: g / 2, g / 8).
struct ScaleArrow {
  int xL, xR, y, dx, dy;
};
ScaleArrow FigureScaleArrow(const FigureGeometry& g, FieldKind kind, double factor);

}  // namespace dromvel
