// The window's own drawing surface: a layer as large as the client area
// that lies above the images placed on the window and below its panels and
// other controls, clear wherever nothing was drawn. What the program draws
// on it shows at once (the layer repaints the part each operation touched)
// and stays until the program clears the layer.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "canvas.h"
#include "pending_repaint.h"

namespace classlib {

class WindowCanvas : public QWidget {
 public:
  explicit WindowCanvas(QWidget* window);
  TCanvas& Canvas() { return canvas_; }
  // Clears the whole layer and repaints it.
  void Clear();
  // Follows the client area to a new size; what was drawn keeps its place.
  void Fit(QSize size);
  // Puts the layer above the window's images and below its other children,
  // which keep their order among themselves.
  void Restack();
  // Marks a child of the window as lying under the layer (an image).
  static void MarkAsUnderlay(QWidget* w);
  static bool IsUnderlay(const QWidget* w);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Damage(const QRect& r);
  QImage image_;
  TCanvas canvas_{&image_};
  detail::PendingRepaint pending_;
  bool drawn_ = false;  // something drawn since the layer was last cleared
};

}  // namespace classlib
