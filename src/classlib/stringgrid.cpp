/*
 * A grid of text cells painted by hand on a QWidget: row 0 and column 0 are fixed and never
 * current, and the other cells are edited through one QLineEdit laid over the current cell. The
 * cells are one vector of colCount*rowCount strings, row by row; columns have their own widths,
 * all rows share one height, and one-pixel lines run round and between the cells, which CellRect,
 * CellAt and Paint all count alike. GridWidget and GridEditor hand their paint, mouse, key and
 * focus events to the grid. Every change of the current cell from the user goes through MoveTo,
 * which asks OnSelectCell first; the editor writes its text straight back into the current cell.
 */
#include "stringgrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "qt_glue.h"

namespace classlib {

using detail::Q;
using detail::S;

namespace detail {

// The grid's own widget: paints the cells and passes mouse presses, keys
// and focus to the control.
class GridWidget : public QWidget {
 public:
  GridWidget(QWidget* parent, TStringGrid* grid) : QWidget(parent), grid_(grid) {}
  // Called from the grid's destructor, so events that reach the widget after the control is gone
  // do nothing.
  void Detach() { grid_ = nullptr; }

 protected:
  // Keys are taken here, before QWidget::event, which would otherwise use Tab to move the focus.
  bool event(QEvent* e) override {
    // Tab and Shift+Tab move between the cells, not to the next control.
    if (grid_ && e->type() == QEvent::KeyPress && grid_->Key(static_cast<QKeyEvent*>(e), false)) return true;
    return QWidget::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    if (!grid_) return;
    QPainter p(this);
    grid_->Paint(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (grid_ && e->button() == Qt::LeftButton) grid_->MousePress(e->position().toPoint());
  }
  // Focus arriving on the grid passes on to the editor, when the editor is wanted, with the same
  // reason.
  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    if (grid_) grid_->OpenEditor(e->reason());
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    // Disabling the grid hides the editor; enabling does not open it again.
    if (grid_ && e->type() == QEvent::EnabledChange && !isEnabled()) grid_->CloseEditor();
  }

 private:
  TStringGrid* grid_;
};

// The line editor over the current cell.
class GridEditor : public QLineEdit {
 public:
  GridEditor(QWidget* parent, TStringGrid* grid) : QLineEdit(parent), grid_(grid) {}
  void Detach() { grid_ = nullptr; }

