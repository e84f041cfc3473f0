// The parameter-grid window of the column programs: a lime title panel with
// a centred bold title, a help button and the output buttons; on the left a
// two-column grid of parameter names and values; on the right a figure that
// is drawn into a hidden image and copied onto the window.
//
// Moving the grid selection away from a row commits that row (CellCommit):
// its text is read as a number, a negative value is refused with a message
// and so is zero for a row that divides the model; an accepted value is
// truncated (whole rows) and clamped, stored, and the derived quantities are
// recomputed; a set of parameters for which the model has no finite result
// is refused as well. A refused entry keeps the selection on its row and the
// row shows its stored value again. Enter moves to the next row, from the
// last one back to the first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms.h"
#include "stringgrid.h"

namespace column_windows {

// One parameter row of the grid.
struct GridRow {
  std::string caption;
  double* value;                 // the parameter the row edits
  const char* format;            // "%12.3f" and so on; an integer format for whole rows
  bool whole = false;            // the entry is truncated toward zero before the clamps
  double atLeast = 0.0;          // an accepted entry below this is raised to it
  std::optional<double> atMost;  // an accepted entry above this is lowered to it
  bool positive = false;         // zero is refused too: the parameter divides the model

  GridRow& Positive() {
    positive = true;
    return *this;
  }
  GridRow& AtMost(double v) {
    atMost = v;
    return *this;
  }
};

// A row of a real value.
inline GridRow RealRow(std::string caption, double* value, const char* format) {
  GridRow r{std::move(caption), value, format, false, 0.0, std::nullopt, false};
  return r;
}
// A row of a whole number held in a double, truncated and kept in lo .. hi.
inline GridRow WholeRow(std::string caption, double* value, const char* format, double lo, double hi) {
  GridRow r{std::move(caption), value, format, true, lo, hi, false};
  return r;
}

// What differs between the windows of the three programs.
struct GridFormStyle {
  std::string name;     // the window object's name
  std::string caption;  // window caption
  std::string title;    // title on the panel
  int panelHeight = 50;
  int rowCount = 13;        // grid rows with the fixed row
  bool velocities = false;  // the velocities grid under the parameters
  std::string bitmapName;   // default names of the two save dialogs
  std::string texName;
  std::string colourCaption;
  bool colourBoxLeft = true;  // the box left of its text, on the panel when there is room
};

class TGridForm : public classlib::TForm {
 public:
  explicit TGridForm(const GridFormStyle& style);
  ~TGridForm() override;

  // Creation: save-dialog folders and names, defaults, window and grid
  // layout from the screen size, figure geometry, first refresh.
  void FormCreate();
  // The commit protocol, run by the grid before its selection moves to
  // (col, row); canSelect is false when the entry was refused.
  void DataGridSelectCell(int col, int row, bool& canSelect);
  // Enter (keys::Enter) moves the selection to the next row, from the last
  // to the first, and opens the cell editor; the key is passed on unchanged.
  void DataGridKeyPress(char& key);
  void SpeedButtonHelpClick();
  void CheckBoxColorClick();
  // Every cell of the parameter grid written from the stored values.
  void WriteGridTexts();

  virtual std::string HelpText() const = 0;

  const GridFormStyle& Style() const { return style_; }
  const std::vector<GridRow>& Rows() const { return rows_; }
  int CurrentRow() const { return currentRow_; }

  // The title's left edge: centred, but never over the buttons of the panel.
  static constexpr int kTitleMinLeft = 129;
  // Below this window width the colour box moves from the panel to the
  // window's lower left corner.
  static constexpr int kColourBoxPanelWidth = 757;
  static constexpr int kColWidths[2] = {230, 80};
  static constexpr int kRowHeight = 18;

  std::unique_ptr<classlib::TPanel> MainPanel;
  std::unique_ptr<classlib::TLabel> TitleLabel;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp;
  std::unique_ptr<classlib::TCheckBox> CheckBoxColor;
  std::unique_ptr<classlib::TStringGrid> DataGrid;
  std::unique_ptr<classlib::TStringGrid> VelocitiesGrid;  // V/Q only
  std::unique_ptr<classlib::TImage> Image;
  classlib::TSaveDialog SaveDialog1;  // bitmap
  classlib::TSaveDialog SaveDialog2;  // PiCTeX

  int screenWidth = 0, screenHeight = 0;
  int figureWidth = 0, figureHeight = 0;
  int imageLeft = 0, imageTop = 0;

 protected:
  void SetRows(std::vector<GridRow> rows);
  // Defaults of the parameters and their derived quantities.
  virtual void SetDefaults() = 0;
  // Derived quantities from the stored parameters.
  virtual void Recompute() = 0;
  // Whether the stored parameters give a finite result; called after an
  // accepted entry has been stored and the derived quantities recomputed.
  virtual bool Solvable() { return true; }
  // Runs before the entry is read (the pile program stops its run here).
  virtual void BeforeCommit() {}
  // What every commit ends with, refused or not; accepted tells which.
  virtual void Refresh(bool accepted) = 0;
  // Figure geometry and the hidden image (from the window size).
  virtual void LayoutFigure() = 0;
  // The colour box changed colourFigures / colourTeX.
  virtual void ColourChanged() = 0;
  // The first drawing after creation.
  virtual void FirstDraw() {}
  // Title centred (never left of kTitleMinLeft) and help button placed.
  void PlaceTitle();

 private:
  GridFormStyle style_;
  std::vector<GridRow> rows_;
  std::vector<std::string> written_;  // the text last written into each value cell
  int currentRow_ = 1;
};

// Two-column grid of the given rows with the suite's column widths and row
// height, one fixed column and row in yellow.
void LayoutGrid(classlib::TStringGrid& grid, int rowCount);

}  // namespace column_windows
