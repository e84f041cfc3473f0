#include "draw.h"

namespace classlib {

namespace {
void Draw(TCanvas& c, PenStyle style, double x1, double y1, double x2, double y2) {
  c.Pen.Style = style;
  c.Pen.Width = 1;
  // A point that is not a number has no pixel: such a segment is skipped.
  if (!FinitePoint(x1, y1, x2, y2)) return;
  c.MoveTo(TruncPixel(x1), TruncPixel(y1));
  c.LineTo(TruncPixel(x2), TruncPixel(y2));
}
}  // namespace

void DrawLine(TCanvas& canvas, double x1, double y1, double x2, double y2) {
  Draw(canvas, PenStyle::Solid, x1, y1, x2, y2);
}

void DrawDottedLine(TCanvas& canvas, double x1, double y1, double x2, double y2) {
  Draw(canvas, PenStyle::Dot, x1, y1, x2, y2);
}

}  // namespace classlib
