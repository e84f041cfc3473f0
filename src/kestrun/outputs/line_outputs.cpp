#include "line_outputs.h"

#include <stdexcept>

#include "c_format.h"
#include "stress_picture.h"

namespace kestrun {

namespace {

// What differs between the five stress windows' outputs.
struct WindowTexts {
  soil::StressPictureLayout picture;
  bool captionAtTmax;       // caption time tmax instead of the last frame
  double tableFactor;       // stored value times this is the tabulated one
  const char* stressWords;  // in captions and table titles
  const char* tableHeader;
};

// Picture y = 125 - 125 v: a stored value of +1 on the bottom edge, -1 on the
// top; stored values are first held within -1.25 .. 1.25.
constexpr double kDown = -125.0;
constexpr double kUp = 125.0;
constexpr double kClip = 1.25;

const WindowTexts& Texts(LineWindow window) {
  static const WindowTexts table[] = {
      // LineWindow::Szz
      {{"x from -150 to 500, y from -30 to 260", true, {"$1$", "$0$", "$-1$"}, kDown, kDown, kClip, -10.0,
        "$x/z$", -30.0, "$\\sigma_{zz} \\pi z/2F$", -35.0},
       false, 1.0, "Vertical Normal", "     x/z         Szz*pi*z/2*F  Approximation"},
      // LineWindow::Sxx
      {{"x from -150 to 500, y from -30 to 260", true, {"$1$", "$0$", "$-1$"}, kDown, kDown, kClip, -10.0,
        "$x/z$", -30.0, "$\\sigma_{xx} \\pi z/2F$", -35.0},
       false, 1.0, "Horizontal Normal", "     x/z         Sxx*pi*z/2*F  Approximation"},
      // LineWindow::Sxz: the shear stress is odd in x, the left half shows it negated
      {{"x from -150 to 500, y from -30 to 260", true, {"$1$", "$0$", "$-1$"}, kUp, kDown, kClip, -10.0,
        "$x/z$", -30.0, "$\\sigma_{xz} \\pi z/2F$", -35.0},
       false, 1.0, "Shear", "     x/z         Sxz*pi*z/2*F  Approximation"},
      // LineWindow::S
      {{"x from -150 to 500, y from  -30 to 260", true, {"$1$", "$0$", "$-1$"}, kDown, kDown, kClip, -10.0,
        "$x/z$", -30.0, "$\\sigma \\pi z/F$", -35.0},
       true, 1.0, "Isotropic", "     x/z           S*pi*z/F    Approximation"},
      // LineWindow::T: stored as tau*pi*z/(2F), shown as tau*pi*z/F at 125
      // units per unit, upwards
      {{"x from -150 to 500, y from  -30 to 260", true, {"$-1$", "$0$", "$1$"}, 250.0, 250.0, kClip, -10.0,
        "$x/z$", -25.0, "$\\tau \\pi z/F$", -35.0},
       false, 2.0, "Deviatoric", "     x/z           T*pi*z/F    Approximation"},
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

}  // namespace

std::string LinePictex(const LineOutputData& d, std::string_view chosenPath) {
  const WindowTexts& t = Texts(d.window);
  const std::string left = soil::CFormat("%g", -d.xmax), right = soil::CFormat("%g", d.xmax);
  const std::string caption = soil::CFormat("Line Load - %s Stress, $\\nu=%g,~c_{s}t/z=%g$.", t.stressWords,
                                            d.nu, t.captionAtTmax ? d.tmax : d.tau - d.dtau);
  soil::StressPictureData p;
  p.color = d.colorTeX;
  p.showApprox = d.showApprox;
  p.npoints = d.npoints;
  p.exactValues = d.exactValues;
  p.approxValues = d.approxValues;
  p.leftTick = left;
  p.rightTick = right;
  p.caption = caption;
  p.chosenPath = chosenPath;
  return soil::StressPicture(t.picture, p);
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
