// The vibrating-plate program's screen figure: one frame of the hidden-line
// mesh, drawn by the kernel on a pixel buffer (mesh_frame) and copied into
// the window's image, from which the window and the bitmap files take it.
#pragma once

#include <QImage>

#include "mesh_frame.h"
#include "surface_field.h"

namespace fennic_gui {

// Frame number frame of the field in the geometry g: drawn into the buffer
// (all of it cleared first), then its rows copied into the top-left corner of
// the image, as much of them as both hold.
void DrawScreenFrame(const fennic::DisplacementField& field, const fennic::FrameGeometry& g, int frame,
                     fennic::PixelBuffer& buffer, QImage& image);

}  // namespace fennic_gui