 protected:
  bool event(QEvent* e) override {
    // true tells Key that the editor would type a plain key itself if Key returns false.
    if (grid_ && e->type() == QEvent::KeyPress && grid_->Key(static_cast<QKeyEvent*>(e), true)) return true;
    return QLineEdit::event(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // A box or another window taking the activation leaves the editor open;
    // the focus going to another control of the window closes it.
    const auto r = e->reason();
    if (!grid_ || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
    QWidget* now = QApplication::focusWidget();
    // The focus staying on the editor or moving to the grid's own widget keeps the editor open.
    if (now == this || now == parentWidget()) return;
    grid_->CloseEditor();
  }

 private:
  TStringGrid* grid_;
};

}  // namespace detail

namespace {
constexpr int kDefaultColWidth = 64;
// Sizes beyond any screen are held here, so sums of them stay in range.
constexpr int kMaxSize = 1 << 16;

// Column 0 and row 0 are the fixed headers.
bool Fixed(int col, int row) { return col == 0 || row == 0; }

// The text a key stands for when the grid types it for the program.
QString KeyText(int key, Qt::KeyboardModifiers m) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QStringLiteral("\t");
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Escape:
      return QString(QChar(27));
    default:
      break;
  }
  // Qt's codes for letters are the capitals, so Key_A with no Shift gives "a" and with Shift "A".
  if (key >= 0x20 && key <= 0x7e) {
    QChar c(key);
    if (c.isLetter() && !(m & Qt::ShiftModifier)) c = c.toLower();
    return QString(c);
  }
  return {};
}
QWidget* MakeGridWidget(QWidget* parent, TStringGrid* grid, int colCount, int rowCount) {
  // Checked in the base-class initializer, so a bad size throws before any widget is made.
  if (colCount < 2 || rowCount < 2)
    throw std::invalid_argument("A string grid needs a fixed column, a fixed row and one cell besides");
  return new detail::GridWidget(parent, grid);
}
}  // namespace

TStringGrid::TStringGrid(TForm* form, QWidget* parent, int left, int top, int width, int height, int colCount,
                         int rowCount)
    : TControl(form, MakeGridWidget(parent, this, colCount, rowCount), false),
      colCount_(colCount),
      rowCount_(rowCount) {
  colWidths_.assign(colCount, kDefaultColWidth);
  // One string per cell, index row*colCount + col.
  cells_.assign(std::size_t(colCount) * std::size_t(rowCount), std::string());
  font_ = form->FormFont();
  auto* w = static_cast<detail::GridWidget*>(widget_);
  w->setGeometry(left, top, width, height);
  w->setFocusPolicy(Qt::StrongFocus);
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->setFont(QtFont(font_));
  auto* e = new detail::GridEditor(w, this);
  editor_ = e;
  e->setFrame(false);
  // The text stands where the cell draws it: two pixels in from the left
  // and from the top (the editor's own margin is one pixel down, two across).
  e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  e->setTextMargins(0, 1, 0, 0);
  // Click focus only: Tab reaches the grid's widget, which then passes the focus to the editor.
  e->setFocusPolicy(Qt::ClickFocus);
  e->setMaxLength(std::numeric_limits<int>::max());  // a cell holds any text
  e->setFont(QtFont(font_));
  e->hide();
  QPalette pal = e->palette();
  pal.setColor(QPalette::Base, QColor::fromRgb(color_));
  pal.setColor(QPalette::Text, Qt::black);
  e->setPalette(pal);
  Watch(w);
  Watch(e);
  // Each edit is written into the current cell; loading_ keeps LoadEditor's own setText from
  // counting as an edit.
  Keep(QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& t) { EditorTextChanged(S(t)); }));
  PlaceEditor();
}

TStringGrid::~TStringGrid() {
  // LiveWidget is null when the widget is already gone; otherwise the widget stops forwarding to
  // this object.
  if (auto* w = static_cast<detail::GridWidget*>(LiveWidget())) w->Detach();
  if (editor_) editor_->Detach();
}

void TStringGrid::CheckCell(int col, int row, const char* what) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
    throw std::out_of_range(std::string(what) + ": grid cell out of range");
}

void TStringGrid::SetColWidth(int col, int width) {
  CheckCell(col, 0, "SetColWidth");
  // Out-of-range widths are clamped: -5 becomes 0, 100000 becomes 65536.
  colWidths_[col] = std::clamp(width, 0, kMaxSize);
  PlaceEditor();
  widget_->update();
}

int TStringGrid::ColWidth(int col) const {
  CheckCell(col, 0, "ColWidth");
  return colWidths_[col];
}

void TStringGrid::SetDefaultRowHeight(int h) {
  rowHeight_ = std::clamp(h, 0, kMaxSize);
  PlaceEditor();
  widget_->update();
}

std::string TStringGrid::Cell(int col, int row) const {
  CheckCell(col, row, "Cell");
  // For column 2, row 3 of a five-column grid the index is 3*5+2 = 17.
  return cells_[std::size_t(row) * colCount_ + col];
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  CheckCell(col, row, "SetCell");
  cells_[std::size_t(row) * colCount_ + col] = text;
  // Reloading selects the whole text, so the open editor is reloaded only when its text differs
  // from the new one.
  if (col == col_ && row == row_ && editorOpen_ && editor_ && S(editor_->text()) != text) LoadEditor();
  widget_->update(CellRect(col, row));
}

void TStringGrid::SetRow(int row) {
  CheckCell(col_, row, "SetRow");
  if (Fixed(col_, row)) throw std::out_of_range("SetRow: a fixed row cannot be current");
  MoveTo(col_, row);
}

