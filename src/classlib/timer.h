// A timer of a window: its tick event runs every interval while the timer is
// enabled. An exception that escapes a tick is shown in the standard error
// box; the timer stands still while that box is open, so a failing tick
// shows one box, and it goes on when the box is closed.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

class QObject;
class QTimer;

namespace classlib {

class TTimer {
 public:
  TTimer(QObject* owner, int intervalMs);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;
  void SetEnabled(bool e);
  bool Enabled() const { return enabled_; }
  // Sets the interval (a negative one counts as 0). An enabled timer starts
  // again: its next expiry is one full new interval from now.
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  // True while the timer's own error box is open: ticks do nothing then.
  bool Suspended() const { return suspended_; }
  std::function<void()> OnTimer;
  void Tick();  // what one expiry does (tests call it directly)
  // In manual mode (tests) enabled timers never fire by themselves.
  static void SetManual(bool manual);

 private:
  void Report(const char* what);
  QPointer<QTimer> timer_;
  int interval_;
  bool enabled_ = false;
  bool suspended_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace classlib
