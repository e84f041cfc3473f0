/*
 * Writes the two text outputs of a line-load stress window from a LineOutputData: the PiCTeX
 * picture, built by the shared stress picture writer with ticks and caption filled in here, and
 * the text table. Both print the frame's time as tau - dtau, the time of the frame last computed.
 */
#include "line_outputs.h"

#include <stdexcept>

#include "c_format.h"
#include "line_windows.h"
#include "stress_picture.h"

namespace kestrun {

namespace {

void Require(std::span<const double> values, int n, const char* name) {
  // The count check comes first, so npoints 0 is refused before any array size is read.
  if (n < 1) throw std::invalid_argument("npoints must be at least 1");
  // Rows run from 0 to n, so npoints 1000 needs at least 1001 values.
  if (values.size() < static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument(std::string(name) + " holds fewer than npoints + 1 values");
}

}  // namespace

std::string LinePictex(const LineOutputData& d, std::string_view chosenPath) {
  const WindowTraits& t = TraitsOf(d.component);
  // Ticks are written with %g, so xmax 50 gives "-50" and "50".
  const std::string left = soil::CFormat("%g", -d.xmax), right = soil::CFormat("%g", d.xmax);
  const std::string caption = soil::CFormat("Line Load - %s Stress, $\\nu=%g,~c_{s}t/z=%g$.", t.stressWords, d.nu,
                                            d.tau - d.dtau);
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
  const WindowTraits& t = TraitsOf(d.component);
  const int n = d.npoints;
  Require(d.xValues, n, "xValues");
  Require(d.exactValues, n, "exactValues");
  Require(d.approxValues, n, "approxValues");

  std::string out = soil::CFormat("Line Load on Elastic Half Plane, %s Stress\n\n", t.stressWords);
  out += soil::CFormat("Poisson's ratio : nu = %12.3f\n", d.nu);
  out += soil::CFormat("time        : cs*t/z = %12.3f\n\n", d.tau - d.dtau);
  out += t.tableHeader;
  out += "\n\n";
  // Both value columns are scaled by tableFactor, which is 2 for the deviatoric window and 1 for
  // the others.
  for (int i = 0; i <= n; ++i)
    out += soil::CFormat(" %12.6f  %12.6f  %12.6f \n", d.xValues[i], t.tableFactor * d.exactValues[i],
                         t.tableFactor * d.approxValues[i]);
  return out;
}

}  // namespace kestrun