void TStringGrid::SetCol(int col) {
  CheckCell(col, row_, "SetCol");
  if (Fixed(col, row_)) throw std::out_of_range("SetCol: a fixed column cannot be current");
  MoveTo(col, row_);
}

// Unlike MoveTo, OnSelectCell is not asked, and the whole grid is repainted since the old cell is
// not kept.
void TStringGrid::SetCurrentCellSilently(int col, int row) {
  CheckCell(col, row, "SetCurrentCellSilently");
  if (Fixed(col, row)) throw std::out_of_range("SetCurrentCellSilently: a fixed cell cannot be current");
  col_ = col;
  row_ = row;
  PlaceEditor();
  if (editorOpen_) LoadEditor();
  widget_->update();
}

bool TStringGrid::MoveTo(int col, int row) {
  // Staying on the same cell succeeds without asking OnSelectCell.
  if (col == col_ && row == row_) return true;
  // A MoveTo made from inside OnSelectCell returns false and changes nothing.
  if (moving_) return false;
  bool canSelect = true;
  if (OnSelectCell) {
    moving_ = true;
    Guard([&] { OnSelectCell(col, row, canSelect); });
    moving_ = false;
  }
  if (!canSelect) return false;
  // The old cell's rectangle is taken before col_ and row_ change, so both cells are repainted.
  const QRect old = CellRect(col_, row_);
  col_ = col;
  row_ = row;
  PlaceEditor();
  if (editorOpen_) LoadEditor();
  widget_->update(old);
  widget_->update(CellRect(col_, row_));
  return true;
}

bool TStringGrid::HasFocus() const {
  // The window's focus, which it keeps while a box or another window has
  // the activation.
  QWidget* f = widget_->window()->focusWidget();
  // The window's own focus widget is used rather than the application's, for the reason above.
  return f != nullptr && (f == widget_ || f == editor_.data());
}

bool TStringGrid::EditorMode() const { return editorOpen_; }

void TStringGrid::SetEditorMode(bool on) {
  // Remembered, so a later focus-in or click opens the editor even when it cannot open now.
  editorWanted_ = on;
  if (on) {
    if (editorOpen_) {
      LoadEditor();
    } else {
      OpenEditor(Qt::OtherFocusReason);
    }
  } else if (editorOpen_) {
    const bool had = editor_ && editor_->hasFocus();
    // The focus goes to the grid before the editor is hidden, so hiding the focused editor does
    // not send the focus out of the grid.
    if (had) widget_->setFocus(Qt::OtherFocusReason);
    CloseEditor();
  }
}

void TStringGrid::OpenEditor(Qt::FocusReason reason) {
  // The editor opens only while wanted, enabled and focused; otherwise the call does nothing.
  if (!editor_ || !editorWanted_ || !widget_->isEnabled() || !HasFocus()) return;
  if (!editorOpen_) {
    editorOpen_ = true;
    PlaceEditor();
    LoadEditor();
    editor_->show();
  }
  editor_->setFocus(reason);
}

void TStringGrid::CloseEditor() {
  if (!editorOpen_) return;
  editorOpen_ = false;
  if (editor_) editor_->hide();
  if (LiveWidget()) widget_->update();
}

void TStringGrid::PlaceEditor() {
  if (!editor_) return;
  editor_->setGeometry(CellRect(col_, row_));
}

void TStringGrid::LoadEditor() {
  if (!editor_) return;
  loading_ = true;
  editor_->setText(Q(Cell(col_, row_)));
  loading_ = false;
  // All the text is selected, so the first key typed replaces the cell's text.
  editor_->selectAll();
}

void TStringGrid::EditorTextChanged(const std::string& text) {
  if (loading_) return;
  // No repaint is needed: the open editor covers the cell and shows the text.
  cells_[std::size_t(row_) * colCount_ + col_] = text;
}

void TStringGrid::SetTabStop(bool t) {
  tabStop_ = t;
  // Without a tab stop the grid still takes focus when clicked.
  widget_->setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus);
}

void TStringGrid::SetFixedColor(TColor c) {
  fixedColor_ = c;
  widget_->update();
}

