/*
 * Draws one mesh frame into the pixel buffer, then copies its rows into the image's top-left
 * corner, clipped to the narrower and shorter of the two.
 */
#include "fennic_figure.h"

#include <algorithm>
#include <cstring>

namespace fennic_gui {

void DrawScreenFrame(const fennic::DisplacementField& field, const fennic::FrameGeometry& g, int frame,
                     fennic::PixelBuffer& buffer, QImage& image) {
  fennic::DrawFrame(field, g, frame, buffer);
  const int w = std::min(image.width(), buffer.width), h = std::min(image.height(), buffer.height);
  for (int y = 0; y < h; ++y)
    std::memcpy(image.scanLine(y), buffer.pixels.data() + std::size_t(y) * std::size_t(buffer.width),
                std::size_t(w) * sizeof(std::uint32_t));
}

}  // namespace fennic_gui
