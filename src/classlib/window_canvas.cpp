/*
 * A transparent child widget covers the window and holds an ARGB image that its TCanvas draws
 * into. Each canvas operation reports its rectangle through the damage hook, which marks the layer
 * as drawn and queues a repaint of that area. paintEvent copies only the repainted rectangles from
 * the image and paints nothing until something is drawn. Restack keeps the layer between the
 * underlay children and the rest, and Fit resizes the image, keeping old pixels only when
 * something was drawn.
 */
#include "window_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace classlib {

namespace {
constexpr const char* kUnderlay = "classlibUnderlay";
}

WindowCanvas::WindowCanvas(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // The image is at least 1 x 1, so it stays valid for a window of zero width or height.
  image_ = QImage(std::max(window->width(), 1), std::max(window->height(), 1), QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  canvas_.SetDamageHook([this](const QRect& r) { Damage(r); });
  setGeometry(0, 0, window->width(), window->height());
  Restack();
  show();
}

void WindowCanvas::MarkAsUnderlay(QWidget* w) { w->setProperty(kUnderlay, true); }
bool WindowCanvas::IsUnderlay(const QWidget* w) { return w->property(kUnderlay).toBool(); }

void WindowCanvas::Restack() {
  raise();
  const QObjectList children = parentWidget()->children();  // bottom to top
  for (QObject* o : children) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w == this || w->isWindow() || IsUnderlay(w)) continue;
    // Raising the remaining children one by one, in their existing order, puts them all above the
    // layer without changing their order; underlays stay beneath it.
    w->raise();
  }
}

void WindowCanvas::Damage(const QRect& r) {
  drawn_ = true;
  pending_.Add(this, r);
}

void WindowCanvas::Clear() {
  image_.fill(Qt::transparent);
  drawn_ = false;
  update();
}

void WindowCanvas::Fit(QSize size) {
  setGeometry(0, 0, size.width(), size.height());
  const QSize s(std::max(size.width(), 1), std::max(size.height(), 1));
  if (s == image_.size()) return;
  QImage fresh(s, QImage::Format_ARGB32_Premultiplied);
  fresh.fill(Qt::transparent);
  if (drawn_) {
    QPainter p(&fresh);
    // Source mode copies the old pixels with their alpha instead of blending them onto the
    // transparent fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(fresh);  // the canvas keeps drawing into image_
}

void WindowCanvas::paintEvent(QPaintEvent* e) {
  if (!drawn_) return;
  QPainter p(this);
  for (const QRect& r : e->region()) p.drawImage(r, image_, r);
}

}  // namespace classlib
