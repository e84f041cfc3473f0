/*
 * Runs the program's windows and controls on Qt widgets. TApplication keeps the registered forms
 * in order, treats the first one as the main form, and tracks the active form, running its
 * OnActivate when that changes. Every event call goes through Guard or the application's notify,
 * so an exception shows the error box and the program carries on. The message, error and save
 * hooks replace the real dialogs when set. ControlFilter passes each focusable control's focus
 * changes to its form and passes key presses to TEdit::OnKeyDown. With SOIL_SNAPSHOT_DIR set, Run
 * saves the visible windows as PNG files and quits.
 */
#include "forms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace classlib {

namespace {
// Zero means no override, so Screen falls back to the primary screen.
int screenW = 0, screenH = 0;
// A set hook replaces the matching Qt box entirely, so no modal dialog runs.
MessageHook messageHook, errorHook;
SaveHook saveHook;

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// The main form's caption titles every box, or the application name before any form is registered.
QString AppTitle() {
  TForm* m = Application().MainForm();
  return m ? m->windowTitle() : QCoreApplication::applicationName();
}

// Both the Window and Button roles take the colour, and autoFillBackground makes the widget paint
// it behind its children.
void SetBackground(QWidget* w, TColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, QColor::fromRgb(c));
  p.setColor(QPalette::Button, QColor::fromRgb(c));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The application object: an exception that escapes an event handler is
// shown in the standard error box and the program carries on.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  // Catching here covers exceptions from any event handler; returning false reports the event as
  // unhandled once the error box has been shown.
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
      ShowError(ex.what());
    } catch (...) {
      ShowError("Unknown exception");
    }
    return false;
  }
};

// Watches a focusable control: focus changes inside the window and the
// keys the programs handle.
class ControlFilter : public QObject {
 public:
  ControlFilter(TControl* c, QObject* parent) : QObject(parent), control_(c) {}
  // Always returns false, so the widget still receives every event it watches.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      auto r = static_cast<QFocusEvent*>(e)->reason();
      // Focus that comes back when the window is activated or a popup closes is recorded without
      // running exit events.
      const bool silent = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
      control_->Form()->FocusMovedTo(control_, silent);
    } else if (e->type() == QEvent::KeyPress) {
      auto* edit = dynamic_cast<TEdit*>(control_);
      if (edit && edit->OnKeyDown) {
        int k = static_cast<QKeyEvent*>(e)->key();
        int code = k;
        // Only the keys listed get the listed numbers; any other key reaches OnKeyDown as Qt's own
        // key value.
        switch (k) {
          case Qt::Key_Return: case Qt::Key_Enter: code = 13; break;
          case Qt::Key_Down: code = 40; break;
          case Qt::Key_Up: code = 38; break;
          case Qt::Key_Tab: code = 9; break;
          case Qt::Key_Escape: code = 27; break;
          default: break;
        }
        Guard([&] { edit->OnKeyDown(code); });
      }
    }
    return false;
  }

 private:
  TControl* control_;
};
}  // namespace

// Order of choice: the Set override, then the primary screen, then a fixed 1024 x 768 when no
// screen exists.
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
void Screen::Set(int width, int height) { screenW = width; screenH = height; }

// An empty function does nothing; a throwing one shows the error box and control returns to the
// caller normally.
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

void SetMessageHook(MessageHook hook) { messageHook = std::move(hook); }
void SetErrorHook(MessageHook hook) { errorHook = std::move(hook); }
void SetSaveHook(SaveHook hook) { saveHook = std::move(hook); }

void ShowMessage(const std::string& text) {
  // BeginModal(true) clears the active form, so EndModal can make the previous form active again
  // and run its OnActivate.
  TForm* prev = Application().BeginModal(true);
  if (messageHook) {
    messageHook(text);
  } else {
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), Q(text), QMessageBox::Ok, prev);
    box.exec();
  }
  Application().EndModal(prev, true);
}

// The error box leaves the window as it was: closing it does not count as a
// return to the window, so a running or finished animation is not restarted
// by a failed save.
void ShowError(const std::string& text) {
  // BeginModal(false) leaves the active form set, and EndModal(false) restores it by assignment
  // without SetActive, so OnActivate does not run.
  TForm* prev = Application().BeginModal(false);
  if (errorHook) {
    errorHook(text);
  } else {
    QMessageBox box(QMessageBox::Critical, AppTitle(), Q(text), QMessageBox::Ok, prev);
    box.exec();
  }
  Application().EndModal(prev, false);
}

