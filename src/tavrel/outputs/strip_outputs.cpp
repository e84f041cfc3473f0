#include "strip_outputs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "c_format.h"
#include "stress_picture.h"

namespace tavrel {

namespace {

// What differs between the five stress windows' outputs.
struct WindowTexts {
  soil::StressPictureLayout picture;
  const char* stressWords;  // in captions and table titles
  const char* tableHeaderApprox;
  const char* tableHeader;
};

// Picture y = 125 - 125 v: a stress of +q on the bottom edge, -q on the top.
// The shear stress is odd in x: the left half shows it negated.
constexpr double kDown = -125.0;
constexpr double kUp = 125.0;

const WindowTexts& Texts(Component c) {
  static const WindowTexts table[] = {
      // Component::S
      {{"x from -150 to 500, y from  -30 to 260", false, {"$1.0$", "$0$", "$-1.0$"}, kDown, kDown,
        std::numeric_limits<double>::infinity(), -11.0, "$x/a$", -30.0, "$\\sigma/q$", -25.0},
       "Isotropic", "     x/a           S/q        Approximation", "     x/a           S/q"},
      // Component::Sxx
      {{"x from -150 to 500, y from  -30 to 275", false, {"$1$", "$0$", "$-1$"}, kDown, kDown,
        std::numeric_limits<double>::infinity(), -10.0, "$x/a$", -30.0, "$\\sigma_{xx}/q$", -35.0},
       "Horizontal Normal", "     x/a           Sxx/q      Approximation", "     x/a           Sxx/q"},
      // Component::Sxz
      {{"x from -150 to 500, y from  -30 to 275", false, {"$1$", "$0$", "$-1$"}, kUp, kDown,
        std::numeric_limits<double>::infinity(), -10.0, "$x/a$", -30.0, "$\\sigma_{xz}/q$", -35.0},
       "Shear", "     x/a           Sxz/q      Approximation", "     x/a           Sxz/q"},
      // Component::Szz
      {{"x from -150 to 500, y from  -30 to 275", false, {"$1$", "$0$", "$-1$"}, kDown, kDown,
        std::numeric_limits<double>::infinity(), -10.0, "$x/a$", -30.0, "$\\sigma_{zz}/q$", -35.0},
       "Vertical Normal", "     x/a           Szz/q      Approximation", "     x/a           Szz/q"},
      // Component::T
      {{"x from -150 to 500, y from  -30 to 260", false, {"$1.0$", "$0$", "$-1.0$"}, kDown, kDown,
        std::numeric_limits<double>::infinity(), -11.0, "$x/a$", -30.0, "$\\tau/q$", -25.0},
       "Deviatoric", "     x/a           T/q         Approximation", "     x/a           T/q"},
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

}  // namespace

std::string StripPictex(const StripOutputData& d, std::string_view chosenPath) {
  const WindowTexts& t = Texts(d.component);
  const std::string left = Truncated(-d.xmax), right = Truncated(d.xmax);
  const std::string caption = soil::CFormat("Strip Load - %s Stress, $\\nu=%g,~z/a=%g,~c_{s}t/a=%g$.",
                                            t.stressWords, d.nu, d.za, d.tmax);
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
