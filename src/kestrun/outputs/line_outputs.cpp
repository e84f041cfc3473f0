#include "line_outputs.h"

#include <algorithm>
#include <stdexcept>

#include "c_format.h"
#include "pictex_writer.h"

namespace kestrun {

namespace {

// What differs between the five stress windows' outputs.
struct WindowTexts {
  const char* plotArea;     // limits of \setplotarea
  const char* ticks[3];     // value ticks at picture y 0, 125, 250
  double leftScale;         // picture y = 125 + scale * v on the left half
  double rightScale;        // and on the right half
  double positionAxisY;     // y of "$x/z$"
  const char* valueAxis;    // value axis label
  bool captionAtTmax;       // caption time tmax instead of the last frame
  double tableFactor;       // stored value times this is the tabulated one
  const char* stressWords;  // in captions and table titles
  const char* tableHeader;
};

const WindowTexts& Texts(LineWindow window) {
  static const WindowTexts table[] = {
      // LineWindow::Szz
      {"x from -150 to 500, y from -30 to 260", {"$1$", "$0$", "$-1$"}, -125.0, -125.0, -30.0,
       "$\\sigma_{zz} \\pi z/2F$", false, 1.0, "Vertical Normal",
       "     x/z         Szz*pi*z/2*F  Approximation"},
      // LineWindow::Sxx
      {"x from -150 to 500, y from -30 to 260", {"$1$", "$0$", "$-1$"}, -125.0, -125.0, -30.0,
       "$\\sigma_{xx} \\pi z/2F$", false, 1.0, "Horizontal Normal",
       "     x/z         Sxx*pi*z/2*F  Approximation"},
      // LineWindow::Sxz: the shear stress is odd in x, the left half shows it negated
      {"x from -150 to 500, y from -30 to 260", {"$1$", "$0$", "$-1$"}, 125.0, -125.0, -30.0,
       "$\\sigma_{xz} \\pi z/2F$", false, 1.0, "Shear", "     x/z         Sxz*pi*z/2*F  Approximation"},
      // LineWindow::S
      {"x from -150 to 500, y from  -30 to 260", {"$1$", "$0$", "$-1$"}, -125.0, -125.0, -30.0,
       "$\\sigma \\pi z/F$", true, 1.0, "Isotropic", "     x/z           S*pi*z/F    Approximation"},
      // LineWindow::T: stored as tau*pi*z/(2F), shown as tau*pi*z/F, upwards
      {"x from -150 to 500, y from  -30 to 260", {"$-1$", "$0$", "$1$"}, 250.0, 250.0, -25.0,
       "$\\tau \\pi z/F$", false, 2.0, "Deviatoric", "     x/z           T*pi*z/F    Approximation"},
  };
  const auto i = static_cast<std::size_t>(window);
  if (i >= std::size(table)) throw std::invalid_argument("unknown stress window");
  return table[i];
}

void Require(std::span<const double> values, int n, const char* name) {
  if (n < 1) throw std::invalid_argument("npoints must be at least 1");
  if (values.size() < static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument(std::string(name) + " holds fewer than npoints + 1 values");
}

void Curve(soil::PictexWriter& w, std::span<const double> v, int n, double side, double scale) {
  w.BeginCurve();
  for (int j = 0; j <= n; ++j) {
    const double clipped = std::clamp(v[j], -1.25, 1.25);
    w.CurvePoint(500.0 / 2 + side * (j * 500.0 / (2.0 * n)), 125.0 + scale * clipped);
  }
  w.EndCurve();
}

}  // namespace

std::string LinePictex(const LineOutputData& d, std::string_view chosenPath) {
  const WindowTexts& t = Texts(d.window);
  const int n = d.npoints;
  Require(d.exactValues, n, "exactValues");
  if (d.showApprox) Require(d.approxValues, n, "approxValues");

  soil::PictexWriter w(d.colorTeX);
  // Frame and grid.
  w.Head();
  w.Units("0.5pt");
  w.PlotArea(t.plotArea);
  w.PlotSymbol("black");
  w.FrameRules(0, 0, 500, 250);
  w.Dots();
  w.PlotSymbol("blue");
  for (int i = 1; i <= 19; ++i) w.Plot(25.0 * i, 0, 25.0 * i, 250);
  for (int i = 1; i <= 9; ++i) w.Plot(0, 25.0 * i, 500, 25.0 * i);

  // Curves.
  w.Solid();
  w.PlotSymbol("red");
  Curve(w, d.exactValues, n, -1.0, t.leftScale);
  if (d.showApprox) {
    if (w.Color())
      w.PlotSymbol("green");
    else
      w.Dashes();
  }
  Curve(w, d.showApprox ? d.approxValues : d.exactValues, n, +1.0, t.rightScale);
  w.Solid();

  // Labels.
  w.PlotSymbol("black");
  w.Line("  \\begin{small}");
  w.Put(t.ticks[0], "r", -8.0, 0.0);
  w.Put(t.ticks[1], "r", -8.0, 125.0);
  w.Put(t.ticks[2], "r", -8.0, 250.0);
  w.Put(soil::CFormat("%g", -d.xmax), "c", -5.0, -10.0);
  w.Put("$0$", "c", 245.0, -10.0);
  w.Put(soil::CFormat("%g", d.xmax), "c", 495.0, -10.0);
  w.Put("$x/z$", "c", 245.0, t.positionAxisY);
  w.Put(t.valueAxis, "r", -35.0, 125.0);
  if (d.showApprox) {
    w.PutColored("red", "Exact solution", "l", 25.0, 210.0);
    w.PutColored("green", "Approximate solution", "l", 290.0, 210.0);
  }
  w.Line("  \\end{small}");
  w.PlotSymbol("black");
  w.EndPicture();
  w.Caption(soil::CFormat("Line Load - %s Stress, $\\nu=%g,~c_{s}t/z=%g$.", t.stressWords, d.nu,
                          t.captionAtTmax ? d.tmax : d.tau - d.dtau));
  w.LabelFromPath(chosenPath);
  w.EndFigure();
  return w.Take();
}

std::string LineTable(const LineOutputData& d) {
  const WindowTexts& t = Texts(d.window);
  const int n = d.npoints;
  Require(d.xValues, n, "xValues");
  Require(d.exactValues, n, "exactValues");
  Require(d.approxValues, n, "approxValues");

  std::string out = soil::CFormat("Line Load on Elastic Half Plane, %s Stress\n\n", t.stressWords);
  out += soil::CFormat("Poisson's ratio : nu = %12.3f\n", d.nu);
  out += soil::CFormat("time        : cs*t/z = %12.3f\n\n", d.tau - d.dtau);
  out += t.tableHeader;
  out += "\n\n";
  for (int i = 0; i <= n; ++i)
    out += soil::CFormat(" %12.6f  %12.6f  %12.6f \n", d.xValues[i], t.tableFactor * d.exactValues[i],
                         t.tableFactor * d.approxValues[i]);
  return out;
}

}  // namespace kestrun
