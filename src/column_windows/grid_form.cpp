/*
 * Shows a window with a two-column parameter grid in which each data row is bound to a GridRow
 * holding a pointer to its value, its format and its limits. FormCreate sizes the window to 60 %
 * of the screen, lays out the grids, writes each row's text (remembering it in written_) and draws
 * the first figure. Each move of the current cell passes through DataGridSelectCell. It checks the
 * text of the row being left, clamps it and stores it, recomputes, and rolls the value back if the
 * model has no solution, and any rejection refuses the move. Enter moves on to the next row,
 * wrapping around.
 */
#include "grid_form.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "c_format.h"
#include "filenames.h"
#include "numparse.h"

using namespace classlib;

namespace column_windows {

namespace {
const TFont kTitleFont = TFont::Make("MS Sans Serif", -16, false, clr::Black, true);

// The value of a row as the grid shows it.
std::string RowText(const GridRow& g) {
  if (g.whole) {
    // Whole-number rows print through an int format, so the value is clamped to int's range first;
    // converting a larger double to int would be undefined.
    const double v = std::clamp(*g.value, double(INT_MIN), double(INT_MAX));
    return soil::CFormat(g.format, int(v));
  }
  return soil::CFormat(g.format, *g.value);
}
}  // namespace

void LayoutGrid(TStringGrid& grid, int rowCount) {
  // Width counts the left grid line, then each column plus its line. The height likewise gives
  // every row one line plus one more, so 5 rows of 18 pixels make 96.
  int width = 1;
  for (int c = 0; c < 2; ++c) {
    grid.SetColWidth(c, TGridForm::kColWidths[c]);
    width += TGridForm::kColWidths[c] + 1;
  }
  grid.SetBounds(grid.Left(), grid.Top(), width, rowCount * (TGridForm::kRowHeight + 1) + 1);
  grid.SetDefaultRowHeight(TGridForm::kRowHeight);
  grid.SetFixedColor(clr::Yellow);
  // The current cell is set to (1, 1) without OnSelectCell, so no check runs during layout.
  grid.SetCurrentCellSilently(1, 1);
}

TGridForm::TGridForm(const GridFormStyle& style) : TForm(style.name), style_(style) {
  SetCaption(style_.caption);
  SetColor(clr::Aqua);
  SetFont(kFormFont);
  SetBorderIcons(BorderIcon::SystemMenu | BorderIcon::Minimize);
  MainPanel = std::make_unique<TPanel>(this, this, "", clr::Lime, kFormFont);
  QWidget* bar = MainPanel->Client();
  TitleLabel = std::make_unique<TLabel>(this, bar, 0, 0, style_.title, kTitleFont);
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, bar, 16, 12, "Help", "?");
  CheckBoxColor = std::make_unique<TCheckBox>(this, this, 0, 0, 97, 17, style_.colourCaption, kFormFont,
                                              style_.colourBoxLeft ? BoxSide::Left : BoxSide::Right);
  const int rows = style_.rowCount;
  DataGrid = std::make_unique<TStringGrid>(this, this, 12, 64, 313, rows * (kRowHeight + 1) + 1, 2, rows);
  DataGrid->SetFont(kFormFont);
  if (style_.velocities) VelocitiesGrid = std::make_unique<TStringGrid>(this, this, 12, 340, 313, 77, 2, 4);
  Image = std::make_unique<TImage>(this, this);
  Image->Hide();
  SaveDialog1.DefaultExt = "*.bmp";
  SaveDialog1.Filter = "Bitmap file (*.bmp)|*.bmp";
  SaveDialog2.DefaultExt = "*.tex";
  SaveDialog2.Filter = "TeX file (*.tex)|*.tex";

  DataGrid->OnSelectCell = [this](int col, int row, bool& canSelect) { DataGridSelectCell(col, row, canSelect); };
  DataGrid->OnKeyPress = [this](char& key) { DataGridKeyPress(key); };
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  CheckBoxColor->OnClick = [this] { CheckBoxColorClick(); };
  OnCreate = [this] { FormCreate(); };
  // A grid that Tab reaches starts with the focus and its editor open.
  OnShow = [this] {
    if (DataGrid->TabStop()) DataGrid->SetFocus();
  };
}

TGridForm::~TGridForm() = default;

void TGridForm::SetRows(std::vector<GridRow> rows) {
  rows_ = std::move(rows);
  // There is one slot per grid row: slot 0 belongs to the header and slot r to rows_[r - 1]. All
  // slots stay empty until WriteGridTexts fills them.
  written_.assign(rows_.size() + 1, std::string());
}

