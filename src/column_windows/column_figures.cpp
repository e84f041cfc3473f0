/*
 * Draws the pressure figure onto a TCanvas. ClearOutlined paints the image white inside a black
 * outline. DrawPressureFigure then draws the frame and the 10 x 10 grid inside 10 % margins, hands
 * the pen to a curve callback, and writes the axis texts and an optional notice in black with the
 * default font. The two curve functions turn samples into a polyline whose first point is a
 * MoveTo. CopyToWindow copies a finished image onto the form's canvas.
 */
#include "column_figures.h"

#include <algorithm>

#include "c_format.h"
#include "form.h"

using namespace classlib;

namespace column_windows {

// With W = 640, left is 64, right is 576 and w is 512. The integer division rounds each margin
// down.
FigureFrame::FigureFrame(int W, int H)
    : left(W / 10), right(W - W / 10), top(H / 10), bottom(H - H / 10), w(right - left), h(bottom - top) {}

namespace {
void Polyline(TCanvas& c, bool first, double x, double y) {
  if (first)
    c.MoveTo(TruncPixel(x), TruncPixel(y));
  else
    c.LineTo(TruncPixel(x), TruncPixel(y));
}
}  // namespace

void ClearOutlined(TCanvas& c, int W, int H) {
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Width = 1;
  c.Pen.Color = clr::Black;
  c.Brush.Style = BrushStyle::Solid;
  c.Brush.Color = clr::White;
  c.Rectangle(0, 0, W, H);
}

void DrawPressureFigure(TCanvas& c, int W, int H, bool color, double T,
                        const std::function<void(TCanvas&, const FigureFrame&)>& curve, const std::string& notice) {
  ClearOutlined(c, W, H);
  const FigureFrame f(W, H);
  if (color) c.Pen.Color = clr::Blue;
  c.MoveTo(f.left, f.bottom);
  c.LineTo(f.right, f.bottom);
  c.LineTo(f.right, f.top);
  c.LineTo(f.left, f.top);
  c.LineTo(f.left, f.bottom);
  for (int i = 1; i <= 9; ++i) {
    const int x = f.left + (i * f.w) / 10;
    c.MoveTo(x, f.top);
    c.LineTo(x, f.bottom);
  }
  for (int i = 1; i <= 9; ++i) {
    const int y = (i * f.h) / 10 + f.top;
    c.MoveTo(f.left, y);
    c.LineTo(f.right, y);
  }
  if (color) c.Pen.Color = clr::Red;
  curve(c, f);
  c.Pen.Color = clr::Black;

  c.Font = TFont();
  auto put = [&c](int x, int y, const std::string& s) { c.TextOut(x, y, s); };
  {
    const std::string s = "p/p0";
    // The label starts 1.2 text widths left of the frame, so it ends 0.2 widths short of the
    // frame's edge, centred vertically.
    put(int(f.left - 1.2 * c.TextWidth(s)), (f.top + f.bottom - c.TextHeight(s)) / 2, s);
  }
  {
    const std::string s = "t(s)";
    put((f.right + f.left - c.TextWidth(s)) / 2, f.bottom + c.TextHeight(s), s);
  }
  {
    const int tw = c.TextWidth("0"), th = c.TextHeight("0");
    // The first 0 marks the start of the time axis under the corner. The second marks the bottom
    // of the p axis, left of the corner.
    put(f.left - tw / 2, f.bottom + th / 2, "0");
    put(f.left - 2 * tw, f.bottom - th / 2, "0");
  }
  {
    const int tw = c.TextWidth("1"), th = c.TextHeight("1");
    put(f.left - (3 * tw) / 2, f.top - th / 2, "1");
  }
  {
    const std::string s = soil::CFormat("%12.6g", T);
    put(TruncPixel(f.right - 0.6 * c.TextWidth(s)), f.bottom + c.TextHeight(s) / 2, s);
  }
  if (!notice.empty()) put(std::max(0, (W - c.TextWidth(notice)) / 2), (f.top - c.TextHeight(notice)) / 2, notice);
}

void DrawSeriesCurve(TCanvas& c, const FigureFrame& f, const std::vector<double>& curve) {
  for (size_t i = 0; i < curve.size(); ++i)
    Polyline(c, i == 0, f.left + (int(i) * f.w) / 100, f.bottom - f.h * curve[i]);
}

void DrawRecordCurve(TCanvas& c, const FigureFrame& f, const std::vector<double>& record, double dt, double T) {
  // At most 4000 points are drawn, and an empty record draws nothing.
  const int last = std::min<int>(int(record.size()), 4000);
  for (int i = 0; i < last; ++i) {
    // With dt = 0.001, T = 2 and w = 512, point 1000 lands at left + 256.
    const double x = f.left + (i * f.w) * dt / T;
    Polyline(c, i == 0, x, f.bottom - f.h * record[size_t(i)]);
    // The first point past the right edge is still drawn, so the curve reaches the frame's edge
    // before it stops.
    if (x > f.left + f.w) break;
  }
}

}  // namespace column_windows

namespace column_windows {

void CopyToWindow(TForm& form, const QImage& image, int W, int H, int left, int top) {
  form.Canvas().CopyRect(left, top, left + W, top + H, image, 0, 0, W, H);
}

}  // namespace column_windows