// ---------------------------------------------------------------- application

TApplication& TApplication::Instance() {
  // A function-local static, so every Application() call reaches the same object.
  static TApplication app;
  return app;
}

void TApplication::Initialize(int& argc, char** argv) {
  // An existing application object is kept; only the first call creates one. Closing the last
  // window does not end the loop, because the main form's closeEvent quits explicitly.
  if (QCoreApplication::instance() == nullptr) new GuardedApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt switches the C library to the user's locale; numbers are read and
  // written with a full stop.
  std::setlocale(LC_NUMERIC, "C");
  // Snapshots of the windows may be taken for a given screen size, such as
  // the 1024 x 768 of the worked examples.
  if (std::getenv("SOIL_SNAPSHOT_DIR") != nullptr) {
    if (const char* size = std::getenv("SOIL_SNAPSHOT_SCREEN")) {
      int w = 0, h = 0;
      // "1024x768" gives w = 1024, h = 768; a malformed text or a side outside 1..16384 leaves the
      // screen size unchanged.
      if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384) Screen::Set(w, h);
    }
  }
}

// The first form registered becomes the main form; OnCreate runs after the form is already in the
// list.
void TApplication::Register(TForm* f) {
  forms_.push_back(f);
  if (main_ == nullptr) main_ = f;
  f->RunCreate();
}

int TApplication::Run() {
  if (main_ && !main_->Visible()) main_->Show();
  if (const char* dir = std::getenv("SOIL_SNAPSHOT_DIR")) {
    int ms = 500;
    // The delay defaults to 500 ms; a negative or non-numeric value gives 0, so "-5" snapshots at
    // once.
    if (const char* t = std::getenv("SOIL_SNAPSHOT_MS")) ms = std::max(0, std::atoi(t));
    std::string d = dir;
    // The directory is copied into the lambda, because the snapshot runs after this function
    // returns; quitting afterwards ends exec.
    QTimer::singleShot(ms, [this, d] {
      Snapshot(d);
      QApplication::quit();
    });
  }
  return QApplication::exec();
}

// Setting the form that is already active runs nothing, and a null form clears the active form
// without any event.
void TApplication::SetActive(TForm* f) {
  if (f == active_) return;
  active_ = f;
  if (f && f->OnActivate) Guard(f->OnActivate);
}

TForm* TApplication::BeginModal(bool messageBox) {
  TForm* prev = active_;
  if (messageBox) active_ = nullptr;
  return prev;
}

// A previous form that is now hidden is not brought back; the active form stays as it was, which
// is null after a message box.
void TApplication::EndModal(TForm* previous, bool messageBox) {
  if (messageBox) {
    if (previous && previous->Visible()) SetActive(previous);
  } else if (previous && previous->Visible()) {
    active_ = previous;
  }
}

void TApplication::DestroyForms() {
  // Deleted in reverse order of registration, so the main form goes last; each destructor clears
  // the active form if it is its own.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  forms_.clear();
  main_ = nullptr;
  active_ = nullptr;
}

void TApplication::Snapshot(const std::string& dir) const {
  // mkpath also creates any missing parent folders.
  QDir().mkpath(Q(dir));
  // Only visible windows are written, each to a file named after its form.
  for (TForm* f : forms_)
    if (f->Visible()) RenderToPng(f, dir + "/" + f->Name() + ".png");
}

bool RenderToPng(QWidget* w, const std::string& path) {
  QImage img(w->size(), QImage::Format_RGB32);
  // The white fill shows wherever the widget paints nothing; the result is whether the PNG was
  // saved.
  img.fill(Qt::white);
  w->render(&img);
  return img.save(Q(path), "PNG");
}

// ---------------------------------------------------------------- form

