// Arithmetic of the moving colour fields of w and Szz: geometry, colour
// tables, the pixel-to-point mappings, the reference values and the timer
// interval. Free of Qt.
#pragma once

#include <cstdint>
#include <optional>

#include "moving_load.h"
#include "parameters.h"

namespace dromvel {

// Colour steps on each side of zero.
inline constexpr int kColourSteps = 50;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  // 0xRRGGBB
  std::uint32_t Packed() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b); }
};

// k = 0 .. 50: (250, 250 - 5k, 0), yellow to red.
Rgb PositiveColor(int k);
// k = 0 .. 50: (250 - 5k, 250 - 5k, 5k), yellow to blue.
Rgb NegativeColor(int k);
inline constexpr Rgb kSaturatedRed{255, 0, 0};
inline constexpr Rgb kSaturatedBlue{0, 0, 255};

// The colour index trunc(50 value / ref) (+-ref gives +-50 exactly), with the quotient clamped to
// [-51, 51] in double before the truncation (so a quotient beyond every int
// saturates); nullopt for a value that is not finite or a quotient that is
// not a number.
std::optional<int> ColourIndex(double value, double ref);
// The colour of a value: index > 50 pure red, < -50 pure blue, else the
// tables; nullopt for a value that is not finite (the pixel stays white).
std::optional<Rgb> ColourOfIndex(int index);
std::optional<Rgb> FieldColour(double value, double ref);

// Geometry in client pixels, fixed at the start of a field:
//  q      = clientWidth / 20, left edge of the sliding window on the screen;
//  top    = panelInputBottom + 10 (panelInputBottom = PanelInput top + height);
//  r      = clientWidth - clientWidth / 10, width of the sliding window; the
//           picture is 2r wide, column r is the load;
//  h      = clientHeight - top - 30, height of the picture (row 20 is z = 0,
//           rows 21 .. h - 1 hold the field);
//  bottom = clientHeight - 30 (= top + h); the legends lie at (q, bottom + 10)
//           and (q, bottom + 20), each r x 5.
struct FieldGeometry {
  int q, top, r, h, bottom;
};
FieldGeometry ColourFieldGeometry(int clientWidth, int clientHeight, int panelInputBottom);

// Timer interval of the animation: max(1, min(1000, trunc(10 / vc))) ms,
// for every vc (a NaN or vc <= 0 gives 1000).
int AnimationIntervalMs(double vc);

// Legend band e (0 .. 49) on a bar r wide: x from trunc((e r + 0.5)/50) to
// trunc(((e + 1) r + 0.5)/50), y from 0 to 5 (right and bottom exclusive).
struct Band {
  int left, top, right, bottom;
};
Band LegendBand(int e, int r);
// The last band drawn after column c of 2r: (c 50) / (2r).
int LegendBandsUpTo(int c, int r);

enum class FieldKind { Displacement, Stress };

// The point of pixel (c, k) of the picture: w: x = (c - r)/(5r),
// z = (k - 20)/(5r); Szz: x = c - r, z = k - 20 (real divisions).
struct Point {
  double x, z;
};
Point PixelToPoint(FieldKind kind, int c, int k, int r);
// w: 5 DisplacementW(0, 0.001, 0.001, -0.1, 0.1); Szz: 1 / (r / 50) with
// integer division.
double FieldReference(FieldKind kind, int r);

// First and one-past-last row of the field (21 and h).
inline constexpr int kFirstFieldRow = 21;

// The values of column c, rows 21 .. h - 1, into out[0 .. h - 22] (530 values
// at the largest window).
void FieldColumn(const MovingLoad& load, FieldKind kind, int c, int r, int h, double* out);
// The colours of those values, 0xRRGGBB, or 0xFFFFFF (white) where the value
// is not finite.
void FieldColumnColours(const MovingLoad& load, FieldKind kind, int c, int r, int h, double ref, std::uint32_t* out);

}  // namespace dromvel
