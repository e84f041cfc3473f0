#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <QTimer>

#include "controls.h"
#include "qt_glue.h"
#include "window_canvas.h"

namespace classlib {

using detail::Q;

TForm::TForm(const std::string& name) : QWidget(nullptr), name_(name) {
  setObjectName(Q(name));
  ApplyTitleBar();
}

TForm::~TForm() {
  auto& app = Application();
  if (app.ActiveForm() == this) app.SetActive(nullptr);
}

void TForm::SetCaption(const std::string& c) { setWindowTitle(Q(c)); }
void TForm::SetColor(TColor c) { detail::SetBackground(this, c); }

void TForm::SetBounds(int left, int top, int width, int height) {
  const QSize s = Limited(QSize(width, height));
  if (!sizeable_) setFixedSize(s);
  setGeometry(left, top, s.width(), s.height());
  ApplyTitleBar();
}

void TForm::SetSizeable(bool sizeable) {
  sizeable_ = sizeable;
  if (!sizeable) setFixedSize(Limited(size()));
  ApplyLimits();
  ApplyTitleBar();
}

void TForm::SetClientSize(int width, int height) {
  const QSize s = Limited(QSize(width, height));
  if (!sizeable_) setFixedSize(s);
  resize(s);
}

void TForm::SetMinClientSize(int width, int height) {
  minClient_ = QSize(std::max(width, 0), std::max(height, 0));
  ApplyLimits();
}

void TForm::SetMaxClientSize(int width, int height) {
  maxClient_ = QSize(std::clamp(width, 0, QWIDGETSIZE_MAX), std::clamp(height, 0, QWIDGETSIZE_MAX));
  ApplyLimits();
}

QSize TForm::Limited(QSize s) const {
  // The upper limit first, so the lower one holds where they cross.
  return QSize(std::max(std::min(s.width(), maxClient_.width()), minClient_.width()),
               std::max(std::min(s.height(), maxClient_.height()), minClient_.height()));
}

// A sizeable window hands its limits to the window system, so a drag stops
// at them; a fixed one keeps its size, brought within the limits.
void TForm::ApplyLimits() {
  const QSize s = Limited(size());
  if (sizeable_) {
    setMinimumSize(minClient_);
    setMaximumSize(Limited(maxClient_));
  } else if (FixedSize()) {
    setFixedSize(s);
  }
  if (s != size()) resize(s);
}

void TForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (canvas_) canvas_->Fit(size());
  const QSize s = Limited(size());
  if (s != size()) {
    resize(s);  // its own event reports the size
    return;
  }
  if (isVisible()) ReportSize();
}

void TForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  ReportSize();
}

// Runs OnResize once for each new size. Sizes set inside it are taken as
// reported, so it never runs nested in itself.
void TForm::ReportSize() {
  if (resizing_) return;
  if (sizeReported_ && size() == reportedSize_) return;
  sizeReported_ = true;
  reportedSize_ = size();
  resizing_ = true;
  Guard(OnResize);
  resizing_ = false;
  reportedSize_ = size();
}

bool TForm::FixedSize() const { return minimumSize() == maximumSize(); }

void TForm::SetBorderIcons(BorderIcons icons) {
  icons_ = icons;
  ApplyTitleBar();
}

void TForm::ApplyTitleBar() {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  const bool fixed = FixedSize();
  if (fixed) f |= Qt::MSWindowsFixedSizeDialogHint;
  if (icons_.testFlag(BorderIcon::SystemMenu)) {
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons_.testFlag(BorderIcon::Minimize)) f |= Qt::WindowMinimizeButtonHint;
    if (icons_.testFlag(BorderIcon::Maximize) && !fixed) f |= Qt::WindowMaximizeButtonHint;
  }
  if (f == windowFlags()) return;
  // New flags take the window off the screen and may move it; a shown
  // window comes back, and a placed one stays where it was placed.
  const bool shown = isVisible(), placed = testAttribute(Qt::WA_Moved);
  const QRect client = geometry();
  setWindowFlags(f);
  if (placed) setGeometry(client);
  if (shown) show();
}

TCanvas& TForm::Canvas() {
  if (canvas_ == nullptr) canvas_ = new WindowCanvas(this);
  return canvas_->Canvas();
}

