#include "controls.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "file_writer.h"
#include "pending_repaint.h"
#include "qt_glue.h"

namespace classlib {

using detail::Q;
using detail::S;

namespace {
// The virtual key code of a Qt key: the keys the programs handle by their
// codes, every other key by its Qt code.
int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::Enter;
    case Qt::Key_Down:
      return keys::Down;
    case Qt::Key_Up:
      return keys::Up;
    case Qt::Key_Tab:
      return keys::Tab;
    case Qt::Key_Escape:
      return keys::Escape;
    default:
      return qtKey;
  }
}

// Watches a focusable widget of a control: focus changes inside the window
// and the keys the programs handle.
class ControlFilter : public QObject {
 public:
  ControlFilter(TControl* c, QObject* parent) : QObject(parent), control_(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      auto r = static_cast<QFocusEvent*>(e)->reason();
      const bool silent = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
      control_->Form()->FocusMovedTo(control_, silent);
    } else if (e->type() == QEvent::KeyPress) {
      control_->KeyDown(KeyCode(static_cast<QKeyEvent*>(e)->key()));
    }
    return false;
  }

 private:
  TControl* control_;
};

// Keeps Tab at the checked item of a radio group: when the focus leaves an
// item, the group's stop goes back to the checked one; when Tab brings the
// focus to an item that is no longer checked (the exit event of the control
// left behind may have changed the choice), it goes on to the checked one.
// Tab and Shift+Tab on an item leave the group, whichever item has the
// focus: the items take no Tab stop while the key moves the focus on.
class TabStopFilter : public QObject {
 public:
  TabStopFilter(std::function<void()> left, std::function<QWidget*()> checked, std::function<void()> noStops,
                QObject* parent)
      : QObject(parent), left_(std::move(left)), checked_(std::move(checked)), noStops_(std::move(noStops)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) left_();
    if (e->type() == QEvent::FocusIn) {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      QWidget* c = checked_();
      if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason) && c && c != o) c->setFocus(r);
    }
    if (e->type() == QEvent::KeyPress && !passing_) {
      const auto* k = static_cast<QKeyEvent*>(e);
      const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
      if (tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        noStops_();
        passing_ = true;
        o->event(e);  // the item's own handling of the key: the focus moves on
        passing_ = false;
        left_();
        return true;
      }
    }
    return false;
  }

 private:
  std::function<void()> left_;
  std::function<QWidget*()> checked_;
  std::function<void()> noStops_;
  bool passing_ = false;
};

void SetTextColor(QWidget* w, TColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(c));
  w->setPalette(p);
}
}  // namespace

TControl::TControl(TForm* form, QWidget* widget, bool focusable)
    : form_(form), widget_(widget), formAlive_(form), widgetAlive_(widget) {
  if (focusable) Watch(widget_);
}

TControl::~TControl() {
  for (auto& c : connections_) QObject::disconnect(c);
  for (auto& f : filters_) delete f.data();  // a filter whose widget is gone is gone too
  if (formAlive_) formAlive_->ControlGone(this);
}

void TControl::Watch(QWidget* w) {
  auto* f = new ControlFilter(this, w);
  w->installEventFilter(f);
  filters_.emplace_back(f);
}

