/*
 * Turns the moving-load solution into the pixels of the colour field. Each pixel of a column is
 * mapped to a point, the load evaluates W or Szz for the whole column at once, and each value
 * divided by the reference becomes an index clamped to -51 .. 51. That index then becomes a colour
 * from the two 50-step tables or a saturated end colour. The window's geometry, the legend bands
 * and the timer interval are derived from the client size and v/c.
 */
#include "colour_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dromvel {

Rgb PositiveColor(int k) {
  // Integer division, e.g. k = 7 gives m = 35 and (250, 215, 0).
  const int m = (250 * k) / kColourSteps;
  return {250, 250 - m, 0};
}

Rgb NegativeColor(int k) {
  const int m = (250 * k) / kColourSteps;
  return {250 - m, 250 - m, m};
}

std::optional<int> ColourIndex(double value, double ref) {
  if (!std::isfinite(value)) return std::nullopt;
  // The quotient first: a value of exactly +-ref gives exactly +-50.
  const double q = value / ref * kColourSteps;
  if (std::isnan(q)) return std::nullopt;
  // The truncation goes towards zero, e.g. q = 50.9 gives 50 and q = -0.7 gives 0, so small
  // negative values get the positive table's yellow. A q of 1e300 gives 51.
  return static_cast<int>(std::clamp(q, -51.0, 51.0));
}

std::optional<Rgb> ColourOfIndex(int index) {
  if (index > kColourSteps) return kSaturatedRed;
  if (index < -kColourSteps) return kSaturatedBlue;
  if (index < 0) return NegativeColor(-index);
  // Index 0 gives (250, 250, 0), the shared starting colour of both tables.
  return PositiveColor(index);
}

std::optional<Rgb> FieldColour(double value, double ref) {
  const std::optional<int> index = ColourIndex(value, ref);
  if (!index) return std::nullopt;
  return ColourOfIndex(*index);
}

FieldGeometry ColourFieldGeometry(int clientWidth, int clientHeight, int panelInputBottom) {
  // Example: a client of 1000 x 700 with panelInputBottom = 100 gives q = 50, top = 110, r = 900,
  // h = 560 and bottom = 670.
  FieldGeometry g;
  g.q = clientWidth / 20;
  g.top = panelInputBottom + 10;
  g.r = clientWidth - clientWidth / 10;
  g.h = clientHeight - g.top - 30;
  g.bottom = clientHeight - 30;
  return g;
}

int AnimationIntervalMs(double vc) {
  // A NaN fails the test, so it gets the same 1000 ms as vc <= 0.
  if (!(vc > 0.0)) return 1000;
  const double t = std::trunc(10.0 / vc);
  // Example: vc = 0.5 gives 20 ms, vc = 0.001 is clamped to 1000, and vc = 20 gives 0, which is
  // raised to 1.
  return static_cast<int>(std::clamp(t, 1.0, 1000.0));
}

Band LegendBand(int e, int r) {
  const double n = kColourSteps;
  // The + 0.5 rounds the band edges, e.g. r = 900 and e = 0 give x from 0 to trunc(900.5 / 50) =
  // 18.
  return {static_cast<int>((e * r + 0.5) / n), 0, static_cast<int>(((e + 1) * r + 0.5) / n), 5};
}

// Example: c = 900 with r = 900 gives 25, half of the bands at half of the picture.
int LegendBandsUpTo(int c, int r) { return (c * kColourSteps) / (2 * r); }

Point PixelToPoint(FieldKind kind, int c, int k, int r) {
  if (kind == FieldKind::Displacement) {
    const double five = 5.0 * r;
    return {(c - r) / five, (k - 20) / five};
  }
  return {double(c - r), double(k - 20)};
}

double FieldReference(FieldKind kind, int r) {
  if (kind == FieldKind::Displacement) return 5.0 * DisplacementW(0.0, 0.001, 0.001, -0.1, 0.1);
  // r / 50 is integer division, e.g. r = 900 gives 18 and a reference of 1/18.
  return 1.0 / (r / 50);
}

// The points of column c, rows 21 .. h - 1.
void ColumnPoints(FieldKind kind, int c, int r, int h, std::vector<double>& x, std::vector<double>& z) {
  // One value per row from 21 to h - 1. The first z is 1/(5r) for w and 1 for Szz, since row 20 is
  // the surface.
  const int n = h - kFirstFieldRow;
  x.resize(n);
  z.resize(n);
  if (kind == FieldKind::Displacement) {
    const double five = 5.0 * r;
    const double xc = (c - r) / five;
    for (int k = kFirstFieldRow; k < h; ++k) {
      x[k - kFirstFieldRow] = xc;
      z[k - kFirstFieldRow] = (k - 20) / five;
    }
  } else {
    const double xc = c - r;
    for (int k = kFirstFieldRow; k < h; ++k) {
      x[k - kFirstFieldRow] = xc;
      z[k - kFirstFieldRow] = k - 20;
    }
  }
}

void FieldColumn(const MovingLoad& load, FieldKind kind, int c, int r, int h, double* out) {
  // When the picture has no field rows, out is left untouched.
  if (h <= kFirstFieldRow) return;
  // The buffers are thread_local, so one thread reuses them from one column to the next without
  // allocating again.
  thread_local std::vector<double> x, z;
  ColumnPoints(kind, c, r, h, x, z);
  if (kind == FieldKind::Displacement)
    load.W(x.data(), z.data(), h - kFirstFieldRow, out);
  else
    load.Szz(x.data(), z.data(), h - kFirstFieldRow, out);
}

void FieldColumnColours(const MovingLoad& load, FieldKind kind, int c, int r, int h, double ref, std::uint32_t* out) {
  if (h <= kFirstFieldRow) return;
  thread_local std::vector<double> values;
  values.resize(h - kFirstFieldRow);
  FieldColumn(load, kind, c, r, h, values.data());
  for (int k = kFirstFieldRow; k < h; ++k) {
    const std::optional<Rgb> colour = FieldColour(values[k - kFirstFieldRow], ref);
    out[k - kFirstFieldRow] = colour ? colour->Packed() : 0xFFFFFFu;
  }
}

}  // namespace dromvel
