// What a window shows on the offscreen screen, and which parts of a widget
// Qt painted: for tests of controls that repaint themselves.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace guitest {

// Lets the posted events through, those they post in turn included.
inline void Settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// The surface the window last painted (without letting events through).
inline QImage ShownNow(QWidget* window) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(window->winId(), 0, 0, window->width(), window->height())
      .toImage();
}

// The surface the window shows once the pending repaints are done.
inline QImage Shown(QWidget* window) {
  Settle();
  return ShownNow(window);
}

inline unsigned RgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Collects the regions of the paint events a widget receives.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* w) : widget_(w) { w->installEventFilter(this); }
  ~PaintRecorder() override {
    if (widget_) widget_->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    return false;
  }
  void Clear() {
    painted = QRegion();
    paints = 0;
  }
  QRegion painted;
  int paints = 0;

 private:
  QWidget* widget_;
};

}  // namespace guitest