void TGridForm::PlaceTitle() {
  const int centred = (Width() - TitleLabel->Width()) / 2;
  TitleLabel->SetPos(std::max(centred, kTitleMinLeft), (MainPanel->Height() - TitleLabel->Height()) / 2);
  // A panel at least 50 high centres the help button vertically at x 16; a lower one puts it in
  // its top-left corner.
  SpeedButtonHelp->SetPos(style_.panelHeight >= 50 ? 16 : 0,
                          style_.panelHeight >= 50 ? (MainPanel->Height() - SpeedButtonHelp->Height()) / 2 : 0);
}

void TGridForm::FormCreate() {
  const std::string dir = soil::CurrentDirectory();
  SaveDialog1.InitialDir = dir;
  SaveDialog2.InitialDir = dir;
  SaveDialog1.FileName = style_.bitmapName;
  SaveDialog2.FileName = style_.texName;
  SetDefaults();

  screenWidth = Screen::Width();
  screenHeight = Screen::Height();
  // A 1920 x 1080 screen gives a 1152 x 648 window placed at (64, 36).
  const int W = int(0.6 * screenWidth), H = int(0.6 * screenHeight);
  SetBounds(W / 18, H / 18, W, H);
  MainPanel->SetBounds(0, 0, W, style_.panelHeight);
  TitleLabel->SetCaption(style_.title);
  PlaceTitle();

  // This matches the cell that LayoutGrid places, so the first move checks row 1.
  currentRow_ = 1;
  LayoutGrid(*DataGrid, style_.rowCount);
  if (VelocitiesGrid) {
    LayoutGrid(*VelocitiesGrid, 4);
    VelocitiesGrid->SetEnabled(false);
  }

  if (style_.colourBoxLeft) {
    // A narrow window keeps the box on the form. Otherwise the box is moved into the panel, and
    // Show is needed because setParent hides a widget.
    if (W < kColourBoxPanelWidth) {
      CheckBoxColor->SetBounds(12, 425, 97, 17);
    } else {
      CheckBoxColor->Widget()->setParent(MainPanel->Client());
      CheckBoxColor->SetBounds(660, 16, 97, 17);
      CheckBoxColor->Show();
    }
  } else {
    CheckBoxColor->SetBounds(104, 232, 140, 17);
  }
  CheckBoxColor->SetChecked(false);

  WriteGridTexts();
  LayoutFigure();
  FirstDraw();
}

void TGridForm::WriteGridTexts() {
  DataGrid->SetCell(0, 0, "       Variable");
  DataGrid->SetCell(1, 0, "       Value");
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int r = int(i) + 1;
    // Each row's written text is kept so that a later check can tell an unchanged row from an
    // edited one.
    written_[r] = RowText(rows_[i]);
    DataGrid->SetCell(0, r, rows_[i].caption);
    DataGrid->SetCell(1, r, written_[r]);
  }
}

void TGridForm::DataGridSelectCell(int /*col*/, int row, bool& canSelect) {
  BeforeCommit();
  bool accepted = false;
  // currentRow_ is the row being left; the target row only becomes current once the move is
  // accepted.
  const int r = currentRow_;
  if (r >= 1 && r <= int(rows_.size())) {
    GridRow& g = rows_[r - 1];
    const std::string text = DataGrid->Cell(1, r);
    // A row that still shows the text last written into it keeps its exact
    // value, which may hold more digits than the format prints.
    double v = text == written_[r] ? *g.value : soil::ParseReal(text);
    if (v < 0) {
      ShowMessage("Enter non-negative number");
    } else if (v == 0 && g.positive) {
      ShowMessage("Enter positive number");
    } else {
      v += 0.0;  // -0 is stored as 0
      if (g.whole) v = std::trunc(v);
      // Clamping follows truncation. For a whole row with atLeast 1 and positive unset, the text
      // 0.7 becomes 0 and then 1.
      if (v < g.atLeast) v = g.atLeast;
      if (g.atMost && v > *g.atMost) v = *g.atMost;
      const double old = *g.value;
      *g.value = v;
      Recompute();
      if (Solvable()) {
        accepted = true;
      } else {
        *g.value = old;
        Recompute();
        ShowMessage("No solution for these parameters");
      }
    }
  } else {
    // A row with no GridRow lets every move through unchecked.
    accepted = true;
  }
  // A refused entry keeps the selection on its row.
  canSelect = accepted;
  if (accepted) currentRow_ = row;
  Refresh(accepted);
}

void TGridForm::DataGridKeyPress(char& key) {
  if (key != keys::Enter) return;
  const int r = DataGrid->Row();
  // With rowCount 6, Enter on row 5 wraps to row 1. SetRow still asks OnSelectCell, so a rejected
  // value keeps the current row.
  DataGrid->SetRow(r < style_.rowCount - 1 ? r + 1 : 1);
  // The editor is reopened on the now-current cell with its text selected.
  DataGrid->SetEditorMode(true);
}

void TGridForm::SpeedButtonHelpClick() { ShowMessage(HelpText()); }

void TGridForm::CheckBoxColorClick() { ColourChanged(); }

}  // namespace column_windows