TForm::TForm(const std::string& name) : QWidget(nullptr), name_(name) {
  setObjectName(Q(name));
  // No maximise button, plus the fixed-size dialog hint, matching the fixed size that SetBounds
  // sets.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

TForm::~TForm() {
  auto& app = Application();
  if (app.ActiveForm() == this) app.SetActive(nullptr);
}

void TForm::SetCaption(const std::string& c) { setWindowTitle(Q(c)); }
void TForm::SetColor(TColor c) { SetBackground(this, c); }

void TForm::SetBounds(int left, int top, int width, int height) {
  // The fixed size keeps the user from resizing the window; the geometry then places it.
  setFixedSize(width, height);
  setGeometry(left, top, width, height);
}

void TForm::RunCreate() { Guard(OnCreate); }

// OnShow runs only when the window was hidden. Raising and activating happen on every call, and
// SetActive runs OnActivate only if the active form changes.
void TForm::Show() {
  if (!isVisible()) {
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
  // Only the control losing focus gets an event here; a silent change, or the first focus with no
  // previous control, runs none.
  if (!silent && old) old->DoExit();
}

bool TForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Application().SetActive(this);
  return QWidget::event(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  auto& app = Application();
  // A close asked for from inside OnClose is accepted without running OnClose a second time.
  if (closing_) { e->accept(); return; }
  closing_ = true;
  Guard(OnClose);
  closing_ = false;
  // Closing the main form hides every other form and leaves the event loop, which makes Run
  // return.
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
    // Deferred to the event loop so the close completes first; the main form is made active only
    // if it is still shown and no other form took activation in the meantime.
    QTimer::singleShot(0, m, [m] { if (m->isVisible() && Application().ActiveForm() == nullptr) Application().SetActive(m); });
  }
}

// ---------------------------------------------------------------- controls

TControl::TControl(TForm* form, QWidget* widget, bool focusable) : form_(form), widget_(widget) {
  // The filter is a child of the widget, so it is destroyed along with it.
  if (focusable) widget_->installEventFilter(new ControlFilter(this, widget_));
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }
void TControl::SetPos(int left, int top) { widget_->move(left, top); }
int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
// visible_ holds what was asked for: a control on a hidden form still reports true, where
// isVisible would report false.
void TControl::SetVisible(bool v) { visible_ = v; widget_->setVisible(v); }
bool TControl::Visible() const { return visible_; }
void TControl::SetEnabled(bool e) { widget_->setEnabled(e); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetHint(const std::string& h) { widget_->setToolTip(Q(h)); }
std::string TControl::Hint() const { return S(widget_->toolTip()); }

void TControl::SetFocus() {
  // Recording the focus first runs the exit event now; the FocusIn that setFocus then delivers
  // finds the same control and does nothing.
  form_->FocusMovedTo(this, false);
  widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const { return form_->FocusedControl() == this; }

void TControl::DoExit() { Guard(OnExit); }

TPanel::TPanel(TForm* form, QWidget* parent, const std::string& caption, TColor color, const TFont& font)
    : TControl(form, new QWidget(parent), false) {
  SetBackground(widget_, color);
  label_ = new QLabel(Q(caption), widget_);
  label_->setAlignment(Qt::AlignCenter);
  label_->setFont(QtFont(font));
  QPalette p = label_->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(font.Color));
  label_->setPalette(p);
  // A zero-margin layout makes the centred label fill the whole panel.
  auto* l = new QVBoxLayout(widget_);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(label_);
}

void TPanel::SetCaption(const std::string& c) { label_->setText(Q(c)); }
std::string TPanel::Caption() const { return S(label_->text()); }

TLabel::TLabel(TForm* form, QWidget* parent, int left, int top, const std::string& caption, const TFont& font)
    : TControl(form, new QLabel(Q(caption), parent), false) {
  auto* l = static_cast<QLabel*>(widget_);
  l->setFont(QtFont(font));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(font.Color));
  l->setPalette(p);
  // The label takes the size of its text, so a new caption in SetCaption resizes it again.
  l->adjustSize();
  l->move(left, top);
}

void TLabel::SetCaption(const std::string& c) {
  auto* l = static_cast<QLabel*>(widget_);
  l->setText(Q(c));
  l->adjustSize();
}
std::string TLabel::Caption() const { return S(static_cast<QLabel*>(widget_)->text()); }

TEdit::TEdit(TForm* form, QWidget* parent, int left, int top, int width, int height)
    : TControl(form, new QLineEdit(parent), true) {
  widget_->setGeometry(left, top, width, height);
  widget_->setFont(QtFont(form->FormFont()));
}

QLineEdit* TEdit::Line() const { return static_cast<QLineEdit*>(widget_); }
// The cursor goes back to the start, so the beginning of a long text is what shows.
void TEdit::SetText(const std::string& t) { Line()->setText(Q(t)); Line()->setCursorPosition(0); }
std::string TEdit::Text() const { return S(Line()->text()); }

TCheckBox::TCheckBox(TForm* form, QWidget* parent, int left, int top, int width, int height,
                     const std::string& caption, const TFont& font)
    : TControl(form, new QCheckBox(Q(caption), parent), true) {
  auto* b = Box();
  // Right-to-left puts the box to the right of the text.
  b->setLayoutDirection(Qt::RightToLeft);
  b->setFont(QtFont(font));
  b->setFocusPolicy(Qt::StrongFocus);
  b->setStyleSheet("QCheckBox { spacing: 3px; }");
  // The installed faces are a little wider than the designed ones: a text
  // that would be cut grows the control to the left, keeping its box where
  // it was designed.
  const int need = b->sizeHint().width();
  // With width 100 and need 112, left moves 12 to the left and width becomes 112, so the right
  // edge, where the box is, stays put.
  if (need > width) {
    left -= need - width;
    width = need;
  }
  b->setGeometry(left, top, width, height);
  QObject::connect(b, &QCheckBox::clicked, b, [this] { Guard(OnClick); });
}

QCheckBox* TCheckBox::Box() const { return static_cast<QCheckBox*>(widget_); }
bool TCheckBox::Checked() const { return Box()->isChecked(); }
void TCheckBox::SetChecked(bool c) { Box()->setChecked(c); }

TRadioGroup::TRadioGroup(TForm* form, QWidget* parent, int left, int top, int width, int height,
                         const std::string& caption, const std::vector<std::string>& items, TColor color,
                         const TFont& font)
    : TControl(form, new QGroupBox(Q(caption), parent), false) {
  auto* box = static_cast<QGroupBox*>(widget_);
  SetBackground(box, color);
  box->setFont(QtFont(font));
  box->setGeometry(left, top, width, height);
  group_ = new QButtonGroup(box);
  group_->setExclusive(true);
  const int n = int(items.size());
  // Items are spread over the height below a 16-pixel caption band and above 4 pixels at the
  // bottom. With height 100 and 3 items, avail is 80, the tops are 16, 42 and 69, and each button
  // is 26 high.
  const int top0 = 16, avail = height - top0 - 4;
  for (int i = 0; i < n; ++i) {
    auto* rb = new QRadioButton(Q(items[i]), box);
    rb->setFont(QtFont(font));
    // max(n, 1) avoids dividing by zero; every button is at least 16 high, even if the buttons
    // then overlap.
    rb->setGeometry(8, top0 + avail * i / std::max(n, 1), width - 16, std::max(avail / std::max(n, 1), 16));
    group_->addButton(rb, i);
    buttons_.push_back(rb);
    // Each button gets its own filter so its focus changes reach the form; the key handling does
    // nothing, because the control is not a TEdit.
    rb->installEventFilter(new ControlFilter(this, rb));
  }
  // idToggled fires for the button that turns off as well as the one that turns on. Only a newly
  // checked id runs OnClick, and nothing runs while SetItemIndex is clearing the group.
  QObject::connect(group_, &QButtonGroup::idToggled, box, [this](int id, bool checked) {
    if (!checked || updating_) return;
    if (id == index_) return;
    index_ = id;
    Guard(OnClick);
  });
}

QWidget* TRadioGroup::ItemWidget(int i) const { return buttons_.at(i); }
std::string TRadioGroup::ItemText(int i) const { return S(static_cast<QRadioButton*>(buttons_.at(i))->text()); }

void TRadioGroup::SetItemIndex(int i) {
  // Any out-of-range index is treated as -1, meaning no selection.
  if (i < -1 || i >= Count()) i = -1;
  if (i == index_) return;
  if (i < 0) {
    updating_ = true;
    // An exclusive group will not let every button go unchecked, so exclusivity is turned off
    // while they are cleared.
    group_->setExclusive(false);
    for (auto* b : buttons_) static_cast<QRadioButton*>(b)->setChecked(false);
    group_->setExclusive(true);
    updating_ = false;
    index_ = -1;
    return;
  }
  // The toggled handler updates index_ and runs OnClick, so a change made by the program fires the
  // click event too.
  static_cast<QRadioButton*>(buttons_[i])->setChecked(true);  // raises the click event
}

TSpeedButton::TSpeedButton(TForm* form, QWidget* parent, int left, int top, const std::string& hint,
                           const std::string& glyph, int width, int height)
    : TControl(form, new QToolButton(parent), false) {
  auto* b = static_cast<QToolButton*>(widget_);
  // A click does not take the focus, so the focused control neither exits nor re-enters.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  b->setText(Q(glyph));
  b->setToolTip(Q(hint));
  b->setGeometry(left, top, width, height);
  QFont f = QtFont(TFont::Make("MS Sans Serif", -11, false, clr::Black, true));
  b->setFont(f);
  QObject::connect(b, &QToolButton::clicked, b, [this] { Click(); });
}

void TSpeedButton::Click() { Guard(OnClick); }

namespace {
class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, QImage* image) : QWidget(parent), image_(image) {}
  void paintEvent(QPaintEvent*) override {
    // The image is drawn at its own size from the top-left corner; a null image leaves the widget
    // unpainted.
    QPainter p(this);
    if (!image_->isNull()) p.drawImage(0, 0, *image_);
  }

 private:
  QImage* image_;
};
}  // namespace

