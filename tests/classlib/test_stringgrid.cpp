#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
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
      log.push_back("select " + std::to_string(c) + "," + std::to_string(r) + " from " + std::to_string(Grid->Col()) +
                    "," + std::to_string(Grid->Row()));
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
      {"shift+tab in the first row wraps", [](TStringGrid& g) { g.PressKey(Qt::Key_Tab, Qt::ShiftModifier); }, 1, 1, 1,
       12, true},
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

TEST_F(StringGrid, TheEditorLiesOnTheCurrentCellOnlyWhileTheGridHasTheFocus) {
  EXPECT_FALSE(grid().EditorMode());
  form->Edit->SetFocus();
  QApplication::processEvents();
  form->log.clear();
  grid().SetFocus();
  EXPECT_EQ(form->log, std::vector<std::string>{"exit edit"});
  ASSERT_TRUE(grid().EditorMode());
  QLineEdit* e = grid().Editor();
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(e->hasFocus());
  EXPECT_EQ(e->text().toStdString(), "10");
  EXPECT_EQ(e->selectedText().toStdString(), "10");
  EXPECT_EQ(e->geometry(), grid().CellRect(1, 1));
  QTest::keyClicks(e, "4");
  // Leaving the grid asks for no move: the typed text waits in its cell.
  form->log.clear();
  form->Edit->SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(form->log, std::vector<std::string>{"exit grid"});
  EXPECT_FALSE(grid().EditorMode());
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(grid().Cell(1, 1), "4");
  EXPECT_EQ(grid().Row(), 1);
  // Tab from the edit comes back into the grid, whose editor opens again.
  form->log.clear();
  QTest::keyClick(form->Edit->Widget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(form->log, std::vector<std::string>{"exit edit"});
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_TRUE(e->hasFocus());
  EXPECT_EQ(e->selectedText().toStdString(), "4");
  // A window of the program taking the activation moves nothing and leaves
  // the editor open.
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(e, &out);
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_EQ(form->log, std::vector<std::string>{"exit edit"});
}

TEST_F(StringGrid, TheEditorWritesItsCellAtEveryKeystroke) {
  struct Case {
    const char* what;
    std::vector<int> keys;           // Qt keys typed in turn
    std::vector<std::string> cells;  // the cell after each key
  };
  const Case cases[] = {
      // The cell's text comes selected, so the first key replaces it.
      {"digits", {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5}, {"1", "12", "12.", "12.5"}},
      {"exponent and sign", {Qt::Key_Minus, Qt::Key_1, Qt::Key_E, Qt::Key_3}, {"-", "-1", "-1e", "-1e3"}},
      {"backspace", {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_7}, {"10", "1", "", "7"}},
      {"letters", {Qt::Key_A, Qt::Key_B, Qt::Key_C}, {"a", "ab", "abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Focus();
    grid().SetCurrentCellSilently(1, 1);
    grid().SetCell(1, 1, "10");
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      QTest::keyClick(grid().Editor(), Qt::Key(c.keys[i]));
      EXPECT_EQ(grid().Cell(1, 1), c.cells[i]) << "after key " << i;
    }
    EXPECT_EQ(grid().Cell(1, 2), "20");
  }
  // The program's helper types the same way.
  Focus();
  grid().SetCurrentCellSilently(1, 3);
  grid().PressKey(Qt::Key_8);
  grid().PressKey(Qt::Key_A, Qt::ShiftModifier);
  EXPECT_EQ(grid().Cell(1, 3), "8A");
}

TEST_F(StringGrid, ANewCellComesWithItsTextSelected) {
  Focus();
  QTest::keyClicks(grid().Editor(), "55");
  grid().PressKey(Qt::Key_Down);
  ASSERT_EQ(grid().Row(), 2);
  QLineEdit* e = grid().Editor();
  EXPECT_EQ(e->text().toStdString(), "20");
  EXPECT_EQ(e->selectedText().toStdString(), "20");
  EXPECT_EQ(grid().Cell(1, 1), "55");
  QTest::keyClicks(e, "3");
  EXPECT_EQ(grid().Cell(1, 2), "3");
  EXPECT_EQ(grid().Cell(1, 1), "55");
}

TEST_F(StringGrid, TheOpenEditorFollowsWritesFromCode) {
  Focus();
  QTest::keyClicks(grid().Editor(), "-5");
  // A write into another cell leaves the editor alone.
  grid().SetCell(1, 2, "twenty");
  EXPECT_EQ(grid().Editor()->text().toStdString(), "-5");
  // A write into the current cell shows at once, selected for the next entry.
  grid().SetCell(1, 1, "      10.000");
  EXPECT_EQ(grid().Editor()->text().toStdString(), "      10.000");
  EXPECT_EQ(grid().Editor()->selectedText().toStdString(), "      10.000");
  EXPECT_EQ(grid().Cell(1, 1), "      10.000");
  QTest::keyClicks(grid().Editor(), "7");
  EXPECT_EQ(grid().Cell(1, 1), "7");
  // Texts of any length and characters are kept as they are.
  const std::string longText(100000, '9');
  grid().SetCell(1, 1, longText);
  EXPECT_EQ(grid().Cell(1, 1), longText);
  EXPECT_EQ(grid().Editor()->text().toStdString(), longText);
  QTest::keyClick(grid().Editor(), Qt::Key_End);
  QTest::keyClick(grid().Editor(), Qt::Key_1);
  EXPECT_EQ(grid().Cell(1, 1), longText + "1");
  grid().SetCell(1, 1, "\xc2\xb5m/s");
  EXPECT_EQ(grid().Editor()->text().toStdString(), "\xc2\xb5m/s");
  EXPECT_THROW(grid().SetCell(2, 1, "x"), std::out_of_range);
  EXPECT_THROW(grid().Cell(0, 13), std::out_of_range);
}

// The program refuses an entry and writes the stored value back: the
// current cell stays and its editor shows the stored value, ready for the
// next entry, which the next move reads.
TEST_F(StringGrid, ARefusedMoveShowsTheStoredValueInTheEditor) {
  Focus();
  std::vector<std::string> read;
  form->onSelect = [&](int, int, bool& can) {
    const std::string t = grid().Cell(1, grid().Row());
    read.push_back(t);
    if (!t.empty() && t[0] == '-') {
      can = false;
      grid().SetCell(1, grid().Row(), "10");
    }
  };
  QTest::keyClicks(grid().Editor(), "-3");
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(grid().Editor()->text().toStdString(), "10");
  EXPECT_EQ(grid().Editor()->selectedText().toStdString(), "10");
  QTest::keyClicks(grid().Editor(), "4");
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(read, (std::vector<std::string>{"-3", "4"}));
  EXPECT_EQ(grid().Cell(1, 1), "4");
}

TEST_F(StringGrid, EnterReachesTheProgramWhichMovesTheRow) {
  Focus();
  std::vector<std::string> read;
  form->onSelect = [&](int, int, bool&) { read.push_back(grid().Cell(1, grid().Row())); };
  form->onKey = [&](char& k) {
    if (k != keys::Enter) return;
    grid().SetRow(grid().Row() < grid().RowCount() - 1 ? grid().Row() + 1 : 1);
    grid().SetEditorMode(true);
  };
  grid().SetCurrentCellSilently(1, 11);
  QTest::keyClicks(grid().Editor(), "1e3");
  QTest::keyClick(grid().Editor(), Qt::Key_Return);
  EXPECT_EQ(grid().Row(), 12);
  QTest::keyClicks(grid().Editor(), "12abc");
  QTest::keyClick(grid().Editor(), Qt::Key_Enter);
  // From the last row Enter goes round to the first one.
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(read, (std::vector<std::string>{"1e3", "12abc"}));
  EXPECT_EQ(form->log, (std::vector<std::string>{"select 1,12 from 1,11", "select 1,1 from 1,12"}));
  EXPECT_EQ(form->keys, (std::vector<char>{'1', 'e', '3', keys::Enter, '1', '2', 'a', 'b', 'c', keys::Enter}));
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_EQ(grid().Editor()->selectedText().toStdString(), "10");
  // Enter types nothing into the cell.
  EXPECT_EQ(grid().Cell(1, 12), "12abc");
}

TEST_F(StringGrid, KeysReachOnKeyPressFirst) {
  struct Case {
    const char* what;
    std::function<void(char&)> handler;
    std::vector<int> keys;
    std::string cell;
  };
  const Case cases[] = {
      {"passed on", [](char&) {}, {Qt::Key_4, Qt::Key_2}, "42"},
      {"swallowed",
       [](char& k) {
         if (k == '-') k = 0;
       },
       {Qt::Key_Minus, Qt::Key_4},
       "4"},
      {"replaced",
       [](char& k) {
         if (k == ',') k = '.';
       },
       {Qt::Key_1, Qt::Key_Comma, Qt::Key_5},
       "1.5"},
      {"backspace swallowed",
       [](char& k) {
         if (k == 8) k = 0;
       },
       {Qt::Key_1, Qt::Key_Backspace},
       "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Focus();
    grid().SetCell(1, 1, "10");
    grid().SetEditorMode(true);  // the text selected again
    form->keys.clear();
    form->onKey = c.handler;
    for (int k : c.keys) QTest::keyClick(grid().Editor(), Qt::Key(k));
    EXPECT_EQ(grid().Cell(1, 1), c.cell);
    EXPECT_EQ(form->keys.size(), c.keys.size());
  }
}

TEST_F(StringGrid, ABoxShownWhileAMoveIsAskedBreaksNoMove) {
  Focus();
  // The real message box, closed from inside its own event loop.
  SetMessageHook(nullptr);
  int boxes = 0;
  form->onSelect = [&](int, int, bool&) {
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++boxes;
        box->accept();
      }
    });
    ShowMessage("Enter non-negative number");
  };
  QTest::keyClicks(grid().Editor(), "-1");
  grid().PressKey(Qt::Key_Down);
  guitest::InstallScripts();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(grid().Cell(1, 1), "-1");
  QApplication::processEvents();
  EXPECT_TRUE(grid().EditorMode());
  // The editor is still the window's focus, and has it again when the
  // window system gives the window back its activation.
  EXPECT_EQ(form->focusWidget(), grid().Editor());
  form->activateWindow();
  QApplication::processEvents();
  EXPECT_TRUE(grid().Editor()->hasFocus());
  EXPECT_EQ(grid().Editor()->geometry(), grid().CellRect(1, 2));
  EXPECT_EQ(grid().Editor()->selectedText().toStdString(), "20");
  // The scripted box of the other tests the same way.
  form->onSelect = [&](int, int, bool&) { ShowMessage("Enter non-negative number"); };
  grid().ClickCell(1, 6);
  EXPECT_EQ(grid().Row(), 6);
  EXPECT_EQ(guitest::Script().messages, std::vector<std::string>{"Enter non-negative number"});
  EXPECT_EQ(form->log.back(), "select 1,6 from 1,2");
}

