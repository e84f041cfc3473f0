/*
 * Builds the PiCTeX text of the pile's stress bars through soil::PictexWriter, in a fixed order:
 * the head, the unit, the plot area, the frame, one bar per node, then the end, the caption and
 * the label. colourState records the last colour written, so a colour command is emitted only when
 * the sign of the bars changes.
 */
#include "pile_picture.h"

#include <cmath>
#include <cstddef>

#include "pictex_writer.h"

namespace voruze {

std::string PilePicture(const std::vector<double>& stress, int n, bool color, std::string_view path) {
  soil::PictexWriter w(color);
  w.Head();
  w.Units("1pt");
  w.PlotArea("x from -180 to 100, y from -20 to 200");
  int colourState = 0;  // -1 red, 1 blue, 0 black: the bar colour last switched on
  w.PlotSymbol("black");
  w.FrameRules(0.0, 0.0, 20.0, 200.0);
  const double spacing = 200.0 / n;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < stress.size(); ++i) {
    const double s = stress[static_cast<std::size_t>(i)];
    // The negated test also skips NaN and infinities.
    if (!(std::fabs(s) > 0.001) || !std::isfinite(s)) continue;
    if (s < -0.001 && colourState > -1 && w.Color()) {
      w.PlotSymbol("red");
      colourState = -1;
    } else if (s > 0.001 && colourState < 1 && w.Color()) {
      w.PlotSymbol("blue");
      colourState = 1;
    }
    w.Plot(10.0, 200.0 - i * spacing, 10.0 - 10.0 * s, 200.0 - i * spacing);
  }
  w.EndPicture();
  w.Caption("Block wave in pile.");
  w.LabelFromPath(path);
  w.EndFigure();
  return w.Take();
}

}  // namespace voruze
