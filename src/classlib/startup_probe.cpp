#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace classlib {

namespace {
// Sees the first paint event of the window or any widget on it (children
// that cover the whole window leave the window itself none) and reports from
// the event loop once that painting (the rest of the tree and the flush
// included) has returned.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QWidget* window) : QObject(window), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("first-window %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};
}  // namespace

bool StartupProbeWanted() { return std::getenv("SOIL_STARTUP_PROBE") != nullptr; }

void ProbeFirstPaint(QWidget* w) { QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(w)); }

}  // namespace classlib
