/*
 * Lays out the printed figure on a canvas. PrintBoxFor sizes the box, and PrintPage turns figure
 * coordinates into pixels and draws the frame, the grid, the two halves of a curve and the texts.
 * The constructor sets the pen, brush and base font that the later calls start from. FrameAndGrid
 * leaves the pen dotted, and Put, TextWidth and TitlePiece leave the canvas in the font they were
 * given.
 */
#include "print_page.h"

using namespace classlib;

namespace stress_windows {

// A 5000-pixel page gives m = 500, W = 4000 and H = 2000.
PrintBox PrintBoxFor(int pageWidth) {
  const int m = int(0.1 * pageWidth);
  const int W = pageWidth - 2 * m;
  return {m, W, W / 2};
}

PrintPage::PrintPage(TCanvas& c, int pageWidth, double xmax, const TFont& base) : c_(c), base_(base), xmax_(xmax) {
  c_.Pen.Color = clr::Black;
  c_.Pen.Style = PenStyle::Solid;
  c_.Pen.Width = 1;
  c_.Brush.Color = clr::White;
  c_.Brush.Style = BrushStyle::Solid;
  c_.Font = base_;
  const PrintBox box = PrintBoxFor(pageWidth);
  m_ = box.m;
  sx_ = box.W / (2 * xmax);
  // One unit of fy spans the box height, and the top margin is m as well, so Y(1) = m + H.
  sy_ = box.H / 1.0;
  cw = c_.TextWidth("a");
  ch = c_.TextHeight("a");
}

// The figure value is scaled and shifted by the margin, the pixel offset is added, and TruncPixel
// turns the sum into a pixel.
int PrintPage::X(double fx, double dx) const { return TruncPixel(m_ + sx_ * fx + dx); }
int PrintPage::Y(double fy, double dy) const { return TruncPixel(m_ + sy_ * fy + dy); }

void PrintPage::FrameAndGrid(int n) {
  c_.Rectangle(int(m_), int(m_), X(2 * xmax_), Y(1));
  c_.Pen.Style = PenStyle::Dot;
  c_.Pen.Color = clr::Blue;
  for (int i = 1; i <= 19; ++i) {
    c_.MoveTo(X(i * 2 * xmax_ / 20), Y(0));
    c_.LineTo(X(i * 2 * xmax_ / 20), Y(1));
  }
  for (int i = 1; i < n; ++i) {
    c_.MoveTo(X(0), Y(double(i) / n));
    c_.LineTo(X(2 * xmax_), Y(double(i) / n));
  }
}

// x must hold N + 1 abscissae, x[0] .. x[N], and both halves use the same x.
void PrintPage::Halves(int N, const double* x, const std::function<double(int)>& leftY,
                       const std::function<double(int)>& rightY, bool legend) {
  c_.Pen.Style = PenStyle::Solid;
  c_.Pen.Width = 2;
  c_.Pen.Color = clr::Red;
  c_.MoveTo(X(xmax_ - x[0]), Y(leftY(0)));
  for (int i = 1; i <= N; ++i) c_.LineTo(X(xmax_ - x[i]), Y(leftY(i)));
  if (legend) {
    c_.Font = TFont::Make("MS Sans Serif", -13, false, clr::Red);
    c_.TextOut(X(0.1 * 2 * xmax_), Y(0.1), "Exact solution");
    c_.Font = TFont::Make("MS Sans Serif", -13, false, clr::Green);
    c_.TextOut(X(0.7 * 2 * xmax_), Y(0.1), "Approximate solution");
    c_.Font = base_;
    c_.Pen.Color = clr::Green;
  }
  // Without the legend the pen is still red for this half.
  c_.MoveTo(X(xmax_ + x[0]), Y(rightY(0)));
  for (int i = 1; i <= N; ++i) c_.LineTo(X(xmax_ + x[i]), Y(rightY(i)));
  c_.Pen.Width = 1;
  c_.Pen.Color = clr::Black;
  c_.Brush.Color = clr::White;
}

void PrintPage::Put(const TFont& f, const std::string& text, double fx, double fy, double dx, double dy) {
  c_.Font = f;
  c_.TextOut(X(fx, dx), Y(fy, dy), text);
}

double PrintPage::TextWidth(const TFont& f, const std::string& text) {
  c_.Font = f;
  return c_.TextWidth(text);
}

void PrintPage::BeginTitle() { titleX_ = m_; }

void PrintPage::TitlePiece(const TFont& f, const std::string& text, double dy, double advance) {
  c_.Font = f;
  // The line sits three character heights below the box bottom m + sy. BeginTitle must come first
  // to put titleX_ at the margin.
  c_.TextOut(TruncPixel(titleX_), TruncPixel(m_ + sy_ + 3 * ch + dy), text);
  titleX_ += advance * c_.TextWidth(text);
}

}  // namespace stress_windows
