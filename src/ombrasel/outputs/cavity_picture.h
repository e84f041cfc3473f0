// The PiCTeX picture of the cavity figure: a 400 x 200 box with a dotted
// grid, the small- and large-time approximations as small circles, the
// series as one curve, labels and a caption with the parameters.
#pragma once

#include <string>
#include <string_view>

#include "cavity_series.h"

namespace ombrasel {

// The label of the middle time tick, which stands at ct/a = ctmax/a / 2:
// "%6d" of that time for even ctmax/a, "%6.1f" (with its half) for odd.
std::string MiddleTimeTick(int tmax);

// The whole picture; path is the chosen file, whose base name makes the
// figure label. Every coordinate written is finite.
std::string CavityPicture(const CavityParams& p, bool color, std::string_view path);

}  // namespace ombrasel