void TStringGrid::SetColor(TColor c) {
  color_ = c;
  if (editor_) {
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(c));
    editor_->setPalette(pal);
  }
  widget_->update();
}

void TStringGrid::SetFont(const TFont& f) {
  font_ = f;
  widget_->setFont(QtFont(f));
  if (editor_) editor_->setFont(QtFont(f));
  widget_->update();
}

QLineEdit* TStringGrid::Editor() const { return editor_.data(); }

QRect TStringGrid::CellRect(int col, int row) const {
  CheckCell(col, row, "CellRect");
  int x = 1, y = 1;
  // With widths 64 and 64, column 2 starts at x = 1 + 65 + 65 = 131.
  for (int c = 0; c < col; ++c) x += colWidths_[c] + 1;
  y += row * (rowHeight_ + 1);
  return QRect(x, y, colWidths_[col], rowHeight_);
}

bool TStringGrid::CellAt(QPoint at, int& col, int& row) const {
  // The outer line at x = 0 or y = 0 is no cell.
  if (at.x() < 1 || at.y() < 1) return false;
  int x = 1;
  col = -1;
  for (int c = 0; c < colCount_; ++c) {
    if (at.x() < x + colWidths_[c]) {
      col = c;
      break;
    }
    x += colWidths_[c] + 1;
    // With a first width of 64, x = 65 is the line after column 0.
    if (at.x() < x) return false;  // on a grid line
  }
  if (col < 0) return false;
  const int pitch = rowHeight_ + 1;
  if (pitch <= 0) return false;
  row = (at.y() - 1) / pitch;
  // With rows 20 high the pitch is 21: y = 22 is row 1, y = 21 is the line below row 0.
  if ((at.y() - 1) % pitch >= rowHeight_) return false;
  return row < rowCount_;
}

void TStringGrid::MousePress(QPoint at) {
  int col = 0, row = 0;
  if (!CellAt(at, col, row) || Fixed(col, row)) return;
  MoveTo(col, row);
  // A click also opens a wanted editor that is closed, on the cell made current, or on the old one
  // when the move was refused.
  if (!editorOpen_ && editorWanted_ && HasFocus()) OpenEditor(Qt::MouseFocusReason);
}

void TStringGrid::ClickCell(int col, int row) {
  CheckCell(col, row, "ClickCell");
  if (!widget_->isEnabled() || !widget_->isVisible()) return;
  // As with a real click, the grid takes the focus first, and the form is told of the move.
  if (!Focused() || !HasFocus()) {
    form_->FocusMovedTo(this, false);
    widget_->setFocus(Qt::MouseFocusReason);
  }
  // The centre of the cell lies in no grid line, so CellAt gives back the same cell.
  MousePress(CellRect(col, row).center());
}

void TStringGrid::PressKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (!widget_->isEnabled()) return;
  QWidget* target = editorOpen_ && editor_ ? static_cast<QWidget*>(editor_.data()) : widget_;
  const QString text = KeyText(qtKey, modifiers);
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  // The target is found again, since the press may have opened or closed the editor or removed the
  // widget.
  if (QWidget* now = editorOpen_ && editor_ ? static_cast<QWidget*>(editor_.data()) : LiveWidget())
    QApplication::sendEvent(now, &release);
}

