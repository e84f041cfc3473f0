// The point-load figure as a PiCTeX picture: the displacement curve at 2000
// times, the frame, the dotted grid and the labels; no colour.
#pragma once

#include <string>

namespace ostrem {

// The whole file for Poisson's ratio nu, labelled after the chosen path.
std::string PictureText(double nu, const std::string& path);

}  // namespace ostrem
