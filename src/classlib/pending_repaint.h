// The repaint a widget's picture asks for after drawing: the rectangles
// drawn are collected, and one repaint of their bounding rectangle is asked
// for at the next pass of the message loop, so a loop of single pixels
// costs no growing region. Part of the library's own sources.
#pragma once

#include <QMetaObject>
#include <QRect>
#include <QWidget>

namespace classlib::detail {

class PendingRepaint {
 public:
  // r in the widget's coordinates; the object lives as long as the widget.
  void Add(QWidget* w, const QRect& r) {
    const QRect part = r.intersected(w->rect());
    if (part.isEmpty()) return;
    dirty_ |= part;
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        w,
        [this, w] {
          posted_ = false;
          w->update(dirty_);
          dirty_ = QRect();
        },
        Qt::QueuedConnection);
  }

 private:
  QRect dirty_;
  bool posted_ = false;
};

}  // namespace classlib::detail
