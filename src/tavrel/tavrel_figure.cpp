/*
 * Draws one strip-load stress curve from a StripOutputData in two ways: on the window's image,
 * through a 500 x 400 unit PlotArea, and on a printed page, through PrintPage. Each function first
 * calls Require, so every array it reads holds npoints + 1 values, and then takes the component's
 * WindowTraits, which give the axis letter and subscript, the sign of the left half, whether
 * screen values are clamped, and the page layout. The left half draws the exact values times
 * leftSign. The right half draws the approximation when showApprox is set, and the exact values
 * otherwise. Only the screen function returns a value: the largest error, once the curve at tmax
 * is drawn.
 */
#include "tavrel_figure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "c_format.h"
#include "draw.h"
#include "plot_area.h"
#include "print_page.h"
#include "strip_windows.h"

using namespace classlib;
using tavrel::StripOutputData;

namespace tavrel_gui {

namespace {

// The fonts of the screen figure.
const TFont kFont1 = TFont::Make("Times New Roman", -13);
const TFont kFont4 = TFont::Make("Times New Roman", -13, true);
const TFont kFont5 = TFont::Make("Symbol", -13, true);
const TFont kFontRed = TFont::Make("MS Sans Serif", -13, false, clr::Red);
const TFont kFontGreen = TFont::Make("MS Sans Serif", -13, false, clr::Green);

// The figures read indices 0 .. npoints of every array they draw.
void Require(const StripOutputData& d, bool xValues) {
  // Negative npoints is clamped to 0 before the cast, so it yields n = 1 instead of a wrapped
  // size_t; the npoints < 1 test rejects it anyway. For npoints = 1000 each array must hold 1001
  // values.
  const auto n = static_cast<std::size_t>(std::max(d.npoints, 0)) + 1;
  // The approximate values are checked only when they will be drawn. The x values are checked only
  // on request: the screen figure spaces its points evenly and reads no x array.
  if (d.npoints < 1 || d.exactValues.size() < n || (d.showApprox && d.approxValues.size() < n) ||
      (xValues && d.xValues.size() < n))
    throw std::invalid_argument("figure: the arrays hold fewer than npoints + 1 values");
}

}  // namespace

// Horizontally, units 0 .. 500 span -xmax .. xmax, with x = 0 at unit 250. A value v is drawn 200
// * sy * v from the mid-height line ym, so ±1 lands 200 units from the middle, on the rows of the
// "1.0" and "-1.0" ticks.
std::optional<double> DrawScreenFigure(TCanvas& c, int W, int H, const StripOutputData& d, double time) {
  Require(d, false);
  const tavrel::WindowTraits& t = tavrel::TraitsOf(d.component);
  const suite::PlotArea area(W, H, 500, 400);
  const int x0 = area.x0, y0 = area.y0;
  const double sx = area.sx, sy = area.sy;
  const int ym = int(0.5 * H);
  auto px = [&](double X) { return area.px(X); };
  auto text = [&](double x, double y, const std::string& s) { c.TextOut(TruncPixel(x), TruncPixel(y), s); };
  suite::DrawPlotFrame(c, area);

  // Axis title: sigma or tau, its subscript, "/q".
  c.Font = kFont5;
  const int twg = c.TextWidth(t.letter), thg = c.TextHeight(t.letter);
  // The letter sits 200 units above y0, raised by 0.6 of its height. The subscript is set 0.3 of a
  // letter height lower, in the traits' subscript font.
  const double titleTop = y0 - 200 * sy - 0.6 * thg;
  text(px(-45), titleTop, t.letter);
  // Without a subscript, "/q" starts slashAdvance letter widths after unit -45. With one, it
  // starts after the letter's and the subscript's widths, added to the unit position as measured.
  double slashAt = -45 + t.slashAdvance * twg;
  if (*t.subscript) {
    c.Font = TFont::Make("Times New Roman", t.subscriptHeight, true);
    const int tws = c.TextWidth(t.subscript);
    text(px(-45 + twg), y0 - 200 * sy - 0.3 * thg, t.subscript);
    slashAt = -45 + twg + tws;
  }
  c.Font = kFont4;
  text(px(slashAt), titleTop, "/q");
  text(x0 + 250 * sx - 0.5 * c.TextWidth("x/a"), y0 + 20 * sy, "x/a");
  c.Font = kFont1;
  const std::pair<const char*, double> ticks[] = {{"1.0", 0}, {"0", 200}, {"-1.0", 400}};
  for (const auto& [s, Y] : ticks) text(x0 - 2 * sx - c.TextWidth(s), y0 - sy * Y - 0.5 * c.TextHeight(s), s);
  const double tickTop = y0 + 2 * sy + 0.25 * c.TextHeight("0");
  // The end ticks show xmax truncated to an integer; the window's xmax field parses whole numbers.
  const std::string lo = std::to_string(int(-d.xmax)), hi = std::to_string(int(d.xmax));
  text(x0 - 0.5 * c.TextWidth(lo), tickTop, lo);
  text(x0 + 250 * sx - 0.2 * c.TextWidth("0"), tickTop, "0");
  text(x0 + 500 * sx - 0.5 * c.TextWidth(hi), tickTop, hi);

  const int N = d.npoints;
  // Clamping applies only to traits whose held flag is set, which keeps the curve within ±1.25 of
  // the middle line.
  auto value = [&](double v) { return t.held ? std::clamp(v, -1.25, 1.25) : v; };
  // Point i of a half lies at unit 250 + side * 250 * i / N. Side -1 runs from the middle to the
  // left edge, and +1 runs to the right edge. For N = 1000, i = 500 and side -1, the point is at
  // unit 125, halfway out. sign multiplies each value before clamping.
  auto curve = [&](double side, std::span<const double> values, double sign) {
    double xPrev = 0, yPrev = 0;
    for (int i = 0; i <= N; ++i) {
      const double x = px(250 + side * 250.0 * i / N), y = ym + 200 * sy * value(sign * values[i]);
      if (i > 0) DrawLine(c, xPrev, yPrev, x, y);
      xPrev = x;
      yPrev = y;
    }
  };
  // The pen stays red for the right half unless the approximation is shown, so an exact-only
  // figure is red on both sides.
  c.Pen.Color = clr::Red;
  curve(-1.0, d.exactValues, t.leftSign);
  if (d.showApprox) {
    c.Font = kFontRed;
    text(x0 + 40 * sx, 60 * sy, "Exact solution");
    c.Font = kFontGreen;
    text(x0 + 366 * sx, 60 * sy, "Approximate solution");
    c.Font = kFont1;
    c.Pen.Color = clr::Green;
  }
  curve(1.0, d.showApprox ? d.approxValues : d.exactValues, 1.0);
  c.Pen.Color = clr::Black;
  c.Brush.Color = clr::White;

  // An error is reported only when the approximation is drawn and the curve is at or past tmax.
  // With tmax = 5 and time = 5, the result is the largest |exact[i] - approx[i]| over i = 0 .. N;
  // any earlier curve gives nullopt.
  if (!(d.showApprox && time >= d.tmax)) return std::nullopt;
  double e = 0;
  for (int i = 0; i <= N; ++i) e = std::max(e, std::fabs(d.exactValues[i] - d.approxValues[i]));
  return e;
}

void DrawPrintedFigure(TCanvas& c, int pageWidth, const StripOutputData& d) {
  Require(d, true);
  const tavrel::WindowTraits& t = tavrel::TraitsOf(d.component);
  const tavrel::StripPageLayout& l = t.page;
  const TFont base = TFont::Make("Times New Roman", -12);
  const TFont italic = TFont::Make("Times New Roman", -13, true);
  const TFont symbol = TFont::Make("Symbol", -13, true);
  const TFont sub = TFont::Make("Times New Roman", l.subscriptHeight, true);

  stress_windows::PrintPage page(c, pageWidth, d.xmax, base);
  const double xmax = d.xmax, cw = page.cw, ch = page.ch;
  page.FrameAndGrid(l.grid);

  // The left half mirrors the exact values (the shear stress negated, from
  // the middle line); the right half shows the approximation or the exact
  // values again. The first point of the shear stress lies on the middle
  // line, the first point of the vertical stress's right half is exact.
  const std::span<const double> exact = d.exactValues;
  const std::span<const double> right = d.showApprox ? d.approxValues : exact;
  auto leftY = [&](int i) {
    // rightStartsExact is tested before firstOnMiddle, so the right half's first point uses
    // exact[0] even when the approximation is shown.
    if (i == 0 && l.firstOnMiddle) return 0.5;
    return 0.5 + t.leftSign * 0.5 * exact[i];
  };
  auto rightY = [&](int i) {
    if (i == 0 && l.rightStartsExact) return 0.5 + 0.5 * exact[0];
    if (i == 0 && l.firstOnMiddle) return 0.5;
    return 0.5 + 0.5 * right[i];
  };
  page.Halves(d.npoints, d.xValues.data(), leftY, rightY, d.showApprox);

  // On the page the x axis runs from 0 to 2 * xmax, with the strip centre at xmax. The ticks at 0,
  // xmax and 2 * xmax therefore read -xmax, 0 and xmax. The value ticks sit at y = 0, 0.5 and 1,
  // shifted left by the layout's offsets.
  page.Put(base, "0", xmax, 1, -0.5 * cw, 0);
  page.Put(base, std::to_string(int(xmax)), 2 * xmax, 1, -cw, 0);
  page.Put(base, std::to_string(int(-xmax)), 0, 1, -1.5 * cw, 0);
  page.Put(base, "-1", 0, 0, l.minusOneDx * cw, -0.5 * ch);
  page.Put(base, "0", 0, 0.5, l.zeroOneDx * cw, -0.5 * ch);
  page.Put(base, "1", 0, 1, l.zeroOneDx * cw, -0.5 * ch);
  page.Put(italic, "x/a", xmax, 1, -1.5 * cw, ch);
  if (!*t.subscript) {
    page.Put(italic, " /q", 0, 0.5, -7 * cw, -0.5 * ch);
    page.Put(symbol, t.letter, 0, 0.5, -8 * cw, -0.6 * ch);
  } else {
    const double ws = page.TextWidth(symbol, t.letter), wsub = page.TextWidth(sub, t.subscript);
    page.Put(symbol, t.letter, 0, 0.5, -10 * cw, -0.8 * ch);
    page.Put(sub, t.subscript, 0, 0.5, -10 * cw + ws, -0.3 * ch);
    // "/q" starts after the letter and 1.05 times the subscript's width, a little past the
    // subscript.
    page.Put(italic, "/q", 0, 0.5, -10 * cw + ws + 1.05 * wsub, -0.6 * ch);
  }

  page.BeginTitle();
  // The title is assembled piece by piece, each at its own vertical offset. In the Symbol font "n"
  // prints as the Greek nu. The time printed is d.time, the time of the curve.
  page.TitlePiece(base, std::string("Strip Load on Elastic Half Plane - ") + t.stressWords + " Stress; ", 0);
  page.TitlePiece(symbol, " n ", -0.125 * ch);
  page.TitlePiece(base, soil::CFormat("= %g, ", d.nu), 0);
  page.TitlePiece(italic, " z/a ", -0.125 * ch);
  page.TitlePiece(base, soil::CFormat("= %g, ", d.za), 0);
  page.TitlePiece(italic, " c", -0.125 * ch, 1.1);
  page.TitlePiece(sub, "s", 0.125 * ch, 1.1);
  page.TitlePiece(italic, "t/a ", -0.125 * ch);
  page.TitlePiece(base, soil::CFormat("= %g.", d.time), 0);
  // The canvas is left with the base font after the title's font changes.
  c.Font = base;
}

}  // namespace tavrel_gui
