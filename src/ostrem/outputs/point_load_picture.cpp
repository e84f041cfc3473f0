#include "point_load_picture.h"

#include "c_format.h"
#include "pictex_writer.h"
#include "sudden_load.h"

namespace ostrem {

std::string PictureText(double nu, const std::string& path) {
  soil::PictexWriter p(false);
  // Frame and dotted grid: x = 200 cs t/r, y = 100 - 200 w, the box 400 x 200.
  p.Head("[htb]");
  p.Units("0.75pt");
  p.PlotArea("x from -120 to 400, y from -25 to 200");
  p.FrameRules(0.0, 0.0, 400.0, 200.0);
  p.Dots();
  for (int i = 1; i <= 19; ++i) p.Plot(20.0 * i, 0.0, 20.0 * i, 200.0);
  for (int i = 1; i <= 9; ++i) p.Plot(0.0, 20.0 * i, 400.0, 20.0 * i);
  p.Solid();
  // The curve, twice as fine as on the screen; the spike at the Rayleigh
  // arrival is cut at the box edges.
  p.Solid();
  p.BeginCurve();
  for (const CurvePoint& c : ClippedCurve(nu, 2000, 0.001)) p.CurvePoint(c.tau * 400.0 * 0.5, 100.0 - c.w * 200.0);
  p.EndCurve();
  // Labels.
  p.Line("  \\begin{small}");
  p.Put("$0.5$", "r", -5.0, 0.0);
  p.Put("$0$", "r", -5.0, 100.0);
  p.Put("$-0.5$", "r", -5.0, 200.0);
  p.Put("$0$", "c", -3.0, -10.0);
  p.Put("$1$", "c", 197.0, -10.0);
  p.Put("$2$", "c", 397.0, -10.0);
  p.Put("$c_{s} t/r$", "c", 197.5, -24.0);
  p.Put("$w \\mu r/P$", "r", -25.0, 100.0);
  p.Line("  \\end{small}");
  p.EndPicture();
  p.Caption(soil::CFormat("Vertical displacement, $\\nu$ = %g.", nu));
  p.LabelFromPath(path);
  p.EndFigure();
  return p.Take();
}

}  // namespace ostrem
