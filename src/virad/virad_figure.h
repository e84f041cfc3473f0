// The soil-layer program's screen figure: the displacement u/u0 from -5 to 5
// against the depth z/h from 0 (base) to 1 (surface), in a square plot area
// of 200 by 200 units with a dotted grid; the finite-difference solution in
// blue and the steady state in red, each with a mark at the surface.
#pragma once

#include <array>

#include "canvas.h"
#include "soil_layer.h"

namespace virad_gui {

// What stays from frame to frame on a canvas of W x H pixels: cleared to
// white, the frame, the dotted grid and the texts of the axes, the numbers in
// tickFont and the names in axisFont.
void DrawFigureBackground(classlib::TCanvas& c, int W, int H, const classlib::TFont& tickFont,
                          const classlib::TFont& axisFont);

// The two profiles over the background: the node displacements of the
// finite-difference run and the steady displacement at the depth fractions
// k/100 (virad::kProfilePoints values), each drawn from the surface down.
void DrawProfiles(classlib::TCanvas& c, int W, int H, const std::array<double, virad::kNodes>& nodeU,
                  const double* profile);

}  // namespace virad_gui