void TForm::Repaint() {
  if (canvas_) canvas_->Clear();
  update();
}

void TForm::PlaceUnderCanvas(QWidget* image) {
  WindowCanvas::MarkAsUnderlay(image);
  if (canvas_ && image->parentWidget() == this) image->stackUnder(canvas_);
}

void TForm::RunCreate() { Guard(OnCreate); }

QRect FrameKeptOnScreen(const QRect& client, const QMargins& frame, const QRect& screen) {
  const QRect outer = client.marginsAdded(frame);
  int dx = 0, dy = 0;
  if (outer.width() <= screen.width() && outer.right() > screen.right()) dx = screen.right() - outer.right();
  if (outer.left() + dx < screen.left()) dx = screen.left() - outer.left();
  if (outer.height() <= screen.height() && outer.bottom() > screen.bottom()) dy = screen.bottom() - outer.bottom();
  if (outer.top() + dy < screen.top()) dy = screen.top() - outer.top();
  return client.translated(dx, dy);
}

namespace {
// The frame the window system draws around a window. The platforms without
// a screen (offscreen, minimal) draw none, whatever margins they report.
QMargins FrameMargins(const QWidget* w) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return {};
  const QRect outer = w->frameGeometry(), client = w->geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                  outer.bottom() - client.bottom());
}
}  // namespace

// The screen is the layer's (Screen::Width() x Screen::Height()); the
// frame's margins are those the window system reports, none while it
// reports none (before the window manager has framed the window).
void TForm::KeepFrameOnScreen() {
  const QMargins m = FrameMargins(this);
  placedWith_ = m;
  const QRect client = geometry();
  const QRect placed = FrameKeptOnScreen(client, m, QRect(0, 0, Screen::Width(), Screen::Height()));
  if (placed != client) setGeometry(placed);
}

void TForm::Show() {
  if (!isVisible()) {
    const bool first = !shownBefore_;
    if (centred_ && first)
      setGeometry((Screen::Width() - width()) / 2, (Screen::Height() - height()) / 2, width(), height());
    shownBefore_ = true;
    show();
    if (first && testAttribute(Qt::WA_Moved)) {
      placing_ = true;
      KeepFrameOnScreen();
    }
    Guard(OnShow);
  }
  // A minimised window comes back in the size it had before.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  Application().SetActive(this);
}

void TForm::Close() { close(); }

void TForm::FocusMovedTo(TControl* c, bool silent) {
  if (c == focused_) return;
  TControl* old = focused_;
  focused_ = c;
  if (silent) return;
  // A control the focus passes through within an exit event is neither
  // entered nor exited: an exit event that moves the focus on enters the
  // control it moves it to.
  TControl* const outer = entering_;
  entering_ = c;
  if (old && old != outer) old->DoExit();
  entering_ = outer;
  if (c && focused_ == c) c->DoEnter();
}

void TForm::ControlGone(TControl* c) {
  if (focused_ == c) focused_ = nullptr;
  if (entering_ == c) entering_ = nullptr;
}

bool TForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Application().SetActive(this);
  // The window manager frames a window after it is shown and moves it
  // then: the placement is made again once with the frame's real size.
  const QEvent::Type t = e->type();
  const bool framed = t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowActivate || t == QEvent::Paint;
  if (placing_ && framed && FrameMargins(this) != placedWith_) {
    placing_ = false;
    KeepFrameOnScreen();
  }
  return QWidget::event(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  auto& app = Application();
  if (closing_) {
    e->accept();
    return;
  }
  closing_ = true;
  Guard(OnClose);
  closing_ = false;
  if (this == app.MainForm()) {
    e->accept();
    for (TForm* f : app.Forms())
      if (f != this) f->hide();
    QApplication::quit();
    return;
  }
  e->accept();  // hides the window; it is not destroyed
  if (app.ActiveForm() == this) {
    app.SetActive(nullptr);
    TForm* m = app.MainForm();
    QTimer::singleShot(0, m, [m] {
      if (m->isVisible() && Application().ActiveForm() == nullptr) Application().SetActive(m);
    });
  }
}

}  // namespace classlib
