// One frame of the vibrating mesh: the frame geometry for a drawing size, the
// oblique projection of the mesh nodes at a phase of the cycle, and the
// floating-horizon line walk that draws only what rises above or falls below
// everything drawn before, on a plain pixel buffer. Free of any window.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "surface_field.h"

namespace fennic {

// Frames of one cycle of the vibration; frame c has the phase (c mod 96)/96.
inline constexpr int kFramesPerCycle = 96;
// The mesh y axis is drawn to the upper right at this fraction of its length.
inline constexpr double kObliqueFactor = 0.4;

// The frame of a drawing area drawWidth x drawHeight, all pixels:
// width W' = drawWidth - 24 and height H' = drawHeight - 48 of the frame,
// margins mx = W'/10, my = H'/10, the centre (cx, cy) = (W'/2, H'/2),
// halfSide B = trunc(0.8 (cx - mx)) the half width of the mesh square before
// the oblique offset, and amplitudeScale A = trunc(0.8 (cy - my)) the pixels
// per unit of displacement. 800 x 400 gives 776, 352, 77, 35, 388, 176, 248, 112.
struct FrameGeometry {
  int width = 0, height = 0;
  int marginX = 0, marginY = 0;
  int centreX = 0, centreY = 0;
  int halfSide = 0;
  int amplitudeScale = 0;
};
FrameGeometry FrameGeometryFor(int drawWidth, int drawHeight);

// Screen coordinates are clamped to this many frame heights (widths for x)
// above and below the frame before they are truncated to pixels, so that no
// line walk grows beyond a few thousand pixels.
inline constexpr double kScreenClampSpans = 3.0;

// The screen position (pixels, y down) of every node of the field at one
// frame: x = cx + xx + 0.4 yy, y = cy - 0.4 yy + A w with (xx, yy) = B (i - b,
// j - b)/b and w = cos(2 pi phase) Re - sin(2 pi phase) Im the real
// displacement at the phase. A node whose position is not finite is marked
// invalid; the lines ending there are skipped.
struct ScreenNode {
  double x = 0.0, y = 0.0;
  bool valid = false;
  int PixelX() const { return static_cast<int>(x); }
  int PixelY() const { return static_cast<int>(y); }
};
struct ScreenMesh {
  int gridLines = 0;
  std::vector<ScreenNode> nodes;  // index i (gridLines + 1) + j
  const ScreenNode& At(int i, int j) const {
    return nodes[static_cast<std::size_t>(i) * static_cast<std::size_t>(gridLines + 1) + static_cast<std::size_t>(j)];
  }
};
ScreenMesh ProjectMesh(const DisplacementField& field, const FrameGeometry& geometry, int frame);

// The lines of a frame in drawing order, cell by cell, the rows nearest to
// the viewer (j = 0, lowest on the screen) first: for j = 0..g-1, i = 0..g-1,
// (i,j)-(i+1,j), (i,j)-(i,j+1), (i+1,j)-(i+1,j+1), and the back edge from its
// end lower on the screen. line(x1, y1, x2, y2) gets the truncated pixels;
// lines with an invalid end are left out.
template <class LineFn>
void ForEachMeshLine(const ScreenMesh& mesh, LineFn&& line) {
  const int g = mesh.gridLines;
  auto draw = [&](const ScreenNode& a, const ScreenNode& b) {
    if (a.valid && b.valid) line(a.PixelX(), a.PixelY(), b.PixelX(), b.PixelY());
  };
  for (int j = 0; j < g; ++j) {
    for (int i = 0; i < g; ++i) {
      const ScreenNode& p00 = mesh.At(i, j);
      const ScreenNode& p10 = mesh.At(i + 1, j);
      const ScreenNode& p01 = mesh.At(i, j + 1);
      const ScreenNode& p11 = mesh.At(i + 1, j + 1);
      draw(p00, p10);
      draw(p00, p01);
      draw(p10, p11);
      if (p01.y >= p11.y) {
        draw(p01, p11);
      } else {
        draw(p11, p01);
      }
    }
  }
}

// The floating horizons of one frame: per pixel column x = 0..width the
// smallest (upper) and largest (lower) pixel y drawn so far; reset to the
// frame height and 0.
class Horizons {
 public:
  Horizons() = default;
  explicit Horizons(const FrameGeometry& g) { Reset(g); }
  void Reset(const FrameGeometry& g) {
    upper_.assign(static_cast<std::size_t>(g.width) + 1, g.height);
    lower_.assign(static_cast<std::size_t>(g.width) + 1, 0);
  }
  int Columns() const { return static_cast<int>(upper_.size()); }
  int Upper(int x) const { return upper_[static_cast<std::size_t>(x)]; }
  int Lower(int x) const { return lower_[static_cast<std::size_t>(x)]; }

