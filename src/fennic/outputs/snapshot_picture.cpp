/*
 * Builds the file name and the PiCTeX text of one frame's snapshot. The figure head is fixed. The
 * mesh is projected for the frame, and each of its lines is passed through floating horizons made
 * for this call only. Every visible pixel becomes one dot line, and the caption and label follow.
 */
#include "snapshot_picture.h"

#include <string>

#include "c_format.h"
#include "pictex_writer.h"

namespace fennic {

std::string SnapshotFileName(const DisplacementField& field, int frame) {
  return FilePrefix(field) + soil::CFormat("%d.tex", frame);
}

std::string SnapshotPicture(const DisplacementField& field, const FrameGeometry& geometry, int frame) {
  // The label and the opening comment use the prefix and frame without ".tex"; the comment line
  // then appends ".tex" itself.
  const std::string name = FilePrefix(field) + soil::CFormat("%d", frame);
  soil::PictexWriter out(false);
  out.Line("% " + name + ".tex ");
  out.Line("\\begin{figure}[htb]");
  out.Line("\\font\\plotb=cmr5 at 4pt");
  out.Line(" \\beginpicture");
  out.Units("0.56pt");
  out.PlotArea("x from  300 to 700, y from -300 to  -50");
  if (!field.Empty()) {
    // Fresh horizons for every call, so repeated snapshots and the screen drawing never share
    // hidden-line state.
    Horizons horizons(geometry);
    const ScreenMesh mesh = ProjectMesh(field, geometry, frame);
    // " \put{\plotb .} at %8.2f %8.2f " for every dot.
    std::string dot;
    ForEachMeshLine(mesh, [&](int x1, int y1, int x2, int y2) {
      horizons.Line(x1, y1, x2, y2, [&](int, int, double fx, double fy) {
        // One string is reused for every pixel; assign clears the previous dot before the new
        // coordinates are appended.
        dot.assign(" \\put{\\plotb .} at ");
        soil::AppendFixed(dot, fx, 8, 2);
        dot.push_back(' ');
        // The screen row is negated so it lands in the plot area's negative y range, -300 to -50.
        soil::AppendFixed(dot, -fy, 8, 2);
        dot.push_back(' ');
        out.Line(dot);
      });
    });
  }
  out.EndPicture();
  const PlateParameters& p = field.Parameters();
  out.Caption(soil::CFormat("%s, $\\nu=%g$, $\\zeta=%g$, $\\kappa=%g$, $n=%d$.",
                            field.Stiff() ? "Vibrating Plate" : "Vibrating Load", p.nu, p.zeta, p.kappa,
                            p.intervalCount));
  out.Label(name);
  out.EndFigure();
  return out.Take();
}

}  // namespace fennic
