#include "stress_picture.h"

#include <algorithm>
#include <stdexcept>

#include "pictex_writer.h"

namespace soil {

namespace {

void Require(std::span<const double> values, int n, const char* name) {
  if (values.size() < static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument(std::string(name) + " holds fewer than npoints + 1 values");
}

// One half of the curve: side -1 runs from the centre line to the left edge,
// +1 to the right edge.
void Curve(PictexWriter& w, std::span<const double> v, int n, double side, double scale, double clip) {
  w.BeginCurve();
  for (int j = 0; j <= n; ++j)
    w.CurvePoint(500.0 / 2 + side * (j * 500.0 / (2.0 * n)), 125.0 + scale * std::clamp(v[j], -clip, clip));
  w.EndCurve();
}

}  // namespace

std::string StressPicture(const StressPictureLayout& l, const StressPictureData& d) {
  const int n = d.npoints;
  if (n < 1) throw std::invalid_argument("npoints must be at least 1");
  Require(d.exactValues, n, "exactValues");
  if (d.showApprox) Require(d.approxValues, n, "approxValues");

  PictexWriter w(d.color);
  // Frame and grid.
  w.Head();
  w.Units("0.5pt");
  w.PlotArea(l.plotArea);
  if (l.blackFrame) w.PlotSymbol("black");
  w.FrameRules(0, 0, 500, 250);
  w.Dots();
  w.PlotSymbol("blue");
  for (int i = 1; i <= 19; ++i) w.Plot(25.0 * i, 0, 25.0 * i, 250);
  for (int i = 1; i <= 9; ++i) w.Plot(0, 25.0 * i, 500, 25.0 * i);

  // Curves: the exact values on the left; on the right the approximation,
  // green with colour or dashed without, or the exact values again.
  w.Solid();
  w.PlotSymbol("red");
  Curve(w, d.exactValues, n, -1.0, l.leftScale, l.clip);
  if (d.showApprox) {
    if (w.Color())
      w.PlotSymbol("green");
    else
      w.Dashes();
  }
  Curve(w, d.showApprox ? d.approxValues : d.exactValues, n, +1.0, l.rightScale, l.clip);
  w.Solid();

  // Labels.
  w.PlotSymbol("black");
  w.Line("  \\begin{small}");
  w.Put(l.valueTicks[0], "r", -8.0, 0.0);
  w.Put(l.valueTicks[1], "r", -8.0, 125.0);
  w.Put(l.valueTicks[2], "r", -8.0, 250.0);
  w.Put(d.leftTick, "c", -5.0, l.positionTickY);
  w.Put("$0$", "c", 245.0, l.positionTickY);
  w.Put(d.rightTick, "c", 495.0, l.positionTickY);
  w.Put(l.positionAxis, "c", 245.0, l.positionAxisY);
  w.Put(l.valueAxis, "r", l.valueAxisX, 125.0);
  if (d.showApprox) {
    w.PutColored("red", "Exact solution", "l", 25.0, 210.0);
    w.PutColored("green", "Approximate solution", "l", 290.0, 210.0);
  }
  w.Line("  \\end{small}");
  w.PlotSymbol("black");
  w.EndPicture();
  w.Caption(d.caption);
  w.LabelFromPath(d.chosenPath);
  w.EndFigure();
  return w.Take();
}

}  // namespace soil
