#include "strip_outputs.h"

#include <cmath>
#include <stdexcept>

#include "c_format.h"
#include "pictex_writer.h"

namespace tavrel {

namespace {

// What differs between the five stress windows' outputs.
struct WindowTexts {
  const char* plotArea;       // limits of \setplotarea
  const char* ticks[3];       // value ticks at picture y 0, 125, 250
  double positionTickY;       // y of the x/a tick labels
  const char* valueAxis;      // value axis label
  double valueAxisX;          // its x
  const char* stressWords;    // in captions and table titles
  double leftSign;            // +1, or -1 where the left half shows the negated values
  const char* tableHeaderApprox;
  const char* tableHeader;
};

const WindowTexts& Texts(Component c) {
  static const WindowTexts table[] = {
      // Component::S
      {"x from -150 to 500, y from  -30 to 260", {"$1.0$", "$0$", "$-1.0$"}, -11.0, "$\\sigma/q$", -25.0,
       "Isotropic", 1.0, "     x/a           S/q        Approximation", "     x/a           S/q"},
      // Component::Sxx
      {"x from -150 to 500, y from  -30 to 275", {"$1$", "$0$", "$-1$"}, -10.0, "$\\sigma_{xx}/q$", -35.0,
       "Horizontal Normal", 1.0, "     x/a           Sxx/q      Approximation", "     x/a           Sxx/q"},
      // Component::Sxz: the shear stress is odd in x
      {"x from -150 to 500, y from  -30 to 275", {"$1$", "$0$", "$-1$"}, -10.0, "$\\sigma_{xz}/q$", -35.0,
       "Shear", -1.0, "     x/a           Sxz/q      Approximation", "     x/a           Sxz/q"},
      // Component::Szz
      {"x from -150 to 500, y from  -30 to 275", {"$1$", "$0$", "$-1$"}, -10.0, "$\\sigma_{zz}/q$", -35.0,
       "Vertical Normal", 1.0, "     x/a           Szz/q      Approximation", "     x/a           Szz/q"},
      // Component::T
      {"x from -150 to 500, y from  -30 to 260", {"$1.0$", "$0$", "$-1.0$"}, -11.0, "$\\tau/q$", -25.0,
       "Deviatoric", 1.0, "     x/a           T/q         Approximation", "     x/a           T/q"},
  };
  const auto i = static_cast<std::size_t>(c);
  if (i >= std::size(table)) throw std::invalid_argument("unknown stress component");
  return table[i];
}

void Require(std::span<const double> values, int n, const char* name) {
  if (values.size() < static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument(std::string(name) + " holds fewer than npoints + 1 values");
}

void RequireCount(int n) {
  if (n < 1) throw std::invalid_argument("npoints must be at least 1");
}

// A whole number written in decimal, truncated toward zero.
std::string Truncated(double v) {
  const double t = std::trunc(v);
  if (std::abs(t) < 1e15) return soil::CFormat("%lld", static_cast<long long>(t));
  return soil::CFormat("%.0f", t);
}

// Picture y of a stress v (in units of q): +1 on the bottom edge, -1 on the top.
double PictureY(double v) { return -v * 250 * 0.5 + 250 * 0.5; }

void Curve(soil::PictexWriter& w, std::span<const double> v, int n, double side, double sign) {
  w.BeginCurve();
  for (int j = 0; j <= n; ++j)
    w.CurvePoint(500.0 / 2 + side * (j * 500.0 / (2.0 * n)), PictureY(sign * v[j]));
  w.EndCurve();
}

}  // namespace

std::string StripPictex(const StripOutputData& d, std::string_view chosenPath) {
  const WindowTexts& t = Texts(d.component);
  const int n = d.npoints;
  RequireCount(n);
  Require(d.exactValues, n, "exactValues");
  if (d.showApprox) Require(d.approxValues, n, "approxValues");

  soil::PictexWriter w(d.colorTeX);
  // Frame and grid.
  w.Head();
  w.Units("0.5pt");
  w.PlotArea(t.plotArea);
  w.FrameRules(0, 0, 500, 250);
  w.Dots();
  w.PlotSymbol("blue");
  for (int i = 1; i <= 19; ++i) w.Plot(25.0 * i, 0, 25.0 * i, 250);
  for (int i = 1; i <= 9; ++i) w.Plot(0, 25.0 * i, 500, 25.0 * i);

  // Curves: the exact values mirrored to the left, the approximation or the
  // exact values again on the right.
  w.Solid();
  w.PlotSymbol("red");
  Curve(w, d.exactValues, n, -1.0, t.leftSign);
  if (d.showApprox) {
    if (w.Color())
      w.PlotSymbol("green");
    else
      w.Dashes();
  }
  Curve(w, d.showApprox ? d.approxValues : d.exactValues, n, +1.0, 1.0);
  w.Solid();

  // Labels.
  w.PlotSymbol("black");
  w.Line("  \\begin{small}");
  w.Put(t.ticks[0], "r", -8.0, 0.0);
  w.Put(t.ticks[1], "r", -8.0, 125.0);
  w.Put(t.ticks[2], "r", -8.0, 250.0);
  w.Put(Truncated(-d.xmax), "c", -5.0, t.positionTickY);
  w.Put("$0$", "c", 245.0, t.positionTickY);
  w.Put(Truncated(d.xmax), "c", 495.0, t.positionTickY);
  w.Put("$x/a$", "c", 245.0, -30.0);
  w.Put(t.valueAxis, "r", t.valueAxisX, 125.0);
  if (d.showApprox) {
    w.PutColored("red", "Exact solution", "l", 25.0, 210.0);
    w.PutColored("green", "Approximate solution", "l", 290.0, 210.0);
  }
  w.Line("  \\end{small}");
  w.PlotSymbol("black");
  w.EndPicture();
  w.Caption(soil::CFormat("Strip Load - %s Stress, $\\nu=%g,~z/a=%g,~c_{s}t/a=%g$.", t.stressWords,
                          d.nu, d.za, d.tmax));
  w.LabelFromPath(chosenPath);
  w.EndFigure();
  return w.Take();
}

std::string StripTable(const StripOutputData& d, bool approxColumn) {
  const WindowTexts& t = Texts(d.component);
  const int n = d.npoints;
  RequireCount(n);
  Require(d.xValues, n, "xValues");
  Require(d.exactValues, n, "exactValues");
  if (approxColumn) Require(d.finalApprox, n, "finalApprox");

  std::string out = soil::CFormat("Strip Load on Elastic Half Plane, %s Stress\n\n", t.stressWords);
  out += soil::CFormat("Poisson's ratio : nu = %g\n", d.nu);
  out += soil::CFormat("z-coordinate   : z/a = %g\n", d.za);
  out += soil::CFormat("time        : cs*t/a = %g\n\n", d.tmax);
  out += approxColumn ? t.tableHeaderApprox : t.tableHeader;
  out += "\n\n";
  for (int i = 0; i <= n; ++i) {
    out += approxColumn ? soil::CFormat(" %12.6f  %12.6f  %12.6f \n", d.xValues[i], d.exactValues[i],
                                        d.finalApprox[i])
                        : soil::CFormat(" %12.6f  %12.6f \n", d.xValues[i], d.exactValues[i]);
  }
  return out;
}

}  // namespace tavrel