TEST_F(StringGrid, AnotherWindowTakingTheActivationMovesNothing) {
  Focus();
  QTest::keyClicks(grid().Editor(), "33");
  auto* other = Application().CreateForm<GridForm>("GridOther", 4);
  other->Show();
  QApplication::processEvents();
  form->Show();
  QApplication::processEvents();
  EXPECT_TRUE(form->log.empty());
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(grid().Cell(1, 1), "33");
  EXPECT_EQ(form->FocusedControl(), form->Grid.get());
}

TEST_F(StringGrid, AFailingOrMovingSelectHandlerLeavesTheGridWorking) {
  Focus();
  // A move asked for inside the handler is not made: no endless chain.
  form->onSelect = [&](int, int, bool&) { grid().SetRow(9); };
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(form->log.size(), 1u);
  // An exception is shown in the error box; the move is made as far as the
  // handler had allowed it.
  form->onSelect = [&](int, int r, bool& can) {
    if (r == 4) can = false;
    throw std::runtime_error("no value");
  };
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 3);
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(guitest::Script().errors, (std::vector<std::string>{"no value", "no value"}));
  form->onSelect = nullptr;
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 4);
  EXPECT_TRUE(grid().EditorMode());
  // Fixed or missing rows cannot be made current.
  for (int r : {0, -1, 13}) EXPECT_THROW(grid().SetRow(r), std::out_of_range) << r;
  EXPECT_THROW(grid().SetCol(0), std::out_of_range);
  EXPECT_EQ(grid().Row(), 4);
}

