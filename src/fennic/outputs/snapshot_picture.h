// The PiCTeX snapshot of one frame of the vibrating mesh: one small dot for
// every pixel the hidden-line drawing of the frame extends, placed at the
// unrounded position along its line, inside a figure with the caption of the
// plate and the field's parameters.
#pragma once

#include <string>

#include "mesh_frame.h"

namespace fennic {

// "FennicF96.tex" (flexible plate) or "FennicS96.tex" (stiff plate) for
// frame 96: the prefix of the plate the field was computed with and the frame.
std::string SnapshotFileName(const DisplacementField& field, int frame);

// The whole text of the snapshot file of frame `frame` drawn with `geometry`:
//   "% FennicF96.tex " (a comment naming the file), "\begin{figure}[htb]",
//   "\font\plotb=cmr5 at 4pt", " \beginpicture", the units 0.56pt and the
//   fixed plot area x 300..700, y -300..-50, then for every visible pixel of
//   the frame (the same lines and the same floating-horizon test as the
//   screen, on horizons of its own) the line
//   " \put{\plotb .} at %8.2f %8.2f " with (fx, -fy), twice where the pixel
//   extends both horizons; then " \endpicture", the caption
//   " \caption{Vibrating Load, $\nu=%g$, $\zeta=%g$, $\kappa=%g$, $n=%d$.}"
//   ("Vibrating Plate" for the stiff plate), " \label{Fig:FennicF96}" and
//   "\end{figure}". Every line ends with a line feed; the numbers are in the
//   C locale. An empty field gives the head and the tail only.
std::string SnapshotPicture(const DisplacementField& field, const FrameGeometry& geometry, int frame);

}  // namespace fennic
