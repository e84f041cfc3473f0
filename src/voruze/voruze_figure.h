// The pile impact's screen figure: the pile as a column of stress bars, one
// horizontal bar per node, node 0 at the top.
#pragma once

#include <vector>

#include "canvas.h"

namespace voruze_gui {

// The pile in a W x H image: cleared, framed, and for node i = 0..n a bar
// at y = i H / n from the middle to x = W/2 - 0.5 W stress[i]: blue for a
// stress above 0.001, red (one pixel longer) below -0.001, white otherwise.
void DrawPileBars(classlib::TCanvas& c, int W, int H, const std::vector<double>& stress, int n);

}  // namespace voruze_gui