bool TStringGrid::Key(QKeyEvent* e, bool fromEditor) {
  const auto mods = e->modifiers();
  // Keys with Control, Alt or Meta are left to Qt.
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = e->key();
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (mods & Qt::ShiftModifier))) {
    // Shift+Tab wraps: from column 1, row 1 of a 5 by 4 grid it goes to column 4, row 3.
    int c = col_ - 1, r = row_;
    if (c < 1) {
      c = colCount_ - 1;
      r = r > 1 ? r - 1 : rowCount_ - 1;
    }
    MoveTo(c, r);
    return true;
  }
  if (key == Qt::Key_Tab) {
    // Tab wraps: from the last column of the last row it goes to column 1, row 1.
    int c = col_ + 1, r = row_;
    if (c >= colCount_) {
      c = 1;
      r = r + 1 < rowCount_ ? r + 1 : 1;
    }
    MoveTo(c, r);
    return true;
  }
  // Up and Down stop at the first and last editable rows but are consumed either way.
  if (key == Qt::Key_Up) {
    if (row_ > 1) MoveTo(col_, row_ - 1);
    return true;
  }
  if (key == Qt::Key_Down) {
    if (row_ + 1 < rowCount_) MoveTo(col_, row_ + 1);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter goes only to OnKeyPress; it is never typed into a cell.
    char k = keys::Enter;
    if (OnKeyPress) Guard([&] { OnKeyPress(k); });
    return true;
  }
  const QString text = e->text();
  if (text.size() != 1) return false;
  const char16_t u = text.at(0).unicode();
  // Only printable ASCII, Backspace (8) and Escape (27) count as typed.
  const bool typed = (u >= 0x20 && u < 0x7f) || u == 8 || u == 27;
  if (!typed) return false;
  char k = char(u);
  if (OnKeyPress) Guard([&] { OnKeyPress(k); });
  // A handler that sets k to 0 swallows the key; Escape is never typed.
  if (k == 0 || u == 27) return true;
  if (!editorOpen_) {
    // Typing into a closed editor makes it wanted and opens it.
    editorWanted_ = true;
    OpenEditor(Qt::OtherFocusReason);
  }
  if (!editorOpen_ || !editor_) return true;
  // The editor types the key itself when it has it and the program left it
  // as it was; otherwise the grid types it there.
  if (fromEditor && k == char(u)) return false;
  if (k == 8)
    editor_->backspace();
  else
    editor_->insert(QString(QChar(k)));
  return true;
}

void TStringGrid::Paint(QPainter& p) const {
  const QRect all(0, 0, widget_->width(), widget_->height());
  p.fillRect(all, QColor::fromRgb(color_));
  p.setFont(QtFont(font_));
  const int pitch = rowHeight_ + 1;
  int right = 1;
  for (int c = 0; c < colCount_; ++c) right += colWidths_[c] + 1;
  const int bottom = 1 + rowCount_ * pitch;
  // The current cell is shown highlighted only while the editor is closed, since the open editor
  // covers it.
  const bool focused = editorOpen_;
  for (int r = 0; r < rowCount_; ++r) {
    for (int c = 0; c < colCount_; ++c) {
      const QRect cell = CellRect(c, r);
      if (!cell.intersects(all)) continue;
      const bool fixed = Fixed(c, r);
      const bool current = !fixed && c == col_ && r == row_ && widget_->isEnabled() && !focused;
      QColor back = QColor::fromRgb(fixed ? fixedColor_ : color_), fore = Qt::black;
      if (current) {
        back = QColor::fromRgb(clr::Navy);
        fore = Qt::white;
      }
      p.fillRect(cell, back);
      p.setPen(fore);
      p.setClipRect(cell);
      // No character is narrower than a pixel: a longer text is cut first.
      const std::string& text = cells_[std::size_t(r) * colCount_ + c];
      // A 64-pixel cell shows at most 64*4+16 = 272 bytes of its text.
      const std::size_t shown = std::size_t(cell.width()) * 4 + 16;  // UTF-8 bytes
      p.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                 text.size() > shown ? QString::fromUtf8(text.data(), qsizetype(shown)) : Q(text));
      p.setClipping(false);
    }
  }
  // Grid lines: one pixel round and between all cells.
  p.setPen(Qt::NoPen);
  const QColor line(Qt::black);
  // Vertical lines at x = 0 and after each column, each as tall as all rows.
  for (int x = 0, c = 0; c <= colCount_; ++c) {
    p.fillRect(QRect(x, 0, 1, bottom), line);
    if (c < colCount_) x += colWidths_[c] + 1;
  }
  // Horizontal lines at every multiple of the pitch, from 0 to rowCount*pitch.
  for (int r = 0; r <= rowCount_; ++r) p.fillRect(QRect(0, r * pitch, right, 1), line);
}

}  // namespace classlib