TEST_F(StringGrid, AClickTakesTheFocusBeforeTheMoveIsAsked) {
  form->Edit->SetFocus();
  QApplication::processEvents();
  form->log.clear();
  const QRect r = grid().CellRect(1, 4);
  QTest::mouseClick(grid().Widget(), Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
  EXPECT_EQ(form->log, (std::vector<std::string>{"exit edit", "select 1,4 from 1,1"}));
  EXPECT_EQ(grid().Row(), 4);
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_EQ(grid().Editor()->selectedText().toStdString(), "40");
  // Grid lines and fixed cells are no targets.
  form->log.clear();
  QTest::mouseClick(grid().Widget(), Qt::LeftButton, {}, QPoint(r.center().x(), r.bottom() + 1));
  QTest::mouseClick(grid().Widget(), Qt::LeftButton, {}, grid().CellRect(0, 7).center());
  QTest::mouseClick(grid().Widget(), Qt::LeftButton, {}, grid().CellRect(1, 0).center());
  EXPECT_TRUE(form->log.empty());
  EXPECT_EQ(grid().Row(), 4);
}

TEST_F(StringGrid, AGridThatIsNoTabStopIsPassedByTab) {
  grid().SetTabStop(false);
  form->Edit->SetFocus();
  QApplication::processEvents();
  QTest::keyClick(form->Edit->Widget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_FALSE(grid().EditorMode());
  EXPECT_FALSE(grid().Focused());
  // A click still gives it the focus.
  grid().ClickCell(1, 3);
  EXPECT_TRUE(grid().Focused());
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_EQ(grid().Row(), 3);
}

TEST_F(StringGrid, TheEditorModeReopensTheEditorOnTheCurrentCell) {
  Focus();
  grid().SetEditorMode(false);
  EXPECT_FALSE(grid().EditorMode());
  EXPECT_FALSE(grid().Editor()->isVisible());
  EXPECT_TRUE(grid().Focused());
  // Keys still move and a typed key opens the editor on the new cell.
  grid().PressKey(Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_FALSE(grid().EditorMode());
  grid().PressKey(Qt::Key_9);
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_EQ(grid().Cell(1, 2), "9");
  grid().SetEditorMode(false);
  grid().SetEditorMode(true);
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_TRUE(grid().Editor()->hasFocus());
  EXPECT_EQ(grid().Editor()->geometry(), grid().CellRect(1, 2));
  EXPECT_EQ(grid().Editor()->selectedText().toStdString(), "9");
  // Without the focus the editor waits for it.
  form->Edit->SetFocus();
  grid().SetEditorMode(true);
  EXPECT_FALSE(grid().EditorMode());
  EXPECT_FALSE(grid().Editor()->isVisible());
  grid().SetFocus();
  EXPECT_TRUE(grid().EditorMode());
  EXPECT_TRUE(grid().Editor()->hasFocus());
}

// The display grid of the column programs: four rows, disabled.
TEST_F(StringGrid, ADisabledGridOnlyShowsItsCells) {
  TStringGrid shown(form, form, 12, 340, 313, 77, 2, 4);
  shown.SetColWidth(0, 230);
  shown.SetColWidth(1, 80);
  shown.SetCell(1, 1, "1585.107");
  shown.SetEnabled(false);
  int asked = 0, keys = 0;
  shown.OnSelectCell = [&](int, int, bool&) { ++asked; };
  shown.OnKeyPress = [&](char&) { ++keys; };
  EXPECT_EQ(shown.Height(), 77);
  shown.ClickCell(1, 2);
  QTest::mouseClick(shown.Widget(), Qt::LeftButton, {}, shown.CellRect(1, 3).center());
  shown.SetFocus();
  shown.PressKey(Qt::Key_Down);
  shown.PressKey(Qt::Key_5);
  shown.SetEditorMode(true);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(shown.Row(), 1);
  EXPECT_FALSE(shown.EditorMode());
  EXPECT_EQ(shown.Cell(1, 1), "1585.107");
  // Disabling a grid whose editor is open closes it.
  Focus();
  ASSERT_TRUE(grid().EditorMode());
  grid().SetEnabled(false);
  EXPECT_FALSE(grid().EditorMode());
  EXPECT_FALSE(grid().Editor()->isVisible());
}

TEST_F(StringGrid, AWidgetOutlivesItsGridSafely) {
  auto* g = new TStringGrid(form, form, 12, 340, 313, 77, 2, 4);
  g->SetFocus();
  QWidget* w = g->Widget();
  QPointer<QLineEdit> e = g->Editor();
  delete g;
  EXPECT_EQ(form->FocusedControl(), nullptr);
  QTest::keyClick(e.data(), Qt::Key_Down);
  QTest::keyClicks(e.data(), "12");
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(250, 30));
  QImage img(w->size(), QImage::Format_RGB32);
  w->render(&img);
  EXPECT_THROW(TStringGrid(form, form, 0, 0, 100, 40, 1, 4), std::invalid_argument);
}

// Renders the grid's widget as the window shows it, into a PNG file (in
// SOIL_SNAPSHOT_DIR when set) that is read back.
QImage Render(TStringGrid& g, const std::string& name) {
  const char* dir = std::getenv("SOIL_SNAPSHOT_DIR");
  const std::string path = (dir ? std::string(dir) : guitest::TempDir()) + "/" + name + ".png";
  QApplication::processEvents();
  EXPECT_TRUE(RenderToPng(g.Widget(), path));
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

TColor At(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }

// Pixels of a cell that are not its background (the text).
int Ink(const QImage& img, const QRect& cell, TColor background) {
  int n = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) n += At(img, x, y) != background;
  return n;
}

// The leftmost pixel column of a cell with text in it.
int FirstInkColumn(const QImage& img, const QRect& cell, TColor background) {
  for (int x = cell.left(); x <= cell.right(); ++x)
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      if (At(img, x, y) != background) return x;
  return -1;
}

// The topmost pixel row of a region with text in it.
int FirstInkRow(const QImage& img, const QRect& region, TColor background) {
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (At(img, x, y) != background) return y;
  return -1;
}

TEST_F(StringGrid, PaintsFixedCellsLinesAndTexts) {
  form->Edit->SetFocus();
  grid().SetCell(1, 4, "");
  const QImage img = Render(grid(), "stringgrid_unfocused");
  ASSERT_EQ(img.size(), QSize(313, 248));
  // One-pixel lines round and between the cells, at 0, 231, 312 across and
  // every 19 pixels down.
  for (int y = 0; y < 248; ++y)
    for (int x : {0, 231, 312}) ASSERT_EQ(At(img, x, y), clr::Black) << x << "," << y;
  for (int r = 0; r <= 13; ++r)
    for (int x = 0; x < 313; ++x) ASSERT_EQ(At(img, x, 19 * r), clr::Black) << x << "," << 19 * r;
  struct Case {
    int col, row;
    TColor background;
    bool text;
  };
  const Case cases[] = {
      {0, 0, clr::Yellow, true},
      {1, 0, clr::Yellow, true},
      {0, 7, clr::Yellow, true},
      {0, 12, clr::Yellow, true},
      {1, 5, clr::White, true},
      {1, 12, clr::White, true},
      {1, 4, clr::White, false},
      // The current cell of a grid without the focus stands out.
      {1, 1, clr::Navy, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    const QRect cell = grid().CellRect(c.col, c.row);
    EXPECT_EQ(At(img, cell.right(), cell.bottom()), c.background);
    EXPECT_EQ(At(img, cell.left(), cell.top()), c.background);
    EXPECT_EQ(Ink(img, cell, c.background) > 0, c.text);
    // The text begins two pixels into its cell.
    if (c.text) {
      EXPECT_GE(FirstInkColumn(img, cell, c.background), cell.left() + 2);
    }
  }
  // Texts are drawn in the window's font, inside their cells only.
  grid().SetCell(1, 6, std::string(200, 'W'));
  const QImage cut = Render(grid(), "stringgrid_long_text");
  for (int y = 0; y < 248; ++y) ASSERT_EQ(At(cut, 312, y), clr::Black);
}

TEST_F(StringGrid, TheEditorShowsTheTextWhereTheCellDrawsIt) {
  grid().SetEditorMode(false);
  Focus();
  const QRect cell = grid().CellRect(1, 1);
  const QImage drawn = Render(grid(), "stringgrid_no_editor");
  grid().SetEditorMode(true);
  grid().Editor()->deselect();
  const QImage edited = Render(grid(), "stringgrid_editor");
  EXPECT_EQ(At(edited, cell.right(), cell.bottom()), clr::White);
  const int ink = Ink(edited, cell, clr::White);
  EXPECT_GT(ink, 0);
  const int x = FirstInkColumn(drawn, cell, clr::Navy);
  EXPECT_EQ(FirstInkColumn(edited, cell, clr::White), x);
  // The first digit's columns, clear of the editor's cursor after the text.
  const QRect digit(x, cell.top(), 3, cell.height());
  EXPECT_EQ(FirstInkRow(edited, digit, clr::White), FirstInkRow(drawn, digit, clr::Navy));
  // The editor covers the cell and nothing more: the lines stay.
  for (int y = cell.top() - 1; y <= cell.bottom() + 1; ++y) EXPECT_EQ(At(edited, 231, y), clr::Black);
  for (int x = cell.left() - 1; x <= cell.right() + 1; ++x) EXPECT_EQ(At(edited, x, 19), clr::Black);
}

TEST_F(StringGrid, ColoursAreTheProgramsOnesAndADisabledGridMarksNoCell) {
  struct Case {
    const char* what;
    std::function<void(TStringGrid&)> set;
    TColor fixed, cells, current;
  };
  const Case cases[] = {
      {"defaults", [](TStringGrid&) {}, clr::Yellow, clr::White, clr::Navy},
      {"fixed_colour", [](TStringGrid& g) { g.SetFixedColor(clr::Silver); }, clr::Silver, clr::White, clr::Navy},
      {"cell_colour", [](TStringGrid& g) { g.SetColor(clr::Aqua); }, clr::Yellow, clr::Aqua, clr::Navy},
      {"disabled", [](TStringGrid& g) { g.SetEnabled(false); }, clr::Yellow, clr::White, clr::White},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStringGrid g(form, form, 12, 340, 313, 77, 2, 4);
    g.SetColWidth(0, 230);
    g.SetColWidth(1, 80);
    c.set(g);
    const QImage img = Render(g, std::string("stringgrid_") + c.what);
    EXPECT_EQ(At(img, 5, 5), c.fixed);
    EXPECT_EQ(At(img, 5, 25), c.fixed);
    EXPECT_EQ(At(img, 240, 5), c.fixed);
    EXPECT_EQ(At(img, 240, 45), c.cells);
    EXPECT_EQ(At(img, 240, 25), c.current);
  }
}

}  // namespace
