// The PiCTeX picture of a stress window of the strip-load and line-load
// programs: a 500 x 250 box at unit 0.5pt with a dotted 19 + 9 grid, the
// stress curve from -xmax (picture x 0) to +xmax (picture x 500) with the
// exact values on the left half and the approximation or the exact values
// again on the right, tick and axis labels, the legend when the approximation
// is shown, the caption and the label of the chosen file. What differs between
// the programs and their windows is given as a StressPictureLayout.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace soil {

// The texts and scales of one window's picture.
struct StressPictureLayout {
  std::string_view plotArea;                   // limits of \setplotarea
  bool blackFrame = false;                     // with colour, a black plot symbol before the frame
  std::array<std::string_view, 3> valueTicks;  // texts at picture y 0, 125, 250
  // Curve point j of N: picture x = 250 -+ 250 j/N on the left and right
  // half, picture y = 125 + scale * v, with v first held within -clip .. clip.
  double leftScale = -125.0;
  double rightScale = -125.0;
  double clip = std::numeric_limits<double>::infinity();
  double positionTickY = -10.0;   // y of the three position ticks
  std::string_view positionAxis;  // e.g. "$x/a$", centred at x 245
  double positionAxisY = -30.0;
  std::string_view valueAxis;  // right-aligned at y 125
  double valueAxisX = -35.0;
};

// What one picture shows: the state of the run and the texts that depend on it.
struct StressPictureData {
  bool color = false;       // colour commands in the picture
  bool showApprox = false;  // right half shows approxValues, with a legend
  int npoints = 1000;       // N: curve points 0 .. N
  std::span<const double> exactValues;
  std::span<const double> approxValues;  // read only with showApprox
  std::string_view leftTick;             // position tick text at -xmax
  std::string_view rightTick;            // and at +xmax
  std::string_view caption;              // inside \caption{...}
  std::string_view chosenPath;           // file whose base name gives the label
};

// The picture text. Throws std::invalid_argument when npoints < 1 or an array
// it reads holds fewer than N + 1 values.
std::string StressPicture(const StressPictureLayout& layout, const StressPictureData& data);

}  // namespace soil
