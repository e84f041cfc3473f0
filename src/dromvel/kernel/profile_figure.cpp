/*
 * Computes the pixel geometry of the depth-profile figures for screen, bitmap and printer, and
 * turns a MovingLoad's w or Szz along x/l into pixel points. Every geometry passes through
 * Complete, which derives the size, edges, centre, sx and arrowY from a cell size and a top-left
 * corner; the printer then replaces sx and arrowY. ProfileCurve combines Profiles, ProfileDepth,
 * ProfileBase and ValueScale and evaluates one whole row through MovingLoad::W or Szz.
 */
#include "profile_figure.h"

#include <cmath>

namespace dromvel {

namespace {
FigureGeometry Complete(int cw, int ch, int left, int top) {
  FigureGeometry g;
  g.cw = cw;
  g.ch = ch;
  g.W = 40 * cw;
  g.H = 20 * ch;
  g.left = left;
  g.top = top;
  g.right = left + g.W;
  g.bottom = top + g.H;
  g.c = g.W / 2 + left;
  g.sx = 5.0 * g.W;
  g.arrowY = g.bottom + 2 * ch;
  return g;
}
}  // namespace

int ToPixel(double v) {
  // The NaN thus becomes -1e9, and the cast to int always sees a value in range.
  const double held = v > 1e9 ? 1e9 : (v >= -1e9 ? v : -1e9);  // a NaN fails both
  return static_cast<int>(held);
}

FigureGeometry ScreenFigureGeometry(int clientWidth, int clientHeight, int panelTitleHeight, int panelInputTop,
                                    int panelInputHeight) {
  const int cw = static_cast<int>(clientWidth * 0.9 * 0.025);
  const int ch = static_cast<int>((clientHeight - panelInputHeight - panelTitleHeight) * 0.78 * 0.05);
  // Centres the 40-cell grid: width 1000 with cw 22 gives (1000 - 880) / 2 = 60.
  const int left = (clientWidth - 40 * cw) / 2;
  const int top = static_cast<int>((clientHeight - 20 * ch) * 0.2 + panelInputTop + panelInputHeight);
  return Complete(cw, ch, left, top);
}

FigureGeometry BitmapFigureGeometry() { return Complete(20, 20, 100, 100); }

PrintLayout PrintPageLayout(int pageWidth) {
  return {pageWidth / 10, static_cast<int>(pageWidth * 0.75) / 40, (pageWidth * 3) / 20};
}

FigureGeometry PrintFigureGeometry(int pageWidth, int figureTop) {
  const PrintLayout page = PrintPageLayout(pageWidth);
  // One cell size g for both directions, and the grid begins ten cells below figureTop.
  FigureGeometry g = Complete(page.g, page.g, page.left, figureTop + 10 * page.g);
  g.sx = 0.5 * 40 * page.g / 0.1;
  // Since the grid's height 20 g is 0.5 W, 0.55 W + top equals bottom + 2 g before truncation.
  g.arrowY = static_cast<int>(0.55 * g.W + g.top);
  return g;
}

int ScaleNumber(FieldKind kind, double factor) {
  // Factor 2 gives trunc(25.005) = 25 for w; the largest factor 50 gives 1 for w and 20 for Szz.
  return static_cast<int>(kind == FieldKind::Displacement ? 50.01 / factor : 1000.1 / factor);
}

int ScaleLabelNumber(FieldKind kind, double factor) { return ScaleNumber(kind, factor); }

double ValueScale(const FigureGeometry& g, FieldKind kind, double factor) {
  // Half the width spans K units: on the bitmap (W 800) with w at factor 1, 400 / 50 = 8 pixels
  // per unit.
  return g.W * 0.5 / ScaleNumber(kind, factor);
}

ProfileRange Profiles(FieldKind kind, FigureCanvas canvas) {
  const int twice = canvas == FigureCanvas::Printer ? 2 : 1;
  if (kind == FieldKind::Displacement) return {0, 20, 250 * twice};
  return {1, 20, 500 * twice};
}

double ProfileDepth(FieldKind kind, FigureCanvas canvas, int i, int ch) {
  // Equal to i 0.1/20 apart from rounding, since ch cancels.
  if (kind == FieldKind::Stress && canvas != FigureCanvas::Printer) return (i * ch * 0.1) / (20 * ch);
  return i * 0.1 / 20;
}

// At depth 0 (w profile 0) the surface displacement is not finite at x = 0, so the centre point
// lies just beside it.
double ProfileX(int j, int pointsPerHalf) { return j == 0 ? 1e-6 : j * 0.1 / pointsPerHalf; }

double ProfileBase(const FigureGeometry& g, FigureCanvas canvas, int i, double z) {
  if (canvas == FigureCanvas::Printer) return g.top + g.sx * z;
  return g.top + i * g.ch;
}

std::vector<PixelPoint> ProfileCurve(const MovingLoad& load, FieldKind kind, FigureCanvas canvas,
                                     const FigureGeometry& g, double factor, int i) {
  const ProfileRange range = Profiles(kind, canvas);
  const int n = range.pointsPerHalf;
  const double z = ProfileDepth(kind, canvas, i, g.ch);
  const double base = ProfileBase(g, canvas, i, z);
  const double sw = ValueScale(g, kind, factor);
  const double sign = kind == FieldKind::Displacement ? 1.0 : -1.0;
  // An offset of a quarter pixel added before truncation on screen and bitmap only.
  const double d = canvas == FigureCanvas::Printer ? 0.0 : 0.25;
  // The start point's x, then the 2N + 1 points of the profile.
  // The abscissae and their pixel columns are those of every profile of the
  // figure: formed once per figure.
  const int count = 2 * n + 2;
  thread_local std::vector<double> xs, zs, values;
  thread_local std::vector<int> px;
  thread_local int formedN = -1, formedC = 0;
  thread_local double formedSx = 0.0;
  // The cache is per thread and is formed again whenever N, the centre or sx differs from the
  // figure it was last formed for.
  if (formedN != n || formedC != g.c || !(formedSx == g.sx)) {
    xs.resize(count);
    px.resize(count);
    xs[0] = -0.1;
    // points[0] takes g.left instead, so this column is never read.
    px[0] = 0;
    for (int j = -n; j <= n; ++j) {
      xs[j + n + 1] = ProfileX(j, n);
      px[j + n + 1] = ToPixel(g.c + g.sx * xs[j + n + 1]);
    }
    formedN = n;
    formedC = g.c;
    formedSx = g.sx;
  }
  // The depth changes with each profile, so the depths are filled on every call.
  zs.assign(count, z);
  values.resize(count);
  if (kind == FieldKind::Displacement)
    load.W(xs.data(), zs.data(), count, values.data());
  else
    load.Szz(xs.data(), zs.data(), count, values.data());
  std::vector<PixelPoint> points(count);
  // The start point uses base without the offset d.
  points[0] = {g.left, ToPixel(base + sign * sw * values[0])};
  const double level = base + d, scale = sign * sw;
  for (int j = 1; j < count; ++j) points[j] = {px[j], ToPixel(level + scale * values[j])};
  return points;
}

ScaleArrow FigureScaleArrow(const FigureGeometry& g, FieldKind kind, double factor) {
  const double sw = ValueScale(g, kind, factor);
  const int k = ScaleNumber(kind, factor);
  // Bitmap, w at factor 1: K 50, sw 8, c 500, so the arrow runs from 300 to 700.
  return {ToPixel(g.c - 0.5 * k * sw), ToPixel(0.5 * k * sw + g.c), g.arrowY, g.cw / 2, g.ch / 8};
}

}  // namespace dromvel