void TControl::SetBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }
void TControl::SetPos(int left, int top) { widget_->move(left, top); }
int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
void TControl::SetVisible(bool v) {
  visible_ = v;
  widget_->setVisible(v);
}
bool TControl::Visible() const { return visible_; }
void TControl::SetEnabled(bool e) { widget_->setEnabled(e); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetHint(const std::string& h) { widget_->setToolTip(Q(h)); }
std::string TControl::Hint() const { return S(widget_->toolTip()); }

void TControl::SetFocus() {
  form_->FocusMovedTo(this, false);
  widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const { return form_->FocusedControl() == this; }

void TControl::DoEnter() { Guard(OnEnter); }
void TControl::DoExit() { Guard(OnExit); }

TPanel::TPanel(TForm* form, QWidget* parent, const std::string& caption, TColor color, const TFont& font)
    : TControl(form, new QWidget(parent), false) {
  detail::SetBackground(widget_, color);
  label_ = new QLabel(Q(caption), widget_);
  label_->setAlignment(Qt::AlignCenter);
  label_->setFont(QtFont(font));
  SetTextColor(label_, font.Color);
  auto* l = new QVBoxLayout(widget_);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(label_);
}

void TPanel::SetCaption(const std::string& c) { label_->setText(Q(c)); }
std::string TPanel::Caption() const { return S(label_->text()); }

TLabel::TLabel(TForm* form, QWidget* parent, int left, int top, const std::string& caption, const TFont& font)
    : TControl(form, new QLabel(DisplayText(font, caption), parent), false), font_(font), caption_(caption) {
  auto* l = static_cast<QLabel*>(widget_);
  l->setFont(QtFont(font));
  SetTextColor(l, font.Color);
  l->adjustSize();
  l->move(left, top);
}

void TLabel::SetCaption(const std::string& c) {
  caption_ = c;
  auto* l = static_cast<QLabel*>(widget_);
  l->setText(DisplayText(font_, c));
  l->adjustSize();
}
std::string TLabel::Caption() const { return caption_; }

TEdit::TEdit(TForm* form, QWidget* parent, int left, int top, int width, int height)
    : TControl(form, new QLineEdit(parent), true) {
  widget_->setGeometry(left, top, width, height);
  widget_->setFont(QtFont(form->FormFont()));
}

QLineEdit* TEdit::Line() const { return static_cast<QLineEdit*>(widget_); }
void TEdit::SetText(const std::string& t) {
  Line()->setText(Q(t));
  Line()->setCursorPosition(0);
}
std::string TEdit::Text() const { return S(Line()->text()); }
void TEdit::SetCaretToEnd() { Line()->setCursorPosition(int(Line()->text().size())); }
void TEdit::SetReadOnly(bool r) { Line()->setReadOnly(r); }
bool TEdit::ReadOnly() const { return Line()->isReadOnly(); }

// QPalette::setColor with a role and no group sets every group.
void TEdit::SetColor(TColor c) {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Base, QColor::fromRgb(c));
  widget_->setPalette(p);
}

void TEdit::SetTextColor(TColor c) {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Text, QColor::fromRgb(c));
  widget_->setPalette(p);
}

void TEdit::KeyDown(int code) {
  if (OnKeyDown) Guard([&] { OnKeyDown(code); });
}

TCheckBox::TCheckBox(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption,
                     const TFont& font, BoxSide side)
    : TControl(form, new QCheckBox(Q(caption), parent), true), side_(side) {
  auto* b = Box();
  b->setLayoutDirection(side == BoxSide::Right ? Qt::RightToLeft : Qt::LeftToRight);
  b->setFont(QtFont(font));
  b->setFocusPolicy(Qt::StrongFocus);
  b->setStyleSheet("QCheckBox { spacing: 3px; }");
  // The installed faces are a little wider than the designed ones: a text
  // that would be cut grows the control away from its box, keeping the box
  // where it was designed.
  const int need = b->sizeHint().width();
  if (need > width) {
    if (side == BoxSide::Right) left -= need - width;
    width = need;
  }
  b->setGeometry(left, top, width, height);
  Keep(QObject::connect(b, &QCheckBox::clicked, b, [this] { Guard(OnClick); }));
}

QCheckBox* TCheckBox::Box() const { return static_cast<QCheckBox*>(widget_); }
bool TCheckBox::Checked() const { return Box()->isChecked(); }
void TCheckBox::SetChecked(bool c) { Box()->setChecked(c); }
void TCheckBox::SetColor(TColor c) { detail::SetBackground(Box(), c); }