TImage::TImage(TForm* form, QWidget* parent) : TControl(form, new ImageWidget(parent, &image_), false) {}

QImage& TImage::Bitmap() {
  // The bitmap follows the widget's size, at least 1 x 1. The old picture is kept at the top-left,
  // new area is white, and the canvas is dropped because it drew on the old image.
  if (image_.isNull() || image_.size() != widget_->size()) {
    QImage fresh(std::max(widget_->width(), 1), std::max(widget_->height(), 1), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    if (!image_.isNull()) {
      QPainter p(&fresh);
      p.drawImage(0, 0, image_);
    }
    image_ = fresh;
    canvas_.reset();
  }
  return image_;
}

TCanvas& TImage::Canvas() {
  Bitmap();
  // Each call schedules a repaint, so drawing through the returned canvas shows on the next paint.
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(&image_);
  widget_->update();
  return *canvas_;
}

void TImage::Repaint() { widget_->update(); }

void TImage::SaveToFile(const std::string& path) {
  QImage& img = Bitmap();
  QSaveFile file(Q(path));
  if (!file.open(QIODevice::WriteOnly))
    throw FileError("Cannot create file \"" + path + "\". " + S(file.errorString()));
  // The image is written as 24-bit BMP through QSaveFile, so a failure before commit leaves any
  // existing file as it was; each failure throws FileError.
  if (!img.convertToFormat(QImage::Format_RGB888).save(&file, "BMP")) {
    file.cancelWriting();
    throw FileError("Cannot write file \"" + path + "\". " + S(file.errorString()));
  }
  if (!file.commit()) throw FileError("Cannot write file \"" + path + "\". " + S(file.errorString()));
}

TTimer::TTimer(QObject* owner, int intervalMs) : timer_(new QTimer(owner)), interval_(intervalMs) {
  timer_->setInterval(intervalMs);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
}

TTimer::~TTimer() = default;

namespace {
// In manual mode SetEnabled records the state but never starts the Qt timer, so ticks come only
// from direct calls to Tick.
bool manualTimers = false;
}
void TTimer::SetManual(bool manual) { manualTimers = manual; }

void TTimer::SetEnabled(bool e) {
  enabled_ = e;
  if (e && !manualTimers) {
    if (!timer_->isActive()) timer_->start();
  } else {
    timer_->stop();
  }
}

void TTimer::Tick() {
  // A disabled timer ignores ticks, including one already queued before it was stopped.
  if (enabled_) Guard(OnTimer);
}

bool TSaveDialog::Execute() {
  SaveRequest r{Title, InitialDir, FileName, DefaultExt, Filter};
  TForm* prev = Application().BeginModal(false);
  std::optional<std::string> chosen;
  if (saveHook) {
    chosen = saveHook(r);
  } else {
    // "Bitmap (*.bmp)|*.bmp" -> "Bitmap (*.bmp)"
    QString filter = Q(Filter);
    QStringList parts = filter.split('|');
    QStringList names;
    // Display names sit at even positions of the split; a trailing name without a pattern is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
    QFileDialog dlg(prev, Q(Title), Q(InitialDir));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(names);
    QString ext = Q(DefaultExt);
    // "*.bmp" and ".bmp" both become "bmp", the form setDefaultSuffix expects.
    ext.remove("*.");
    ext.remove('.');
    dlg.setDefaultSuffix(ext);
    dlg.selectFile(Q(FileName));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) chosen = S(dlg.selectedFiles().first());
  }
  Application().EndModal(prev, false);
  // A cancelled dialog, or an empty answer from the hook, leaves FileName unchanged and returns
  // false.
  if (!chosen || chosen->empty()) return false;
  FileName = *chosen;
  return true;
}

}  // namespace classlib
