/*
 * Turns a displacement field into one drawn frame. FrameGeometryFor sizes the frame from the
 * drawing area, and ProjectMesh places every node on screen at the frame's phase of the cycle.
 * DrawFrame then clears the image and walks the mesh lines through fresh horizons, so that only
 * the parts rising above or falling below what is already drawn are set. Movie file names come
 * from the plate type and the frame number.
 */
#include "mesh_frame.h"

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "pi.h"

namespace fennic {

FrameGeometry FrameGeometryFor(int drawWidth, int drawHeight) {
  FrameGeometry g;
  g.width = drawWidth - 24;
  g.height = drawHeight - 48;
  g.marginX = g.width / 10;
  g.marginY = g.height / 10;
  // (mx + (W' - mx))/2 is W'/2 by integer division: W' = 776 gives 388.
  g.centreX = (g.marginX + (g.width - g.marginX)) / 2;
  g.centreY = (g.marginY + (g.height - g.marginY)) / 2;
  // The cast truncates: 0.8 (388 - 77) = 248.8 becomes 248.
  g.halfSide = static_cast<int>(0.8 * (g.centreX - g.marginX));
  g.amplitudeScale = static_cast<int>(0.8 * (g.centreY - g.marginY));
  return g;
}

ScreenMesh ProjectMesh(const DisplacementField& field, const FrameGeometry& geometry, int frame) {
  ScreenMesh mesh;
  const int g = field.GridLines();
  mesh.gridLines = g;
  if (g == 0) return mesh;
  mesh.nodes.resize(static_cast<std::size_t>(g + 1) * static_cast<std::size_t>(g + 1));
  const int b = g / 2;
  // The second modulo keeps negative frames in 0..95: frame -1 gives 95.
  const int cycleFrame = ((frame % kFramesPerCycle) + kFramesPerCycle) % kFramesPerCycle;
  const double angle = 2.0 * soil::kPi * cycleFrame / kFramesPerCycle;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const double big = geometry.halfSide;
  const double cx = geometry.centreX, cy = geometry.centreY;
  const double a = geometry.amplitudeScale;
  const double spanY = kScreenClampSpans * std::max(geometry.height, 1);
  const double spanX = kScreenClampSpans * std::max(geometry.width, 1);
  for (int i = 0; i <= g; ++i) {
    for (int j = 0; j <= g; ++j) {
      // b nodes from the centre span halfSide pixels: g = 120, b = 60, i = 0 gives xx = -halfSide.
      const double xx = (i - b) * big / b, yy = (j - b) * big / b;
      const double rr = std::sqrt(xx * xx + yy * yy);
      // At the centre node rr is 0, so the direction is fixed to (1, 0) instead of dividing 0 by
      // 0.
      const double cosPhi = (i == b && j == b) ? 1.0 : xx / rr;
      const double sinPhi = (i == b && j == b) ? 0.0 : yy / rr;
      const soil::Complex v = field.At(i, j);
      // The real part of v times exp(i angle), the displacement at this phase.
      const double w = cosine * v.re - sine * v.im;
      const double sx = (kObliqueFactor * sinPhi + cosPhi) * rr + cx;
      const double sy = cy - rr * kObliqueFactor * sinPhi + a * w;
      ScreenNode& node =
          mesh.nodes[static_cast<std::size_t>(i) * static_cast<std::size_t>(g + 1) + static_cast<std::size_t>(j)];
      node.valid = std::isfinite(sx) && std::isfinite(sy);
      // Only finite positions are clamped, which keeps later truncation to int in range and line
      // walks short.
      node.x = node.valid ? std::clamp(sx, -spanX, geometry.width + spanX) : 0.0;
      node.y = node.valid ? std::clamp(sy, -spanY, geometry.height + spanY) : 0.0;
    }
  }
  return mesh;
}

void HorizonLine(Horizons& horizons, PixelBuffer& image, int x1, int y1, int x2, int y2) {
  // The fractional position is ignored; a point that extends both horizons is set twice.
  horizons.Line(x1, y1, x2, y2, [&](int x, int y, double, double) { image.Set(x, y, kMeshColour); });
}

void DrawFrame(const DisplacementField& field, const FrameGeometry& geometry, int frame, PixelBuffer& image) {
  image.Fill(kBackgroundColour);
  if (field.Empty()) return;
  Horizons horizons(geometry);
  const ScreenMesh mesh = ProjectMesh(field, geometry, frame);
  ForEachMeshLine(mesh, [&](int x1, int y1, int x2, int y2) { HorizonLine(horizons, image, x1, y1, x2, y2); });
}

std::string FilePrefix(const DisplacementField& field) { return field.Stiff() ? "FennicS" : "FennicF"; }

std::string MovieFrameFileName(const DisplacementField& field, int frame) {
  // Frames from 1000 on wrap, so 1000 reuses the name of frame 0.
  return FilePrefix(field) + soil::CFormat("%03d", frame % 1000) + ".BMP";
}

}  // namespace fennic
