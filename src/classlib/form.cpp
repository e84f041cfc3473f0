#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "controls.h"
#include "qt_glue.h"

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
  setFixedSize(width, height);
  setGeometry(left, top, width, height);
  ApplyTitleBar();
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

void TForm::RunCreate() { Guard(OnCreate); }

void TForm::Show() {
  if (!isVisible()) {
    if (centred_ && !shownBefore_)
      setGeometry((Screen::Width() - width()) / 2, (Screen::Height() - height()) / 2, width(), height());
    shownBefore_ = true;
    show();
    Guard(OnShow);
  }
  raise();
  activateWindow();
  Application().SetActive(this);
}

void TForm::Close() { close(); }

void TForm::FocusMovedTo(TControl* c, bool silent) {
  if (c == focused_) return;
  TControl* old = focused_;
  focused_ = c;
  if (!silent && old) old->DoExit();
}

void TForm::ControlGone(TControl* c) {
  if (focused_ == c) focused_ = nullptr;
}

bool TForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Application().SetActive(this);
  return QWidget::event(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  auto& app = Application();
  if (closing_) { e->accept(); return; }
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
    QTimer::singleShot(0, m, [m] { if (m->isVisible() && Application().ActiveForm() == nullptr) Application().SetActive(m); });
  }
}

}  // namespace classlib