  // The line walk from (x1, y1) to (x2, y2): n = max(|dx|, |dy|) steps of
  // (dx/n, dy/n) from (x1, y1), each position (fx, fy) truncated to (x, y),
  // stopping at the first one beyond the end; n = 0 is the first point only.
  // At each position, visible(x, y, fx, fy) is called once when y lies above
  // the upper horizon of column x (which then moves to y) and once more when
  // y lies below the lower horizon (which then moves too): twice for a point
  // that extends both. Columns outside 0..width are not tested.
  template <class Visible>
  void Line(int x1, int y1, int x2, int y2, Visible&& visible) {
    const int dx = x2 - x1, dy = y2 - y1;
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int n = adx > ady ? adx : ady;
    auto test = [&](int x, int y, double fx, double fy) {
      if (x < 0 || x >= Columns()) return;
      int& up = upper_[static_cast<std::size_t>(x)];
      int& low = lower_[static_cast<std::size_t>(x)];
      if (y < up) {
        up = y;
        visible(x, y, fx, fy);
      }
      if (y > low) {
        low = y;
        visible(x, y, fx, fy);
      }
    };
    double fx = x1, fy = y1;
    test(x1, y1, fx, fy);
    if (n == 0) return;
    const double sx = static_cast<double>(dx) / n, sy = static_cast<double>(dy) / n;
    for (;;) {
      fx += sx;
      fy += sy;
      const int x = static_cast<int>(fx), y = static_cast<int>(fy);
      if (std::abs(x - x1) > adx || std::abs(y - y1) > ady) return;
      test(x, y, fx, fy);
    }
  }

 private:
  std::vector<int> upper_, lower_;
};

// Colours as 0xAARRGGBB (the layout of a 32-bit RGB image).
inline constexpr std::uint32_t kMeshColour = 0xFF0000FFu;  // pure blue
inline constexpr std::uint32_t kBackgroundColour = 0xFFFFFFFFu;

// A row-major image of 32-bit pixels; pixels outside it are clipped.
struct PixelBuffer {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  PixelBuffer() = default;
  PixelBuffer(int w, int h, std::uint32_t fill = kBackgroundColour)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  void Fill(std::uint32_t colour) { pixels.assign(pixels.size(), colour); }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void Set(int x, int y, std::uint32_t colour) {
    if (Inside(x, y))
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = colour;
  }
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// The visible part of one line in the mesh colour, updating the horizons.
void HorizonLine(Horizons& horizons, PixelBuffer& image, int x1, int y1, int x2, int y2);

// One whole frame: the image filled white (all of it, so nothing of a frame
// of another size stays), the horizons reset, the mesh projected and every
// line drawn through HorizonLine. An empty field gives a white image.
void DrawFrame(const DisplacementField& field, const FrameGeometry& geometry, int frame, PixelBuffer& image);

// "FennicF" for a field of the flexible plate, "FennicS" for the stiff plate.
std::string FilePrefix(const DisplacementField& field);
// The movie frame's file name, prefix + three digits + ".BMP": "FennicF000.BMP"
// .. "FennicF095.BMP" for frames 0..95.
std::string MovieFrameFileName(const DisplacementField& field, int frame);

}  // namespace fennic
