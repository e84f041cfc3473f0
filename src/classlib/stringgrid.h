// A grid of text cells drawn by the control itself: one fixed column and one
// fixed row (yellow, flat), column widths of their own, rows 18 pixels high,
// 1-pixel grid lines, no scroll bars. One line editor lies over the current
// cell while the grid has the focus: every keystroke writes the cell, a new
// current cell comes with its text selected, and a text written from code
// into the current cell shows in the editor at once.
//
// Every move of the current cell to another cell (a click, Up, Down, Tab and
// Shift+Tab wrapping across the rows, a row or column set from code) first
// asks OnSelectCell, which may refuse it. Losing the focus moves nothing.
// Typed keys and Enter (keys::Enter) reach OnKeyPress before the grid
// handles them.
// A disabled grid only shows its cells.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "controls.h"

class QLineEdit;
class QPainter;
class QKeyEvent;

namespace classlib {

namespace detail {
class GridWidget;
class GridEditor;
}  // namespace detail

class TStringGrid : public TControl {
 public:
  TStringGrid(TForm* form, QWidget* parent, int left, int top, int width, int height, int colCount, int rowCount);
  ~TStringGrid() override;  // the widget shows nothing from then on

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Width of the cells of a column, without the grid line (64 by default).
  void SetColWidth(int col, int width);
  int ColWidth(int col) const;
  // Height of every row, without the grid line (18 by default).
  void SetDefaultRowHeight(int h);
  int DefaultRowHeight() const { return rowHeight_; }

  // Any text; out-of-range indices raise std::out_of_range.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Moves of the current cell made by the program: OnSelectCell runs first
  // and may refuse; the same cell again is no move. A move asked for while
  // OnSelectCell runs is ignored; a fixed or missing row or column raises
  // std::out_of_range. An exception from OnSelectCell is shown in the
  // standard error box, and the move is made unless canSelect was cleared.
  void SetRow(int row);
  void SetCol(int col);
  // Places the current cell without asking OnSelectCell (the start at (1, 1)).
  void SetCurrentCellSilently(int col, int row);

  // Before every move to another cell; canSelect := false keeps the current
  // cell where it is.
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  // A typed character, Backspace (8), Escape (27) or Enter (keys::Enter),
  // before the grid handles it; key := 0 swallows it, another character is
  // typed in its place.
  std::function<void(char& key)> OnKeyPress;

  // Whether the editor is open on the current cell. Switching it on opens it
  // (with the cell's text selected) whenever the grid has the focus.
  bool EditorMode() const;
  void SetEditorMode(bool on);

  // Whether Tab from the other controls of the window stops at the grid.
  void SetTabStop(bool t);
  bool TabStop() const { return tabStop_; }
  void SetFixedColor(TColor c);
  TColor FixedColor() const { return fixedColor_; }
  void SetColor(TColor c);  // of the cells under and right of the fixed ones
  TColor Color() const { return color_; }
  void SetFont(const TFont& f);

  QLineEdit* Editor() const;

  // The user's actions, as tests and programs give them: a left click on a
  // cell (the grid takes the focus first), a key pressed while the grid has
  // the focus.
  void ClickCell(int col, int row);
  void PressKey(int qtKey, Qt::KeyboardModifiers modifiers = {});

  // Client rectangle of a cell without its grid lines.
  QRect CellRect(int col, int row) const;

 private:
  friend class detail::GridWidget;
  friend class detail::GridEditor;
  void CheckCell(int col, int row, const char* what) const;
  bool MoveTo(int col, int row);
  bool HasFocus() const;
  void OpenEditor(Qt::FocusReason reason);
  void CloseEditor();
  void PlaceEditor();
  void LoadEditor();
  void EditorTextChanged(const std::string& text);
  void Paint(QPainter& p) const;
  void MousePress(QPoint at);
  // A key from the editor or the grid's widget; true when the grid used it.
  bool Key(QKeyEvent* e, bool fromEditor);
  bool CellAt(QPoint at, int& col, int& row) const;

  int colCount_, rowCount_;
  std::vector<int> colWidths_;
  int rowHeight_ = 18;
  std::vector<std::string> cells_;  // row by row
  int col_ = 1, row_ = 1;
  bool editorWanted_ = true;
  bool editorOpen_ = false;
  bool loading_ = false;
  bool moving_ = false;
  bool tabStop_ = true;
  TColor fixedColor_ = clr::Yellow;
  TColor color_ = clr::White;
  TFont font_;
  QPointer<detail::GridEditor> editor_;
};

}  // namespace classlib
