/*
 * Sets up and drives the Qt application behind the window library. Initialize creates a
 * GuardedApplication, whose notify catches exceptions that escape event handlers and shows them in
 * the error box. Forms are registered in creation order, and the first one becomes the main form.
 * Run shows the main form and enters the event loop. The screen size and the message pump hook are
 * file-level state read by the functions here. When SOIL_SNAPSHOT_DIR is set, Initialize may fix
 * the screen size from SOIL_SNAPSHOT_SCREEN, and Run arms one timer that writes PNGs of the
 * visible forms and then quits.
 */
#include "application.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <utility>

#include "dialogs.h"
#include "form.h"
#include "qt_glue.h"
#include "startup_probe.h"

namespace classlib {

using detail::Q;

namespace {
// Zero means not set: Screen::Width and Height then fall back to the primary screen.
int screenW = 0, screenH = 0;

// The application object: an exception that escapes an event handler is
// shown in the standard error box and the program carries on.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
      ShowError(ex.what());
    } catch (...) {
      ShowError("Unknown exception");
    }
    // After a caught exception, false is returned for the event and the event loop keeps running.
    return false;
  }
};

// "1024x768" with both sides in 1 .. 16384.
bool ParseScreenSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  // ParseCount rejects signs and trailing text, so "1024x768x2" fails on its second part and
  // "x768" fails on its empty first part.
  const auto a = ParseCount(text.substr(0, x), 1, 16384), b = ParseCount(text.substr(x + 1), 1, 16384);
  if (!a || !b) return false;
  w = *a;
  h = *b;
  return true;
}
}  // namespace

// A size given through Set wins; otherwise the primary screen is used, and 1024 when no screen
// exists.
int Screen::Width() {
  if (screenW > 0) return screenW;
  if (auto* s = QGuiApplication::primaryScreen()) return s->geometry().width();
  return 1024;
}
int Screen::Height() {
  if (screenH > 0) return screenH;
  if (auto* s = QGuiApplication::primaryScreen()) return s->geometry().height();
  return 768;
}
// Setting zero or a negative value makes Width and Height fall back to the screen again.
void Screen::Set(int width, int height) {
  screenW = width;
  screenH = height;
}

void Guard(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& ex) {
    ShowError(ex.what());
  } catch (...) {
    ShowError("Unknown exception");
  }
}

namespace {
std::function<void()> pumpHook;
int pumpCalls = 0;
}  // namespace

// Calls served by the hook are counted too, so tests see every pump a loop made.
void ProcessMessages(bool waitForMore) {
  ++pumpCalls;
  if (pumpHook) {
    // A copy: the hook may switch itself off or set another one.
    const std::function<void()> hook = pumpHook;
    Guard(hook);
    return;
  }
  QCoreApplication::processEvents(waitForMore ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void SetProcessMessagesHook(std::function<void()> hook) { pumpHook = std::move(hook); }

int ProcessMessagesCalls() { return pumpCalls; }

std::optional<int> ParseCount(const std::string& text, int lo, int hi) {
  // from_chars accepts a leading minus, so the first character must be a digit; "-5" and " 5" both
  // give nothing.
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  int v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  // Overflow sets ec, a partial parse such as "12a" stops before end, and values outside lo..hi
  // are rejected; each of these gives nothing.
  if (r.ec != std::errc() || r.ptr != end || v < lo || v > hi) return std::nullopt;
  return v;
}

int SnapshotDelayMs() {
  const char* t = std::getenv("SOIL_SNAPSHOT_MS");
  if (t == nullptr) return 500;
  // An unreadable value such as "abc", or one above the bound such as "700000", falls back to 500.
  return ParseCount(t, 0, 600000).value_or(500);
}

TApplication& TApplication::Instance() {
  static TApplication app;
  return app;
}

void TApplication::Initialize(int& argc, char** argv) {
  // A second Initialize keeps the existing application object and only repeats the settings below.
  if (QCoreApplication::instance() == nullptr) new GuardedApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt switches the C library to the user's locale; numbers are read and
  // written with a full stop.
  std::setlocale(LC_NUMERIC, "C");
  // Snapshots of the windows may be taken for a given screen size (such as
  // 1024 x 768), the windows then laid out as on a screen of that size.
  if (std::getenv("SOIL_SNAPSHOT_DIR") != nullptr) {
    if (const char* size = std::getenv("SOIL_SNAPSHOT_SCREEN")) {
      int w = 0, h = 0;
      if (ParseScreenSize(size, w, h)) Screen::Set(w, h);
    }
  }
}

// Forms are kept in creation order; DestroyForms deletes them in reverse.
void TApplication::Register(TForm* f) {
  forms_.push_back(f);
  if (main_ == nullptr) main_ = f;
  f->RunCreate();
}

int TApplication::Run() {
  if (main_ && StartupProbeWanted()) ProbeFirstPaint(main_);
  if (main_ && !main_->Visible()) main_->Show();
  if (const char* dir = std::getenv("SOIL_SNAPSHOT_DIR")) {
    std::string d = dir;
    // The directory is copied into the lambda so the timer does not hold on to the environment
    // pointer.
    QTimer::singleShot(SnapshotDelayMs(), [this, d] {
      Snapshot(d);
      QApplication::quit();
    });
  }
  return QApplication::exec();
}

void TApplication::SetActive(TForm* f) {
  if (f == active_) return;
  active_ = f;
  // The activation event runs only on a change, so activating the same form twice runs it once.
  if (f && f->OnActivate) Guard(f->OnActivate);
}

TForm* TApplication::BeginModal(bool messageBox) {
  TForm* prev = active_;
  // Clearing active_ makes the SetActive in EndModal see a change, so the form's activation event
  // runs again; other dialogs leave active_ alone.
  if (messageBox) active_ = nullptr;
  return prev;
}

void TApplication::EndModal(TForm* previous, bool messageBox) {
  if (messageBox) {
    if (previous && previous->Visible()) SetActive(previous);
  } else if (previous && previous->Visible()) {
    // Restored directly, without SetActive, so no activation event runs.
    active_ = previous;
  }
}

void TApplication::DestroyForms() {
  // Reverse order deletes the main form, created first, last.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  forms_.clear();
  main_ = nullptr;
  active_ = nullptr;
}

void TApplication::Snapshot(const std::string& dir) const {
  QDir().mkpath(Q(dir));
  for (TForm* f : forms_)
    if (f->Visible()) RenderToPng(f, dir + "/" + f->Name() + ".png");
}

bool RenderToPng(QWidget* w, const std::string& path) {
  // The image is filled white first, so any part the widget does not paint comes out white.
  QImage img(w->size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  w->render(&img);
  return img.save(Q(path), "PNG");
}

}  // namespace classlib
