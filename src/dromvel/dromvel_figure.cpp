/*
 * Draws the moving-load figures on any TCanvas. DrawProfileFigure takes the row of settings for
 * the canvas from SettingsOf, sets pen and brush, paints the background if the row asks for it,
 * then draws the axis texts, the grid, each profile curve and, last, the scale arrow with its
 * label over them. LabelPen builds that label from parts in several fonts by moving its x on by
 * each part's width. The colour-field helpers prepare the picture and the two legend bars before
 * any column is computed, and DrawPrintHeader writes the page's title block and returns the y
 * where the figure starts.
 */
#include "dromvel_figure.h"

#include <string>

#include "c_format.h"

using namespace classlib;
using namespace dromvel;

namespace dromvel_gui {

namespace {

// One row per canvas, looked up by its canvas field, so the order of the rows only matters for the
// fallback in SettingsOf.
const FigureSettings kSettings[] = {
    {FigureCanvas::Screen, true, PenStyle::Dot, 1, false, 2.4},
    {FigureCanvas::Bitmap, true, PenStyle::Dot, 1, false, 2.4},
    {FigureCanvas::Printer, false, PenStyle::Solid, 2, true, 3.0},
};

// Writes one part of the label at the pen position x0 and moves it on by
// the part's width in its own font.
struct LabelPen {
  TCanvas& cv;
  int x0;
  void Put(const TFont& font, int y, const std::string& text) {
    cv.Font = font;
    cv.TextOut(x0, y, text);
    // The width is measured in the font just set, so the next part starts exactly where this one
    // ended, whatever its font.
    x0 += cv.TextWidth(text);
  }
};

// Numbers along the top are centred on g.left, g.c and g.right, 1.4 text heights above the grid;
// numbers down the side start 1.4 of their own width left of g.left, e.g. a 20-pixel "0.1" starts
// 28 pixels left of the grid.
void AxisTexts(TCanvas& cv, const FigureSettings& s, const FigureGeometry& g, const FigureFonts& fonts) {
  const TFont& numbers = s.printerLabels ? fonts.symbol : fonts.normal;
  cv.Font = numbers;
  const struct {
    const char* text;
    int x;
  } along[] = {{"-0.1", g.left}, {"0.0", g.c}, {"0.1", g.right}};
  for (const auto& a : along) {
    const int tw = cv.TextWidth(a.text), th = cv.TextHeight(a.text);
    cv.TextOut(a.x - tw / 2, TruncPixel(g.top - 1.4 * th), a.text);
  }
  cv.Font = fonts.italic;
  {
    const std::string t = "(x-vt)/l";
    const int tw = cv.TextWidth(t), th = cv.TextHeight(t);
    // axisNameOffset is 2.4 text heights on screen and bitmap and 3.0 on paper, so the name sits
    // above the numbers in both cases.
    cv.TextOut(g.c - tw / 2, TruncPixel(g.top - s.axisNameOffset * th), t);
  }
  cv.Font = numbers;
  const struct {
    const char* text;
    int y;
  } down[] = {{"0.0", g.top}, {"0.1", g.bottom}};
  for (const auto& d : down) {
    const int tw = cv.TextWidth(d.text), th = cv.TextHeight(d.text);
    cv.TextOut(TruncPixel(g.left - 1.4 * tw), d.y - th / 2, d.text);
  }
  cv.Font = fonts.italic;
  {
    const std::string t = "z/l";
    const int tw = cv.TextWidth(t), th = cv.TextHeight(t);
    // The name is placed two of its widths left of the grid, with its middle on the row g.top +
    // g.H / 2.
    cv.TextOut(g.left - 2 * tw, g.H / 2 + g.top - th / 2, t);
  }
}

// 41 vertical lines g.cw apart, from g.top to g.bottom, and 21 horizontal lines g.ch apart, from
// g.left to g.right.
void Grid(TCanvas& cv, const FigureGeometry& g) {
  for (int i = 0; i <= 40; ++i) {
    cv.MoveTo(g.left + i * g.cw, g.top);
    cv.LineTo(g.left + i * g.cw, g.bottom);
  }
  for (int i = 0; i <= 20; ++i) {
    cv.MoveTo(g.left, g.top + i * g.ch);
    cv.LineTo(g.right, g.top + i * g.ch);
  }
}

// A shaft from xL to xR at height y, and two strokes at each end pointing inwards by dx and dy
// away from the shaft, which gives a head at both ends.
void Arrow(TCanvas& cv, const ScaleArrow& a) {
  auto line = [&](int x1, int y1, int x2, int y2) {
    cv.MoveTo(x1, y1);
    cv.LineTo(x2, y2);
  };
  line(a.xL, a.y, a.xR, a.y);
  line(a.xL, a.y, a.xL + a.dx, a.y + a.dy);
  line(a.xL, a.y, a.xL + a.dx, a.y - a.dy);
  line(a.xR, a.y, a.xR - a.dx, a.y + a.dy);
  line(a.xR, a.y, a.xR - a.dx, a.y - a.dy);
}

// The label above the arrow: "w = K P/mu" or "sigma_zz = K P/l", its
// parts in their fonts, started so that the number ends about the centre.
void ArrowLabel(TCanvas& cv, const FigureSettings& s, FieldKind kind, const FigureGeometry& g, double factor,
                const FigureFonts& fonts) {
  const int y = g.arrowY;
  const int n = ScaleLabelNumber(kind, factor);
  // On paper the height offsets are multiples of g.cw, so the second argument of at is not used
  // there; on screen and bitmap they are multiples of the text height th.
  const double unit = s.printerLabels ? g.cw : 0.0;  // the printer's offsets are cells g
  // Example: on screen with th = 20, at(1.05, th) is TruncPixel(y - 21); on paper with g.cw = 30,
  // at(1.1, th) is TruncPixel(y - 33).
  auto at = [&](double offset, int th) { return TruncPixel(y - offset * (s.printerLabels ? unit : th)); };
  if (kind == FieldKind::Displacement) {
    const std::string measure = soil::CFormat("= %d", n);
    cv.Font = s.printerLabels ? fonts.symbol : fonts.normal;
    const int th = cv.TextHeight(measure);
    // The pen starts one width of "= n" left of g.c, e.g. g.c = 500 and a 40-pixel measure give x0
    // = 460. The parts actually drawn differ from that string in text and font, so the number ends
    // only near the centre.
    LabelPen pen{cv, g.c - cv.TextWidth(measure)};
    if (!s.printerLabels) {
      pen.Put(fonts.italic, at(1.05, th), "w = ");
      pen.Put(fonts.normal, at(1.05, th), soil::CFormat("%d", n));
      pen.Put(fonts.normal, at(1.05, th), " P/");
      pen.Put(fonts.symbol, at(1.1, th), "m");
    } else {
      pen.Put(fonts.italic, at(1.1, th), "w = ");
      pen.Put(fonts.symbol, at(1.2, th), soil::CFormat("%d", n));
      pen.Put(fonts.italic, at(1.1, th), " P/");
      pen.Put(fonts.symbol, at(1.2, th), "m");
    }
    return;
  }
  if (!s.printerLabels) {
    const std::string measure = soil::CFormat(" = %d", n);
    cv.Font = fonts.normal;
    LabelPen pen{cv, g.c - cv.TextWidth(measure)};
    cv.Font = fonts.symbol;
    const int th = cv.TextHeight("s");
    pen.Put(fonts.symbol, at(1.1, th), "s");
    // The smaller font and the lower offset of 0.9 make "zz" sit as a subscript beside the
    // symbol-font "s".
    pen.Put(fonts.small, at(0.9, th), "zz");
    pen.Put(fonts.normal, at(1.1, th), measure);
    pen.Put(fonts.italic, at(1.05, th), " P/l");
  } else {
    const std::string measure = soil::CFormat("= %d", n);
    cv.Font = fonts.symbol;
    LabelPen pen{cv, g.c - cv.TextWidth(measure)};
    // On paper th is passed as 0, because the offsets are taken in cells here.
    pen.Put(fonts.symbol, at(1.3, 0), "s");
    pen.Put(fonts.small, at(0.9, 0), "zz");
    pen.Put(fonts.symbol, at(1.2, 0), soil::CFormat(" = %d", n));
    pen.Put(fonts.italic, at(1.1, 0), " P/l");
  }
}

}  // namespace

const FigureSettings& SettingsOf(FigureCanvas canvas) {
  for (const auto& s : kSettings)
    if (s.canvas == canvas) return s;
  // A canvas without a row of its own gets the first row, the screen settings.
  return kSettings[0];
}

void DrawProfileFigure(TCanvas& cv, FigureCanvas canvas, FieldKind kind, const FigureGeometry& g,
                       const MovingLoad& load, double factor, const FigureFonts& fonts, int width, int height) {
  const FigureSettings& s = SettingsOf(canvas);
  cv.Pen.Color = clr::Black;
  cv.Pen.Style = PenStyle::Solid;
  cv.Pen.Width = 1;
  cv.Brush.Color = clr::White;
  cv.Brush.Style = BrushStyle::Solid;
  // Only screen and bitmap have a white background; the printed page is drawn on as it is.
  if (s.background) cv.Rectangle(0, 0, width, height);
  AxisTexts(cv, s, g, fonts);

  cv.Pen.Style = s.gridPen;
  cv.Pen.Width = 1;
  Grid(cv, g);
  cv.Pen.Style = PenStyle::Solid;
  // The grid was drawn with the row's grid pen at width 1; the curves go back to a solid pen, at
  // width 2 on paper.
  cv.Pen.Width = s.curvePenWidth;

  const ProfileRange range = Profiles(kind, canvas);
  // Both ends of the range are included. A profile with no points is skipped, and any other one is
  // drawn as a polyline from its first point.
  for (int i = range.first; i <= range.last; ++i) {
    const std::vector<PixelPoint> pts = ProfileCurve(load, kind, canvas, g, factor, i);
    if (pts.empty()) continue;
    cv.MoveTo(pts[0].x, pts[0].y);
    for (size_t k = 1; k < pts.size(); ++k) cv.LineTo(pts[k].x, pts[k].y);
  }
  Arrow(cv, FigureScaleArrow(g, kind, factor));
  ArrowLabel(cv, s, kind, g, factor, fonts);
}

void DrawFieldBackground(TCanvas& pic, int r, int h) {
  pic.Brush.Color = clr::White;
  pic.Brush.Style = BrushStyle::Solid;
  pic.Pen.Color = clr::Black;
  pic.Pen.Style = PenStyle::Solid;
  pic.Pen.Width = 1;
  // A larger field of an earlier, larger window leaves nothing behind.
  pic.FillRect(0, 0, pic.Width(), pic.Height());
  pic.Rectangle(0, 0, 2 * r, h);
  // The load: an arrow whose tip touches the surface, row 20 of column r.
  for (const int dx : {0, -2, 2}) {
    pic.MoveTo(r, 20);
    pic.LineTo(r + dx, dx == 0 ? 0 : 15);
  }
}

void DrawLegendFrame(TCanvas& bar, int r) {
  bar.Brush.Color = clr::White;
  bar.Brush.Style = BrushStyle::Solid;
  bar.Pen.Color = clr::Black;
  bar.Pen.Style = PenStyle::Solid;
  bar.Pen.Width = 1;
  bar.Rectangle(0, 0, r, 5);
}

void DrawLegendBands(TCanvas& positive, TCanvas& negative, int first, int last, int r) {
  // Bands first .. last inclusive, so a caller can draw the bars in parts as the field grows. Band
  // e gets the same x range on both bars.
  for (int e = first; e <= last; ++e) {
    const Band band = LegendBand(e, r);
    // The top byte is set to 0xFF over the packed 0xRRGGBB colour.
    positive.Brush.Color = 0xFF000000u | PositiveColor(e).Packed();
    positive.Rectangle(band.left, band.top, band.right, band.bottom);
    negative.Brush.Color = 0xFF000000u | NegativeColor(e).Packed();
    negative.Rectangle(band.left, band.top, band.right, band.bottom);
  }
}

int DrawPrintHeader(TCanvas& cv, int pageWidth, FieldKind kind, const Parameters& p, const TFont& bold,
                    const FigureFonts& fonts) {
  // Example: a page 4800 wide gives a margin of 480 on the left and at the top.
  const int m = pageWidth / 10;
  const int x = m;
  int y = m;
  cv.Pen.Color = clr::Black;
  cv.Pen.Style = PenStyle::Solid;
  cv.Pen.Width = 1;
  cv.Brush.Color = clr::White;
  cv.Brush.Style = BrushStyle::Solid;
  cv.Font = bold;
  // Every line steps by the height of "W" in the bold font, and the title and the quantity are
  // each followed by a blank line.
  const int lh = cv.TextHeight("W");
  cv.TextOut(x, y, "POINT LOAD MOVING ON AN ELASTIC HALF PLANE WITH HYSTERETIC DAMPING");
  y += 2 * lh;
  cv.TextOut(x, y, kind == FieldKind::Displacement ? "Vertical displacement" : "Vertical normal stress");
  y += 2 * lh;
  cv.Font = fonts.normal;
  // The values start at x plus the width of "v/c", so the three " = " line up after the longest
  // name.
  const int wv = cv.TextWidth("v/c");
  cv.Font = fonts.symbol;
  cv.TextOut(x, y, "n");
  cv.TextOut(x + wv, y, soil::CFormat(" = %3.2f", p.nu));
  y += lh;
  cv.TextOut(x, y, "z");
  cv.TextOut(x + wv, y, soil::CFormat(" = %5.3f", p.zeta));
  y += lh;
  cv.Font = fonts.italic;
  cv.TextOut(x, y, "v/c");
  cv.Font = fonts.symbol;
  cv.TextOut(x + wv, y, soil::CFormat(" = %5.3f", p.vc));
  // Returns the y just below the v/c line.
  return y + lh;
}

}  // namespace dromvel_gui
