/*
 * Wraps a Qt precise timer whose timeout calls Tick, which runs OnTimer only while the timer is
 * enabled and not suspended. A process-wide manual flag keeps every Qt timer stopped, so ticks
 * then come only from direct Tick calls. Report stops the timer while the error box is open, then
 * restores the running state that SetEnabled gives, unless the timer was destroyed meanwhile,
 * which the shared alive flag detects.
 */
#include "timer.h"

#include <QTimer>
#include <exception>
#include <string>

#include "dialogs.h"

namespace classlib {

namespace {
bool manualTimers = false;
}

TTimer::TTimer(QObject* owner, int intervalMs) : timer_(new QTimer(owner)), interval_(intervalMs < 0 ? 0 : intervalMs) {
  timer_->setInterval(interval_);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
}

TTimer::~TTimer() {
  *alive_ = false;
  delete timer_.data();  // no expiry reaches a timer that is gone
}

void TTimer::SetManual(bool manual) { manualTimers = manual; }

void TTimer::SetEnabled(bool e) {
  enabled_ = e;
  if (!timer_) return;
  if (e && !manualTimers && !suspended_) {
    if (!timer_->isActive()) timer_->start();
  } else {
    timer_->stop();
  }
}

void TTimer::SetInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  if (!timer_) return;
  timer_->setInterval(interval_);
  if (enabled_ && !manualTimers && !suspended_) timer_->start();
}

void TTimer::Tick() {
  if (!enabled_ || suspended_ || !OnTimer) return;
  try {
    OnTimer();
  } catch (const std::exception& ex) {
    Report(ex.what());
  } catch (...) {
    Report("Unknown exception");
  }
}

void TTimer::Report(const char* what) {
  const std::string text = what;
  // The flag is copied into a local so it stays readable after the error box's owner deletes this
  // object.
  const std::shared_ptr<bool> alive = alive_;
  suspended_ = true;
  if (timer_) timer_->stop();
  ShowError(text);
  if (!*alive) return;  // the box's owner destroyed the timer meanwhile
  suspended_ = false;
  SetEnabled(enabled_);
}

}  // namespace classlib