TRadioGroup::TRadioGroup(TForm* form, QWidget* parent, int left, int top, int width, int height,
                         const std::string& caption, const std::vector<std::string>& items, TColor color,
                         const TFont& font)
    : TControl(form, new QGroupBox(Q(caption), parent), false) {
  auto* box = static_cast<QGroupBox*>(widget_);
  detail::SetBackground(box, color);
  box->setFont(QtFont(font));
  box->setGeometry(left, top, width, height);
  group_ = new QButtonGroup(box);
  group_->setExclusive(true);
  const int n = int(items.size());
  const int top0 = 16, avail = height - top0 - 4;
  for (int i = 0; i < n; ++i) {
    auto* rb = new QRadioButton(Q(items[i]), box);
    rb->setFont(QtFont(font));
    rb->setGeometry(8, top0 + avail * i / std::max(n, 1), width - 16, std::max(avail / std::max(n, 1), 16));
    group_->addButton(rb, i);
    buttons_.push_back(rb);
    // Installed before the focus watch, so that it sees a focus-in after
    // the exit event that the watch runs.
    auto* f = new TabStopFilter([this] { KeepTabStopOnChecked(); }, [this] { return group_->checkedButton(); },
                                [this] {
                                  for (QWidget* b : buttons_)
                                    b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
                                },
                                rb);
    rb->installEventFilter(f);
    tabFilters_.emplace_back(f);
    Watch(rb);
  }
  KeepTabStopOnChecked();
  Keep(QObject::connect(group_, &QButtonGroup::idToggled, box, [this](int id, bool checked) {
    // A mouse or key click holds back the repaint of its button until the
    // click is over, and so of the button it unchecks: the click event may
    // run long (letting the message loop run) or choose another item
    // nested in it, so both are repainted now and the group shows the
    // item that runs.
    buttons_[id]->update();
    KeepTabStopOnChecked();
    if (!checked || updating_) return;
    if (id == index_) return;
    index_ = id;
    Guard(OnClick);
  }));
  // A click (mouse or space bar) on the item that was selected when it was
  // pressed chooses that item again.
  Keep(QObject::connect(group_, &QButtonGroup::idPressed, box, [this](int) { indexAtPress_ = index_; }));
  Keep(QObject::connect(group_, &QButtonGroup::idClicked, box, [this](int id) {
    const bool again = id == indexAtPress_ && id == index_;
    indexAtPress_ = -1;
    if (again) Guard(OnChosenAgain);
  }));
}

TRadioGroup::~TRadioGroup() {
  for (auto& f : tabFilters_) delete f.data();
}

QWidget* TRadioGroup::ItemWidget(int i) const { return buttons_.at(i); }
std::string TRadioGroup::ItemText(int i) const { return S(static_cast<QRadioButton*>(buttons_.at(i))->text()); }

void TRadioGroup::SetItemIndex(int i) {
  if (i < -1 || i >= Count()) i = -1;
  if (i == index_) return;
  if (i < 0) {
    updating_ = true;
    group_->setExclusive(false);
    for (auto* b : buttons_) static_cast<QRadioButton*>(b)->setChecked(false);
    group_->setExclusive(true);
    updating_ = false;
    index_ = -1;
    KeepTabStopOnChecked();
    return;
  }
  static_cast<QRadioButton*>(buttons_[i])->setChecked(true);  // raises the click event
}

// The focus policy of a button decides whether Tab stops at it. A button
// that gains the focus takes the group's stop; once the focus has left it,
// the stop goes back to the checked item.
void TRadioGroup::KeepTabStopOnChecked() {
  if (buttons_.empty()) return;
  QAbstractButton* stop = group_->checkedButton();
  if (stop == nullptr) stop = static_cast<QAbstractButton*>(buttons_.front());
  for (QWidget* b : buttons_) {
    if (b->hasFocus() && b != stop) continue;
    const Qt::FocusPolicy p = b->focusPolicy();
    b->setFocusPolicy(b == stop ? Qt::FocusPolicy(p | Qt::TabFocus) : Qt::FocusPolicy(p & ~Qt::TabFocus));
  }
}

void SetTabOrder(const std::vector<TControl*>& order) {
  std::vector<QWidget*> chain;
  for (const TControl* c : order)
    for (QWidget* w : c->TabWidgets()) chain.push_back(w);
  for (size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

TSpeedButton::TSpeedButton(TForm* form, QWidget* parent, int left, int top, const std::string& hint,
                           const std::string& glyph, int width, int height)
    : TControl(form, new QToolButton(parent), false) {
  auto* b = static_cast<QToolButton*>(widget_);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  b->setText(Q(glyph));
  b->setToolTip(Q(hint));
  b->setGeometry(left, top, width, height);
  b->setFont(QtFont(TFont::Make("MS Sans Serif", -11, false, clr::Black, true)));
  Keep(QObject::connect(b, &QToolButton::clicked, b, [this] { Click(); }));
}

void TSpeedButton::Click() { Guard(OnClick); }

TButton::TButton(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(form, new QPushButton(Q(caption), parent), true) {
  auto* b = static_cast<QPushButton*>(widget_);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setAutoDefault(false);
  b->setFont(QtFont(form->FormFont()));
  b->setGeometry(left, top, width, height);
  // A mouse press has moved the focus already when the window is active;
  // Click moves it where it has not.
  Keep(QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); }));
}

