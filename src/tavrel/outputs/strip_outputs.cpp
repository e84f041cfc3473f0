/*
 * Turns one window's StripOutputData into text. StripPictex fills a StressPictureData from the
 * data and from the window's row of traits, then hands it to StressPicture. StripTable first
 * checks the count and the array lengths, then writes a title, three parameter lines, a header and
 * one row for each index 0 .. npoints. Both take their stress words from TraitsOf, which throws
 * for a component that has no row.
 */
#include "strip_outputs.h"

#include <cmath>
#include <stdexcept>

#include "c_format.h"
#include "stress_picture.h"
#include "strip_windows.h"

namespace tavrel {

namespace {

// The arrays hold indices 0 .. n, so n + 1 values are needed; with n = 1000, a span of 1000 values
// throws.
void Require(std::span<const double> values, int n, const char* name) {
  if (values.size() < static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument(std::string(name) + " holds fewer than npoints + 1 values");
}

void RequireCount(int n) {
  if (n < 1) throw std::invalid_argument("npoints must be at least 1");
}

// A whole number written in decimal, truncated toward zero.
std::string Truncated(double v) {
  // Truncation goes toward zero: 2.7 gives "2" and -49.9 gives "-49". Below 1e15 the value fits a
  // long long exactly and is printed as an integer; larger magnitudes go through %.0f, which
  // avoids a cast that could overflow.
  const double t = std::trunc(v);
  if (std::abs(t) < 1e15) return soil::CFormat("%lld", static_cast<long long>(t));
  return soil::CFormat("%.0f", t);
}

}  // namespace

std::string StripPictex(const StripOutputData& d, std::string_view chosenPath) {
  const WindowTraits& t = TraitsOf(d.component);
  // The axis ticks are the two ends of the range -xmax .. xmax; xmax = 50 gives "-50" and "50".
  const std::string left = Truncated(-d.xmax), right = Truncated(d.xmax);
  const std::string caption = soil::CFormat("Strip Load - %s Stress, $\\nu=%g,~z/a=%g,~c_{s}t/a=%g$.", t.stressWords,
                                            d.nu, d.za, d.time);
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
  const WindowTraits& t = TraitsOf(d.component);
  const int n = d.npoints;
  // The count must be checked before the lengths: with n = -1 the unsigned n + 1 in Require wraps
  // to 0, and any span would pass.
  RequireCount(n);
  Require(d.xValues, n, "xValues");
  Require(d.exactValues, n, "exactValues");
  if (approxColumn) Require(d.finalApprox, n, "finalApprox");

  std::string out = soil::CFormat("Strip Load on Elastic Half Plane, %s Stress\n\n", t.stressWords);
  out += soil::CFormat("Poisson's ratio : nu = %g\n", d.nu);
  out += soil::CFormat("z-coordinate   : z/a = %g\n", d.za);
  out += soil::CFormat("time        : cs*t/a = %g\n\n", d.time);
  out += approxColumn ? t.tableHeaderApprox : t.tableHeader;
  out += "\n\n";
  // The loop runs to n inclusive, giving n + 1 rows. approxColumn chooses both the header and the
  // row format, so the two always agree.
  for (int i = 0; i <= n; ++i) {
    out += approxColumn ? soil::CFormat(" %12.6f  %12.6f  %12.6f \n", d.xValues[i], d.exactValues[i], d.finalApprox[i])
                        : soil::CFormat(" %12.6f  %12.6f \n", d.xValues[i], d.exactValues[i]);
  }
  return out;
}

}  // namespace tavrel
