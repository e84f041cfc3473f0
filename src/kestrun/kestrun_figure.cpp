/*
 * Draws one line-load stress window's figure from a LineOutputData, on screen and on a printed
 * page. Both paths first check through Require that every drawn array holds npoints + 1 values,
 * then take the component's FigureLayout. The left half is the exact values mirrored; the right
 * half is the approximation when it is shown, otherwise the exact values again. Each value is held
 * within a bound before scaling, so a very large stress near a wave front stays inside the figure.
 * The screen path also returns the largest gap between the two solutions at the final frame.
 */
#include "kestrun_figure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "c_format.h"
#include "draw.h"
#include "line_windows.h"
#include "plot_area.h"
#include "print_page.h"

using namespace classlib;
using kestrun::F1;
using kestrun::F2;
using kestrun::F4;
using kestrun::F5;
using kestrun::FigureLayout;
using kestrun::FontHolder;
using kestrun::kFollow;
using kestrun::LineOutputData;
using kestrun::TitlePiece;

namespace kestrun_gui {

namespace {

const FigureLayout& LayoutOf(kestrun::Component c) { return kestrun::TraitsOf(c).figure; }

// v above the bound becomes the bound, v not at least -bound (a value that
// is not a number included) becomes -bound.
double Hold(double v, double bound) {
  if (v > bound) return bound;
  // The test is written as !(v >= -bound) so that a NaN fails it and becomes -bound; with bound
  // 1.25, v = 3 gives 1.25 and v = NaN gives -1.25.
  if (!(v >= -bound)) return -bound;
  return v;
}

// Any holder other than F1, F2 and F4, F5 included, gets the italic Symbol font.
TFont ScreenFont(FontHolder h, const FigureLayout& s) {
  switch (h) {
    case F1:
      return TFont::Make("Times New Roman", s.smallHeight);
    case F2:
      return TFont::Make("Times New Roman", s.smallHeight, true);
    case F4:
      return TFont::Make("Times New Roman", -13, true);
    default:
      return TFont::Make("Symbol", -12, true);
  }
}

std::string G(double v) { return soil::CFormat("%g", v); }

// The figures read indices 0 .. npoints of every array they draw.
void Require(const LineOutputData& d, bool xValues) {
  // Clamping npoints at 0 keeps a negative count from wrapping when it is converted to size_t;
  // npoints = 1000 requires 1001 values in each checked array.
  const auto n = static_cast<std::size_t>(std::max(d.npoints, 0)) + 1;
  if (d.npoints < 1 || d.exactValues.size() < n || (d.showApprox && d.approxValues.size() < n) ||
      (xValues && d.xValues.size() < n))
    throw std::invalid_argument("figure: the arrays hold fewer than npoints + 1 values");
}

}  // namespace

std::optional<double> DrawScreenFigure(TCanvas& c, int w, int h, const LineOutputData& d) {
  Require(d, false);
  const FigureLayout& s = LayoutOf(d.component);
  const int N = d.npoints;
  const suite::PlotArea area(w, h, 500, 250);
  const int yc = int(0.5 * h);
  const double sx = area.sx, sy = area.sy;
  auto px = [&](double X) { return area.px(X); };
  auto py = [&](double Y) { return area.py(Y); };
  auto text = [&](double x, double y, const std::string& t) { c.TextOut(TruncPixel(x), TruncPixel(y), t); };
  const TFont font1 = ScreenFont(F1, s), font4 = ScreenFont(F4, s), font5 = ScreenFont(F5, s);
  suite::DrawPlotFrame(c, area);

  // Title left of the box, on the centre line.
  c.Font = font5;
  const int th = c.TextHeight(s.title[0].text);
  double X = s.title[0].x;
  // A piece whose x is kFollow starts where the previous piece ended; the advance converts the
  // pixel width back to figure units through sx.
  for (int k = 0; k < s.titlePieces; ++k) {
    const TitlePiece& p = s.title[k];
    if (p.x != kFollow) X = p.x;
    c.Font = ScreenFont(p.font, s);
    text(px(X), py(125) - p.rise * th, p.text);
    X = X + p.advance * c.TextWidth(p.text) / sx;
  }
  c.Font = font4;
  text(px(250) - 0.5 * c.TextWidth("x/z"), sy * 294, "x/z");

  c.Font = font1;
  const double tickY[3] = {0, 125, 250};
  for (int k = 0; k < 3; ++k)
    text(px(-2) - c.TextWidth(s.valueTicks[k]), py(tickY[k]) - 0.5 * c.TextHeight(s.valueTicks[k]), s.valueTicks[k]);
  const std::string positions[3] = {G(-d.xmax), "0", G(d.xmax)};
  for (int k = 0; k < 3; ++k) text(px(250.0 * k) - 0.5 * c.TextWidth(positions[k]), sy * 284, positions[k]);

  // The curve: the left half mirrored, the right half as stored; a positive
  // stress lies below the centre line (the deviatoric stress above it).
  auto half = [&](double side, std::span<const double> values, double sign) {
    // Each half starts at the centre X = 250 with values[0] and steps outward, reaching 250 ± 250
    // at j = N; with N = 1000, j = 500 lies at X = 375 on the right and X = 125 on the left.
    double Xp = 250, Yp = s.screenScale * Hold(sign * values[0], 1.25);
    for (int j = 1; j <= N; ++j) {
      const double Xj = 250 + side * 500.0 * j / (2.0 * N);
      const double Yj = s.screenScale * Hold(sign * values[j], 1.25);
      DrawLine(c, px(Xp), yc - sy * Yp, px(Xj), yc - sy * Yj);
      Xp = Xj;
      Yp = Yj;
    }
  };
  c.Pen.Color = clr::Red;
  half(-1.0, d.exactValues, s.leftSign);
  if (d.showApprox) {
    c.Font = TFont::Make("MS Sans Serif", -13, false, clr::Red);
    text(px(40), sy * 60, "Exact solution");
    c.Font = TFont::Make("MS Sans Serif", -13, false, clr::Green);
    text(px(366), sy * 60, "Approximate solution");
    c.Font = font1;
    c.Pen.Color = clr::Green;
  }
  // The right half is green approximate values when showApprox is set, otherwise a red mirror of
  // the left half.
  half(1.0, d.showApprox ? d.approxValues : d.exactValues, 1.0);
  c.Pen.Color = clr::Black;
  c.Brush.Color = clr::Black;

  // A gap is reported only when the approximation is shown and tau exceeds tmax by more than minus
  // half a step, which is the final frame; otherwise the result is nullopt.
  if (!(d.showApprox && d.tmax - 0.5 * d.dtau < d.tau)) return std::nullopt;
  double m = 0;
  // All N + 1 points are compared; Require has already checked that approxValues holds them when
  // showApprox is set.
  for (int j = 0; j <= N; ++j) {
    const double e = std::fabs(d.exactValues[j] - d.approxValues[j]);
    if (e > m) m = e;
  }
  // In the unit of the figure and the table.
  return kestrun::TraitsOf(d.component).tableFactor * m;
}

void DrawPrintedFigure(TCanvas& c, int pageWidth, const LineOutputData& d) {
  Require(d, true);
  const FigureLayout& s = LayoutOf(d.component);
  const TFont base = TFont::Make("Times New Roman", -13);
  const TFont italic = TFont::Make("Times New Roman", -13, true);
  const TFont greek = TFont::Make("Symbol", -12, true);
  const TFont numbers = TFont::Make("Symbol", -12);
  const TFont sub = TFont::Make("Times New Roman", s.printSubscriptHeight, true);

  stress_windows::PrintPage page(c, pageWidth, d.xmax, base);
  const double xmax = d.xmax, cw = page.cw, ch = page.ch;
  page.FrameAndGrid(s.printGrid);

  // The first point of each half is not held within the clip range.
  auto value = [&](double v) { return 0.5 + s.printScale * Hold(v, s.printClip); };
  // The first point is held within kPrintFirstPointBound rather than within the layout's
  // printClip.
  auto first = [&](double v) { return 0.5 + s.printScale * Hold(v, kPrintFirstPointBound); };
  const std::span<const double> right = d.showApprox ? d.approxValues : d.exactValues;
  auto leftY = [&](int i) {
    // Points after the first are held, given the left sign, and then held again inside value().
    return i == 0 ? first(d.exactValues[0]) : value(s.leftSign * Hold(d.exactValues[i], s.printClip));
  };
  auto rightY = [&](int i) {
    // When the layout sets rightStartsExact, the right half begins from the exact centre value
    // even if the approximation is drawn.
    return i == 0 ? first(s.rightStartsExact ? d.exactValues[0] : right[0]) : value(right[i]);
  };
  page.Halves(d.npoints, d.xValues.data(), leftY, rightY, d.showApprox);

  auto put = [&](const TFont& f, const std::string& t, double fx, double fy, double dx, double dy) {
    page.Put(f, t, fx, fy, dx, dy);
  };
  put(base, "0", xmax, 1, -0.5 * cw, 0);
  put(base, G(xmax), 2 * xmax, 1, -cw, 0);
  put(base, G(-xmax), 0, 1, -cw, 0);
  put(base, s.topTick, 0, 0, s.topDx * cw, -0.5 * ch);
  put(base, "0", 0, 0.5, s.zeroDx * cw, -0.5 * ch);
  put(base, s.bottomTick, 0, 1, s.bottomDx * cw, -0.5 * ch);
  put(italic, "x/z", xmax, 1, -1.5 * cw, ch);
  if (s.subscript) {
    c.Font = greek;
    // The glyph widths are measured in their own fonts so that the subscript and the following
    // pieces can be placed one after another, starting twelve character widths left of the box.
    const double ws = c.TextWidth("s"), wp = c.TextWidth("p");
    c.Font = sub;
    const double wsub = c.TextWidth(s.subscript);
    const double at = -12 * cw;
    put(greek, "s", 0, 0.5, at, -0.6 * ch);
    put(sub, s.subscript, 0, 0.5, at + 1.1 * ws, -0.3 * ch);
    put(greek, "p", 0, 0.5, at + 1.1 * ws + 1.05 * 1.05 * wsub, -0.6 * ch);
    put(italic, "z/2F", 0, 0.5, at + 1.1 * ws + 1.05 * 1.05 * wsub + 1.05 * wp, -0.6 * ch);
  } else {
    // Layouts without a subscript are labelled with their Greek pair over the z/F scale.
    put(greek, s.greekPair, 0, 0.5, -9 * cw, -0.6 * ch);
    put(italic, "z/F", 0, 0.5, -6.5 * cw, -0.6 * ch);
  }

  // The title line three character heights below the box, piece by piece.
  page.BeginTitle();
  auto piece = [&](const TFont& f, const std::string& t, double dy, double advance) {
    page.TitlePiece(f, t, dy, advance);
  };
  // For example, with tau = 2.05 and dtau = 0.05 the title reads 2.
  const double shownTime = d.tau - d.dtau;  // the frame's time
  const std::string words = kestrun::TraitsOf(d.component).stressWords;
  piece(base, "Line Load on Elastic Half Plane - " + words + " Stress, ", 0, 1.0);
  piece(greek, " n ", 0, 1.0);
  piece(numbers, soil::CFormat("= %g, ", d.nu), 0, 1.0);
  piece(italic, " c", 0, s.cAdvance);
  piece(sub, "s", 0.25 * ch, 1.1 * 1.1);
  piece(italic, "t/z ", 0, 1.0);
  piece(numbers, soil::CFormat("= %g.", shownTime), 0, 1.0);
  c.Font = base;
}

}  // namespace kestrun_gui
