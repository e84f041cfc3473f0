/*
 * Builds the PiCTeX text of the cavity figure on a 400 x 200 box. Frame, Curves and Labels write
 * into one PictexWriter in that order; Labels closes the picture and the figure, so it must come
 * last, and Take returns the text. Series values are scaled by 200 and held finite before they are
 * written.
 */
#include "cavity_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "c_format.h"
#include "pictex_writer.h"

namespace ombrasel {

namespace {

// A coordinate is held within [low, high] (not a number gives low), so
// that TeX never reads "nan" or "inf"; the bounds lie far outside the box.
double Finite(double v, double low, double high) {
  // NaN goes to low, and infinities clamp to low or high.
  if (std::isnan(v)) return low;
  return std::clamp(v, low, high);
}

void Frame(soil::PictexWriter& w) {
  w.Head("[htb]");
  w.Units("0.5pt");
  // The area extends to -200 and -25 to make room for the labels outside the box.
  w.PlotArea("x from -200 to 400, y from -25 to 200");
  w.PlotSymbol("black");
  w.Plot(0, 0, 400, 0);
  w.Plot(0, 200, 400, 200);
  w.Plot(0, 0, 0, 200);
  w.Plot(400, 0, 400, 200);
  w.PlotSymbol("blue");
  w.Dots();
  for (int i = 1; i <= 19; ++i) w.Plot(i * 400.0 / 20, 0, i * 400.0 / 20, 200);
  for (int i = 1; i <= 9; ++i) w.Plot(0, i * 200.0 / 10, 400, i * 200.0 / 10);
  w.Solid();
  w.PlotSymbol("black");
}

void Circle(soil::PictexWriter& w, double x, double y) {
  w.Line(soil::CFormat("  \\put {\\circle{1}} [l] at %6.1f %6.1f ", x, y));
}

void Curves(soil::PictexWriter& w, const CavityParams& p) {
  w.PlotSymbol("green");
  const double m = ModulusRatio(p.nu), R = p.ra;
  for (int i = 0; i <= 250; ++i) {
    // 251 sample times, with 400/250 units per step.
    const double t = i * double(p.tmax) / 250, x = i * 400.0 / 250, y = 200.0 * SmallTime(t, R, m);
    if (y < 80.0 && x < 200.0) Circle(w, x, y);  // y is in [0, 80)
  }
  // 26 circles from x = 200 to 400 at the static height 200/R.
  for (int j = 0; j <= 25; ++j) Circle(w, 200.0 + j * 400.0 / 50, 200.0 / R);
  w.PlotSymbol("red");
  w.Solid();
  const std::vector<double> u = CavitySeries(p).Curve(p.tmax, 200);
  w.BeginCurve("\n       ");
  // 201 points, each finite for TeX.
  for (int k = 0; k <= 200; ++k) w.CurvePoint(k * 400.0 / 200, Finite(200.0 * u[k], -1e6, 1e6));
  w.EndCurve();
  w.PlotSymbol("black");
}

void Labels(soil::PictexWriter& w, const CavityParams& p, std::string_view path) {
  w.PlotSymbol("black");
  w.Line("  \\begin{footnotesize}");
  w.Put("$0$", "r", -8.0, 0.0);
  w.Put("$1$", "r", -8.0, 200.0);
  w.Put("$0$", "c", -5.0, -10.0);
  w.Put(MiddleTimeTick(p.tmax), "c", 193.0, -10.0);
  w.Put(soil::CFormat("%6d", p.tmax), "c", 393.0, -10.0);
  w.Put("$ct/a$", "c", 200.0, -25.0);
  w.Put("$2\\mu u/p_{0}a$", "r", -10.0, 100.0);
  w.Line("  \\end{footnotesize}");
  w.EndPicture();
  w.Caption(soil::CFormat("Radial displacement, $N = %d$, $cT/a = %d$, $r/a = %g$, $\\nu = %g.$", p.termCount,
                          p.blockLength, p.ra, p.nu));
  w.LabelFromPath(path);
  w.EndFigure();
}

}  // namespace

std::string MiddleTimeTick(int tmax) {
  // For example, tmax = 20 gives "    10" and tmax = 21 gives "  10.5".
  return tmax % 2 == 0 ? soil::CFormat("%6d", tmax / 2) : soil::CFormat("%6.1f", tmax / 2.0);
}

std::string CavityPicture(const CavityParams& p, bool color, std::string_view path) {
  soil::PictexWriter w(color);
  Frame(w);
  Curves(w, p);
  Labels(w, p, path);
  return w.Take();
}

}  // namespace ombrasel
