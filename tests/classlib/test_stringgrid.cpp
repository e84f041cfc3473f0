#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

// A window with an edit and a two-column parameter grid of 13 rows laid
// out as the column programs lay theirs out: columns 230 and 80 wide, rows
// 18 high, 1 + 231 + 81 = 313 by 13 x 19 + 1 = 248 pixels. It logs the
// grid's events.
class GridForm : public TForm {
 public:
  explicit GridForm(const std::string& name, int rows = 13) : TForm(name) {
    SetBounds(10, 10, 600, 400);
    SetColor(clr::Aqua);
    Edit = std::make_unique<TEdit>(this, this, 400, 10);
    Grid = std::make_unique<TStringGrid>(this, this, 12, 64, 313, rows * 19 + 1, 2, rows);
    Grid->SetColWidth(0, 230);
    Grid->SetColWidth(1, 80);
    for (int r = 0; r < rows; ++r) {
      Grid->SetCell(0, r, r == 0 ? "       Variable" : "Name " + std::to_string(r));
      Grid->SetCell(1, r, r == 0 ? "       Value" : std::to_string(10 * r));
    }
    Grid->SetCurrentCellSilently(1, 1);
    Grid->OnSelectCell = [this](int c, int r, bool& can) {
      log.push_back("select " + std::to_string(c) + "," + std::to_string(r) + " from " +
                    std::to_string(Grid->Col()) + "," + std::to_string(Grid->Row()));
      if (veto) can = false;
      if (onSelect) onSelect(c, r, can);
    };
    Grid->OnKeyPress = [this](char& k) {
      keys.push_back(k);
      if (onKey) onKey(k);
    };
    Grid->OnExit = [this] { log.push_back("exit grid"); };
    Edit->OnExit = [this] { log.push_back("exit edit"); };
  }
  std::unique_ptr<TEdit> Edit;
  std::unique_ptr<TStringGrid> Grid;
  std::vector<std::string> log;
  std::vector<char> keys;
  bool veto = false;
  std::function<void(int, int, bool&)> onSelect;
  std::function<void(char&)> onKey;
};

class StringGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    form = Application().CreateForm<GridForm>("GridMain");
    form->Show();
    QApplication::processEvents();
  }
  void TearDown() override { Application().DestroyForms(); }
  TStringGrid& grid() { return *form->Grid; }
  void Focus() {
    grid().SetFocus();
    QApplication::processEvents();
    form->log.clear();
  }
  GridForm* form = nullptr;
};

TEST_F(StringGrid, StartsAtTheFirstCellWithoutEventAndHasTheDesignedSize) {
  EXPECT_EQ(grid().Col(), 1);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_TRUE(form->log.empty());
  EXPECT_EQ(grid().Width(), 313);
  EXPECT_EQ(grid().Height(), 248);
  EXPECT_EQ(grid().DefaultRowHeight(), 18);
  // The last cell ends one pixel inside the grid: the closing line.
  const QRect last = grid().CellRect(1, 12);
  EXPECT_EQ(last.right() + 2, 313);
  EXPECT_EQ(last.bottom() + 2, 248);
}

TEST_F(StringGrid, MovesAskFirstAndAVetoKeepsTheCell) {
  struct Case {
    const char* what;
    std::function<void(TStringGrid&)> act;
    int fromCol, fromRow;
    int toCol, toRow;  // where the move goes
    bool asks;         // whether OnSelectCell runs
  };
  const Case cases[] = {
      {"click", [](TStringGrid& g) { g.ClickCell(1, 5); }, 1, 1, 1, 5, true},
      {"click on the current cell", [](TStringGrid& g) { g.ClickCell(1, 3); }, 1, 3, 1, 3, false},
      {"click on a fixed cell", [](TStringGrid& g) { g.ClickCell(0, 5); }, 1, 3, 1, 3, false},
      {"down", [](TStringGrid& g) { g.PressKey(Qt::Key_Down); }, 1, 3, 1, 4, true},
      {"down in the last row", [](TStringGrid& g) { g.PressKey(Qt::Key_Down); }, 1, 12, 1, 12, false},
      {"up", [](TStringGrid& g) { g.PressKey(Qt::Key_Up); }, 1, 3, 1, 2, true},
      {"up in the first row", [](TStringGrid& g) { g.PressKey(Qt::Key_Up); }, 1, 1, 1, 1, false},
      {"tab", [](TStringGrid& g) { g.PressKey(Qt::Key_Tab); }, 1, 3, 1, 4, true},
      {"tab in the last row wraps", [](TStringGrid& g) { g.PressKey(Qt::Key_Tab); }, 1, 12, 1, 1, true},
      {"shift+tab", [](TStringGrid& g) { g.PressKey(Qt::Key_Backtab, Qt::ShiftModifier); }, 1, 3, 1, 2, true},
      {"shift+tab in the first row wraps",
       [](TStringGrid& g) { g.PressKey(Qt::Key_Tab, Qt::ShiftModifier); }, 1, 1, 1, 12, true},
      {"row set in code", [](TStringGrid& g) { g.SetRow(7); }, 1, 3, 1, 7, true},
      {"same row set in code", [](TStringGrid& g) { g.SetRow(3); }, 1, 3, 1, 3, false},
  };
  for (const bool veto : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (veto ? " (refused)" : ""));
      Focus();
      grid().SetCurrentCellSilently(c.fromCol, c.fromRow);
      form->veto = veto;
      c.act(grid());
      form->veto = false;
      std::vector<std::string> expect;
      if (c.asks)
        expect.push_back("select " + std::to_string(c.toCol) + "," + std::to_string(c.toRow) + " from " +
                         std::to_string(c.fromCol) + "," + std::to_string(c.fromRow));
      EXPECT_EQ(form->log, expect);
      const bool moves = c.asks && !veto;
      EXPECT_EQ(grid().Col(), moves ? c.toCol : c.fromCol);
      EXPECT_EQ(grid().Row(), moves ? c.toRow : c.fromRow);
      // The editor stays open, on the current cell.
      EXPECT_TRUE(grid().EditorMode());
      EXPECT_EQ(grid().Editor()->geometry(), grid().CellRect(grid().Col(), grid().Row()));
    }
  }
}

}  // namespace