bool TButton::Usable() const { return visible_ && widget_->isEnabled(); }

void TButton::Click() {
  if (!Usable()) return;
  if (!Focused()) SetFocus();
  if (!Usable()) return;  // the exit event took the button away
  Guard(OnClick);
}

void TButton::SetCaption(const std::string& c) { static_cast<QPushButton*>(widget_)->setText(Q(c)); }
std::string TButton::Caption() const { return S(static_cast<QPushButton*>(widget_)->text()); }

namespace {
// A sunken grey bar with the filled part in navy, from the left.
class ProgressWidget : public QWidget {
 public:
  explicit ProgressWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  int min = 0, max = 100, pos = 0;
  // Width of the filled part inside the one-pixel border.
  int Filled() const {
    const int inner = std::max(width() - 2, 0);
    if (max <= min) return 0;
    return int(static_cast<long long>(inner) * (static_cast<long long>(pos) - min) /
               (static_cast<long long>(max) - min));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(0, 0, w, h, QColor::fromRgb(clr::Silver));
    p.fillRect(1, 1, Filled(), std::max(h - 2, 0), QColor::fromRgb(clr::Navy));
    p.setPen(QColor::fromRgb(clr::Gray));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor::fromRgb(clr::White));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
  }
};
}  // namespace

TProgressBar::TProgressBar(TForm* form, QWidget* parent, int left, int top, int width, int height)
    : TControl(form, new ProgressWidget(parent), false) {
  widget_->setGeometry(left, top, width, height);
}

void TProgressBar::SetMin(int v) {
  auto* b = static_cast<ProgressWidget*>(widget_);
  b->min = v;
  b->max = std::max(b->max, v);
  SetPosition(b->pos);
}

void TProgressBar::SetMax(int v) {
  auto* b = static_cast<ProgressWidget*>(widget_);
  b->max = v;
  b->min = std::min(b->min, v);
  SetPosition(b->pos);
}

// A repaint now, not an update later: the loop that sets the position may
// not let the message loop run until it ends.
void TProgressBar::SetPosition(int v) {
  auto* b = static_cast<ProgressWidget*>(widget_);
  b->pos = std::clamp(v, b->min, b->max);
  b->repaint();
}

int TProgressBar::Min() const { return static_cast<ProgressWidget*>(widget_)->min; }
int TProgressBar::Max() const { return static_cast<ProgressWidget*>(widget_)->max; }
int TProgressBar::Position() const { return static_cast<ProgressWidget*>(widget_)->pos; }

namespace {
class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, const QImage* image) : QWidget(parent), image_(image) {}
  void Detach() { image_ = nullptr; }
  void Damage(const QRect& r) { pending_.Add(this, r); }
  void paintEvent(QPaintEvent*) override {
    if (image_ == nullptr || image_->isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, *image_);
  }

 private:
  const QImage* image_;
  detail::PendingRepaint pending_;
};
}  // namespace

TImage::TImage(TForm* form, QWidget* parent) : TControl(form, new ImageWidget(parent, &image_), false) {
  if (form) form->PlaceUnderCanvas(widget_);
}

TImage::~TImage() {
  if (auto* w = static_cast<ImageWidget*>(LiveWidget())) w->Detach();
}

QImage& TImage::Bitmap() {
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
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(&image_);
    // What is drawn later through a canvas the program keeps shows too.
    QPointer<ImageWidget> w = static_cast<ImageWidget*>(widget_);
    canvas_->SetDamageHook([w](const QRect& r) {
      if (w) w->Damage(r);
    });
  }
  widget_->update();
  return *canvas_;
}

void TImage::Repaint() { widget_->update(); }

void TImage::InvalidateRect(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 > x1 && y2 > y1) widget_->update(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TImage::SaveToFile(const std::string& path) {
  QByteArray bmp;
  {
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!Bitmap().convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
      throw FileError(FileErrorText(path, WriteFailure{"Cannot write file", "Not enough memory for the bitmap."}));
  }
  if (const auto failure = WriteWholeFile(path, std::string_view(bmp.constData(), size_t(bmp.size()))))
    throw FileError(FileErrorText(path, *failure));
}

}  // namespace classlib
