// The windows of the two poroelastic-column programs: layout, the grid's
// commit protocol, bad input, the figure and the files written through the
// dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "UnitQuillarn.h"
#include "UnitVendrisk.h"
#include "column_pictures.h"
#include "column_test_support.h"
#include "filenames.h"

using namespace classlib;
using coltest::Cell;
using coltest::Enter;

namespace {

// Selects the program whose window a parameterised test opens.
enum class Prog { Vendrisk, Quillarn };

// Each test gets a fresh window of one program with its data grid focused; rows are numbered from
// 1 as in the grid, under its header row.
class PoroWindow : public ::testing::TestWithParam<Prog> {
 protected:
  void SetUp() override {
    if (GetParam() == Prog::Vendrisk)
      w_ = coltest::Create(FormVendrisk);
    else
      w_ = coltest::Create(FormQuillarn);
    // Read before SetFocus, so the layout test sees which program puts the focus on the grid by
    // itself.
    startFocus_ = w_->DataGrid->Focused();
    w_->DataGrid->SetFocus();
  }
  void TearDown() override {
    coltest::Destroy(FormVendrisk);
    FormQuillarn = nullptr;
  }
  bool V() const { return GetParam() == Prog::Vendrisk; }
  column_windows::TPoroColumnForm* W() const { return w_; }
  // Rows that both programs have, by what they hold.
  int RowX() const { return V() ? 10 : 9; }
  int RowT() const { return V() ? 11 : 10; }
  int LastRow() const { return V() ? 12 : 11; }
  // Rows() counts from 0 while grid rows count from 1; the value is read through the row's
  // pointer, so it is the stored parameter, not the cell's text.
  double Value(int row) const { return *W()->Rows()[size_t(row - 1)].value; }
  // The drawing operations of one refresh.
  std::vector<guitest::Op> Repaint(std::vector<std::string>* raw = nullptr) const {
    std::vector<std::string> log;
    // The log is attached only around FormPaint, so it holds the strokes of that one refresh.
    W()->Image->Canvas().SetLog(&log);
    W()->FormPaint();
    // Detached before the local log goes out of scope, so the canvas keeps no pointer to it.
    W()->Image->Canvas().SetLog(nullptr);
    if (raw) *raw = log;
    return guitest::ParseLog(log);
  }
  // A real mouse click on the box widget, so the toggle goes through the box as a user's click
  // does.
  void ClickColourBox() const { QTest::mouseClick(W()->CheckBoxColor->Box(), Qt::LeftButton); }

  column_windows::TPoroColumnForm* w_ = nullptr;
  bool startFocus_ = false;
};

INSTANTIATE_TEST_SUITE_P(Programs, PoroWindow, ::testing::Values(Prog::Vendrisk, Prog::Quillarn),
                         [](const auto& info) { return info.param == Prog::Vendrisk ? "Vendrisk" : "Quillarn"; });

TEST_P(PoroWindow, LayoutOnA1024By768Screen) {
  EXPECT_EQ(W()->windowTitle().toStdString(), V() ? "Vendrisk" : "Quillarn");
  struct Box {
    const char* what;
    int left, top, width, height;
    int wantLeft, wantTop, wantWidth, wantHeight;
  };
  // Collects a control's actual and wanted bounds into one record, so the loop can report each box
  // by name.
  const auto box = [](const char* what, const TControl& c, int l, int t, int w, int h) {
    return Box{what, c.Left(), c.Top(), c.Width(), c.Height(), l, t, w, h};
  };
  // The Vendrisk grid is 19 pixels taller than Quillarn's, and it has one row more.
  const Box boxes[] = {
      {"window", W()->Left(), W()->Top(), W()->Width(), W()->Height(), 34, 25, 614, 460},
      box("panel", *W()->MainPanel, 0, 0, 614, 50),
      box("help", *W()->SpeedButtonHelp, 16, 12, 25, 25),
      box("bitmap", *W()->SpeedButtonBitmap, 56, 12, 25, 25),
      box("pictex", *W()->SpeedButtonTeX, 96, 12, 25, 25),
      box("grid", *W()->DataGrid, 12, 64, 313, V() ? 248 : 229),
      box("velocities", *W()->VelocitiesGrid, 12, 340, 313, 77),
      box("colour box", *W()->CheckBoxColor, 12, 425, 97, 17),
      box("hidden image", *W()->Image, 0, 0, 1024, 768),
      {"figure", W()->imageLeft, W()->imageTop, W()->figureWidth, W()->figureHeight, 333, 70, 276, 276},
  };
  for (const Box& b : boxes) {
    EXPECT_EQ(b.left, b.wantLeft) << b.what;
    EXPECT_EQ(b.top, b.wantTop) << b.what;
    EXPECT_EQ(b.width, b.wantWidth) << b.what;
    EXPECT_EQ(b.height, b.wantHeight) << b.what;
  }
  // The colour box stands on the window, below the velocities; the title
  // clears the PiCTeX button.
  EXPECT_EQ(W()->CheckBoxColor->Widget()->parentWidget(), W());
  EXPECT_GE(W()->TitleLabel->Left(), W()->SpeedButtonTeX->Left() + 25);
  // The title is centred in the 614-pixel window but never placed left of 129: a title 356 pixels
  // wide or wider sits at 129, since (614 − 356) / 2 = 129.
  EXPECT_EQ(W()->TitleLabel->Left(), std::max((614 - W()->TitleLabel->Width()) / 2, 129));
  EXPECT_FALSE(W()->Image->Visible());
  EXPECT_FALSE(W()->VelocitiesGrid->Enabled());
  EXPECT_TRUE(W()->DataGrid->Enabled());
  // Only Quillarn's grid is a tab stop, and only Quillarn's grid has the focus at start.
  EXPECT_EQ(W()->DataGrid->TabStop(), !V());
  EXPECT_EQ(startFocus_, !V());
  EXPECT_EQ(W()->DataGrid->Row(), 1);
  EXPECT_EQ(W()->CurrentRow(), 1);
  EXPECT_FALSE(W()->CheckBoxColor->Checked());
  EXPECT_EQ(W()->CheckBoxColor->Box()->text().toStdString(), "Color in Figures");
  EXPECT_EQ(W()->CheckBoxColor->Side(), BoxSide::Left);
  for (TControl* b : {W()->SpeedButtonHelp.get(), W()->SpeedButtonBitmap.get(), W()->SpeedButtonTeX.get()})
    EXPECT_TRUE(b->Visible());
  EXPECT_EQ(W()->SpeedButtonHelp->Hint(), "Help");
  EXPECT_EQ(W()->SpeedButtonBitmap->Hint(), "Save Figure as Bitmap File");
  EXPECT_EQ(W()->SpeedButtonTeX->Hint(), "Save PiCTeX file");
}

// Values are right-aligned in 12 columns with 3 decimals for densities, porosity, Biot and
// tortuosity, 9 for permeability and the compressibilities, and 6 for location, time range, block
// length and time step.
TEST_P(PoroWindow, GridTextsAtStartUp) {
  const std::vector<std::vector<std::string>> vendrisk = {{"Density of solids (kg/m³)", "    2650.000"},
                                                          {"Density of fluid (kg/m³)", "    1000.000"},
                                                          {"Permeability (m/s)", " 0.001000000"},
                                                          {"Porosity (-)", "       0.400"},
                                                          {"Biot coefficient (-)", "       1.000"},
                                                          {"Tortuosity (-)", "       0.000"},
                                                          {"Confined Compressibility of soil (m²/MN)", " 0.000200000"},
                                                          {"Compressibility of fluid (m²/MN)", " 0.000500000"},
                                                          {"Compressibility of particles (m²/MN)", " 0.000000000"},
                                                          {"Location of sensor (m)", "    0.200000"},
                                                          {"Time range (s)", "    0.000500"},
                                                          {"Block length (s)", "    0.001000"}};
  const std::vector<std::vector<std::string>> quillarn = {{"Density of solids (kg/m³)", "    2650.000"},
                                                          {"Density of fluid (kg/m³)", "    1000.000"},
                                                          {"Permeability (m/s)", " 0.001000000"},
                                                          {"Porosity (-)", "       0.400"},
                                                          {"Biot coefficient (-)", "       1.000"},
                                                          {"Tortuosity (-)", "       0.000"},
                                                          {"Confined compressibility of soil (m²/MN)", " 0.000200000"},
                                                          {"Compressibility of fluid (m²/MN)", " 0.000500000"},
                                                          {"Location of sensor (m)", "    0.200000"},
                                                          {"Time range (s)", "    0.000500"},
                                                          {"Relative time step (-)", "    0.400000"}};
  const auto& rows = V() ? vendrisk : quillarn;
  ASSERT_EQ(W()->DataGrid->RowCount(), int(rows.size()) + 1);
  EXPECT_EQ(W()->DataGrid->Cell(0, 0), "       Variable");
  EXPECT_EQ(W()->DataGrid->Cell(1, 0), "       Value");
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(W()->DataGrid->Cell(0, int(i) + 1), rows[i][0]);
    EXPECT_EQ(W()->DataGrid->Cell(1, int(i) + 1), rows[i][1]);
  }
  // The velocities of the default soil: c_dry, c_und, c_2.
  const char* velocities[4][2] = {{"       Velocity", "       Value"},
                                  {"Dry wave (m/s)", "    1585.107"},
                                  {"Undrained wave (m/s)", "    2241.679"},
                                  {"Second wave (m/s)", "    1118.034"}};
  // Cell takes the column first and the row second.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(W()->VelocitiesGrid->Cell(c, r), velocities[r][c]);
}

// The velocities are results: a click on them and stray keys change
// nothing, and the focus stays where it was.
TEST_P(PoroWindow, VelocitiesCannotBeTypedOver) {
  // The velocities grid is disabled at start (see the layout test), so the clicks, typing, Return
  // and Delete must leave every grid text unchanged, show no message and give the focus neither to
  // the grid nor to any of its children.
  const std::vector<std::string> before = coltest::GridTexts(W());
  QWidget* grid = W()->VelocitiesGrid->Widget();
  QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(250, 30));
  QTest::mouseDClick(grid, Qt::LeftButton, {}, QPoint(250, 30));
  QTest::keyClicks(grid, "999");
  QTest::keyClick(grid, Qt::Key_Return);
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(coltest::GridTexts(W()), before);
  EXPECT_FALSE(grid->hasFocus());
  for (QWidget* child : grid->findChildren<QWidget*>()) EXPECT_FALSE(child->hasFocus());
  EXPECT_TRUE(guitest::Script().messages.empty());
}

// A number is read from the leading part of the text: "12abc" gives 12, "2.5e-1x" gives 0.25,
// "1,5" stops at the comma and gives 1, and text with no leading number or an empty cell gives 0;
// the location row accepts 0, so none of these shows a message.
TEST_P(PoroWindow, EntriesReadAsDecimalNumbers) {
  struct Case {
    int row;
    const char* typed;
    double stored;
  };
  const Case cases[] = {
      {1, "1e3", 1000.0}, {RowX(), "12abc", 12.0},   {RowX(), "abc", 0.0}, {RowX(), "  0.35", 0.35},
      {RowX(), "", 0.0},  {RowX(), "2.5e-1x", 0.25}, {6, "0.5", 0.5},      {RowX(), "1,5", 1.0},
  };
  for (const Case& c : cases) {
    Enter(W(), c.row, c.typed);
    EXPECT_EQ(Value(c.row), c.stored) << c.typed;
    EXPECT_TRUE(guitest::Script().messages.empty()) << c.typed;
  }
}

// Return moves the grid one row down with its editor open; the loop ends on the last row.
TEST_P(PoroWindow, EnterWalksTheRowsAndWrapsFromTheLast) {
  for (int r = 1; r < LastRow(); ++r) {
    W()->DataGrid->PressKey(Qt::Key_Return);
    EXPECT_EQ(W()->DataGrid->Row(), r + 1);
    EXPECT_EQ(W()->CurrentRow(), r + 1);
    EXPECT_TRUE(W()->DataGrid->EditorMode());
  }
  // A value the last row accepts; committing it there wraps the grid back to row 1.
  Enter(W(), LastRow(), V() ? "0.002" : "0.5");
  EXPECT_EQ(W()->DataGrid->Row(), 1);
  EXPECT_EQ(Value(LastRow()), V() ? 0.002 : 0.5);
  EXPECT_TRUE(guitest::Script().messages.empty());
}

// The cases follow each other: each starts on the row where the previous one ended (2, 3, 4, 3, 8,
// then back to 2), writes "0.5" into the cell of the row being left and checks that the move
// stored it.
TEST_P(PoroWindow, EveryMoveCommitsTheRowLeft) {
  struct Case {
    const char* how;
    std::function<void(TStringGrid&)> move;
    int from, to;
  };
  const Case cases[] = {
      {"tab", [](TStringGrid& g) { g.PressKey(Qt::Key_Tab); }, 2, 3},
      {"down", [](TStringGrid& g) { g.PressKey(Qt::Key_Down); }, 3, 4},
      {"up", [](TStringGrid& g) { g.PressKey(Qt::Key_Up); }, 4, 3},
      {"click", [](TStringGrid& g) { g.ClickCell(1, 8); }, 3, 8},
      {"row set by the program", [](TStringGrid& g) { g.SetRow(2); }, 8, 2},
  };
  W()->DataGrid->SetRow(2);
  for (const Case& c : cases) {
    ASSERT_EQ(W()->DataGrid->Row(), c.from) << c.how;
    // SetCell only changes the text; the value is stored when the grid leaves the row.
    W()->DataGrid->SetCell(1, c.from, "0.5");
    c.move(*W()->DataGrid);
    EXPECT_EQ(Value(c.from), 0.5) << c.how;
    EXPECT_EQ(W()->DataGrid->Row(), c.to) << c.how;
    EXPECT_EQ(W()->CurrentRow(), c.to) << c.how;
  }
  EXPECT_TRUE(guitest::Script().messages.empty());
}

// "-5" in row 1 is refused: one message, the grid stays on row 1, the cell shows the old value
// formatted again and the stored value stays 2650.
TEST_P(PoroWindow, RefusedEntryKeepsTheRowAndTheNextEntryCounts) {
  Enter(W(), 1, "-5");
  ASSERT_EQ(guitest::Script().messages, std::vector<std::string>{"Enter non-negative number"});
  EXPECT_EQ(W()->DataGrid->Row(), 1);
  EXPECT_EQ(W()->CurrentRow(), 1);
  EXPECT_EQ(Cell(W(), 1), "    2650.000");
  EXPECT_EQ(Value(1), 2650.0);
  // The next valid entry is stored and moves on to row 2, with no further message.
  Enter(W(), 1, "3000");
  EXPECT_EQ(Value(1), 3000.0);
  EXPECT_EQ(W()->DataGrid->Row(), 2);
  Enter(W(), 2, "1200");
  EXPECT_EQ(Value(2), 1200.0);
  EXPECT_EQ(Cell(W(), 2), "    1200.000");
  EXPECT_EQ(guitest::Script().messages.size(), 1u);
}

TEST_P(PoroWindow, RowShowingItsWrittenTextKeepsItsValue) {
  // 1e-12 prints as 0.000000000; walking through the row with Enter keeps it.
  Enter(W(), 3, "1e-12");
  EXPECT_EQ(Value(3), 1e-12);
  EXPECT_EQ(Cell(W(), 3), " 0.000000000");
  // LastRow presses of Return go once round every row and back to row 4, passing row 3, whose
  // shown text would read as 0 and yet keeps the stored 1e-12.
  for (int i = 0; i < LastRow(); ++i) W()->DataGrid->PressKey(Qt::Key_Return);
  EXPECT_EQ(W()->DataGrid->Row(), 4);
  EXPECT_EQ(Value(3), 1e-12);
  EXPECT_TRUE(guitest::Script().messages.empty());
  // "-0" is no negative number and is stored as 0.
  Enter(W(), 6, "-0");
  EXPECT_TRUE(guitest::Script().messages.empty());
  EXPECT_EQ(Value(6), 0.0);
  EXPECT_FALSE(std::signbit(Value(6)));
  EXPECT_EQ(Cell(W(), 6), "       0.000");
}

// Values above 1 are cut to 1 in the porosity (Vendrisk only), Biot and relative time step rows,
// and the cell then shows the cut value; Quillarn's porosity 0.9 is stored as typed.
TEST_P(PoroWindow, PorosityBiotAndTimeStepAreClamped) {
  struct Case {
    int row;
    const char* typed;
    double stored;
    const char* shown;
  };
  std::vector<Case> cases = {{4, "1.5", 1.0, "       1.000"}, {5, "2", 1.0, "       1.000"}};
  if (!V()) cases = {{5, "2", 1.0, "       1.000"}, {11, "5", 1.0, "    1.000000"}, {4, "0.9", 0.9, "       0.900"}};
  for (const Case& c : cases) {
    Enter(W(), c.row, c.typed);
    EXPECT_EQ(Value(c.row), c.stored) << c.typed;
    EXPECT_EQ(Cell(W(), c.row), c.shown) << c.typed;
  }
}

// Each refused entry gives exactly one message and leaves the stored value, the shown text and the
// grid row as they were, while the earlier result stays computed; the script is cleared per case
// so the message list is compared whole.
TEST_P(PoroWindow, ZeroDivisorsAndSetsWithoutResultAreRefused) {
  struct Case {
    int row;
    const char* typed;
    const char* message;
  };
  // Texts with no number read as 0, so "abc" in the porosity row and the empty block length are
  // refused as non-positive.
  const std::vector<Case> vendrisk = {
      {2, "0", "Enter positive number"},
      {3, "0", "Enter positive number"},
      {4, "abc", "Enter positive number"},
      {7, "0", "Enter positive number"},
      {11, "0", "Enter positive number"},
      {12, "", "Enter positive number"},
      {8, "0", "No solution for these parameters"},  // S = 0 with incompressible particles
  };
  const std::vector<Case> quillarn = {
      {1, "0", "Enter positive number"},
      {2, "0", "Enter positive number"},
      {3, "0", "Enter positive number"},
      {4, "0", "Enter positive number"},
      {7, "0", "Enter positive number"},
      {8, "x", "Enter positive number"},
      {10, "0", "Enter positive number"},
      {11, "0", "Enter positive number"},
      {4, "1", "No solution for these parameters"},  // n = 1 leaves no solid
  };
  for (const Case& c : V() ? vendrisk : quillarn) {
    guitest::Script().Clear();
    const double before = Value(c.row);
    const std::string shown = Cell(W(), c.row);
    Enter(W(), c.row, c.typed);
    EXPECT_EQ(guitest::Script().messages, std::vector<std::string>{c.message}) << c.row << " " << c.typed;
    EXPECT_EQ(Value(c.row), before) << c.row;
    EXPECT_EQ(Cell(W(), c.row), shown) << c.row;
    EXPECT_EQ(W()->DataGrid->Row(), c.row);
    EXPECT_TRUE(W()->curveComputed);
  }
}

// Every row gets each text: 10000 sevens and "1e999" are larger than any double, "1e-999" is below
// the smallest, and the long letter run reads as 0. Only the three known messages may appear,
// nothing shown may be a non-number, every stored value must be finite and a result must stay
// computed.
TEST_P(PoroWindow, EveryRowTakesAnyTextWithoutShowingANonNumber) {
  const std::string longDigits(10000, '7');
  const std::string longLetters(10000, 'q');
  const std::vector<std::string> entries = {"abc", "1e999", "-0", longDigits, longLetters, "1e-999", "0"};
  const std::vector<std::string> allowed = {"Enter non-negative number", "Enter positive number",
                                            "No solution for these parameters"};
  for (int row = 1; row <= LastRow(); ++row)
    for (const std::string& e : entries) {
      guitest::Script().Clear();
      Enter(W(), row, e);
      for (const std::string& m : guitest::Script().messages)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), m), allowed.end()) << m;
      EXPECT_TRUE(coltest::ShowsNoNonNumber(W())) << row << " " << e.substr(0, 8);
      for (const column_windows::GridRow& r : W()->Rows()) EXPECT_TRUE(std::isfinite(*r.value));
      EXPECT_TRUE(W()->curveComputed);
      // Back to the defaults for the next entry.
      if (V())
        FormVendrisk->InitializeClick();
      else
        FormQuillarn->InitializeClick();
      W()->FormPaint();
    }
}

TEST_P(PoroWindow, SecondWaveThatIsNotRealShowsADash) {
  // alpha < n with a stiff fluid: the radicand of c_2 is negative.
  Enter(W(), 5, "0.1");
  Enter(W(), 8, "0.00001");
  EXPECT_TRUE(guitest::Script().messages.empty());
  // Row 3 of the velocities grid is the second wave; the undrained wave in row 2 still shows a
  // number.
  EXPECT_EQ(W()->VelocitiesGrid->Cell(1, 3), "-");
  EXPECT_NE(W()->VelocitiesGrid->Cell(1, 2), "-");
  EXPECT_TRUE(coltest::ShowsNoNonNumber(W()));
}

TEST_P(PoroWindow, FigureFrameCurveAndTexts) {
  std::vector<std::string> raw;
  const auto ops = Repaint(&raw);
  ASSERT_FALSE(ops.empty());
  // The first stroke clears the whole 276 × 276 figure.
  EXPECT_EQ(raw[0].rfind("rect 0 0 276 276 ", 0), 0u) << raw[0];
  // Frame 27..249 (222 wide), nine grid lines each way, all black.
  const auto black = guitest::Lines(ops, "000000");
  ASSERT_GE(black.size(), 4u + 18u);
  const int frame[4][4] = {{27, 249, 249, 249}, {249, 249, 249, 27}, {249, 27, 27, 27}, {27, 27, 27, 249}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(black[size_t(k)].a, frame[k][0]);
    EXPECT_EQ(black[size_t(k)].b, frame[k][1]);
    EXPECT_EQ(black[size_t(k)].c, frame[k][2]);
    EXPECT_EQ(black[size_t(k)].d, frame[k][3]);
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(black[size_t(3 + i)].a, 27 + (i * 222) / 10);
    EXPECT_EQ(black[size_t(12 + i)].b, (i * 222) / 10 + 27);
  }
  // The curve follows the result: from (27, 249) at t = 0.
  const auto curve = std::vector<guitest::Op>(black.begin() + 22, black.end());
  ASSERT_FALSE(curve.empty());
  EXPECT_EQ(curve.front().a, 27);
  EXPECT_EQ(curve.front().b, 249);
  if (V()) {
    ASSERT_EQ(curve.size(), 100u);
    for (size_t i = 0; i < curve.size(); ++i) {
      // 101 points give 100 segments; segment i ends at x = 27 + (i + 1) × 222 / 100 in integers
      // (29 for i = 0), and at y = 249 − 222 × p truncated to a pixel.
      EXPECT_EQ(curve[i].c, 27 + int((i + 1) * 222) / 100);
      EXPECT_EQ(curve[i].d, TruncPixel(249 - 222 * FormVendrisk->pressureCurve[i + 1]));
    }
  } else {
    // The record runs past the time range: the curve stops one step beyond
    // the frame's right edge.
    const auto& run = FormQuillarn->run;
    // last counts the steps whose x, 27 + step × 222 × timeStep / 0.0005, lies within the right
    // edge 249; the curve has that many segments, and the last one ends at record[last], the first
    // point beyond the edge.
    size_t last = 0;
    while (27 + (int(last) * 222) * run.timeStep / 0.0005 <= 249) ++last;
    EXPECT_EQ(curve.size(), last);
    EXPECT_LT(last, 4000u);
    EXPECT_EQ(curve.back().d, TruncPixel(249 - 222 * run.record[last]));
  }
  // The time range label is right-aligned in 12 columns, as in the picture.
  for (const char* t : {"p/p0", "t(s)", "0", "1", "      0.0005"}) EXPECT_NE(guitest::Text(ops, t), nullptr) << t;
}

TEST_P(PoroWindow, ColourBoxRedrawsTheFigureInColour) {
  EXPECT_TRUE(guitest::Lines(Repaint(), guitest::kRed).empty());
  std::vector<std::string> log;
  W()->Image->Canvas().SetLog(&log);
  ClickColourBox();
  W()->Image->Canvas().SetLog(nullptr);
  EXPECT_TRUE(W()->colorFigures);
  const auto ops = guitest::ParseLog(log);
  // With colour the frame and the 18 grid lines are blue, 4 + 18 = 22, and the curve is red;
  // Vendrisk's 100 curve segments give 100 red lines.
  EXPECT_EQ(guitest::Lines(ops, guitest::kBlue).size(), 22u);
  EXPECT_EQ(guitest::Lines(ops, guitest::kRed).size(), V() ? 100u : guitest::Lines(ops, guitest::kRed).size());
  EXPECT_FALSE(guitest::Lines(ops, guitest::kRed).empty());
  EXPECT_TRUE(guitest::Script().messages.empty());
}

TEST_P(PoroWindow, ButtonsAndColourBoxCommitNothing) {
  // Written into the cell but not committed, since the grid never leaves row 1.
  W()->DataGrid->SetCell(1, 1, "3000");
  W()->SpeedButtonHelp->Click();
  // The script holds no save answer here, so the dialog comes back cancelled.
  W()->SpeedButtonTeX->Click();  // the dialog is cancelled
  EXPECT_EQ(Cell(W(), 1), "3000");
  ClickColourBox();
  EXPECT_EQ(Value(1), 2650.0);
  // The colour box stores nothing from the grid; its refresh writes the stored 2650 over the typed
  // text.
  EXPECT_EQ(Cell(W(), 1), "    2650.000");  // the colour box's refresh rewrote it
  // The help text is the only message: neither the cancelled dialog nor the colour box adds one.
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  EXPECT_EQ(guitest::Script().messages[0], W()->HelpText());
}

TEST_P(PoroWindow, HelpTextLines) {
  const std::vector<std::string> common = {
      "Shockwave in a Poroelastic Column",
      "",
      "This is a program for the analysis of a shock wave in a column of a linear",
      "poroelastic material.",
      "",
      "At x=0 a step load is applied in the total stress and in the pore pressure.",
      "",
      "The program shows the pore pressure in a sensor at a certain depth in the porous"};
  std::vector<std::string> want = common;
  if (V()) {
    for (const char* l : {"column over a certain time range, using a Fourier series solution for a block wave",
                          "of a given duration. The number of terms in the series is determined by the program,",
                          "and increases linearly with the block duration.", ""})
      want.push_back(l);
  } else {
    for (const char* l : {"medium over a certain time range, using a numerical solution by finite differences.", ""})
      want.push_back(l);
  }
  W()->SpeedButtonHelp->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  EXPECT_EQ(coltest::Lines(guitest::Script().messages[0]), want);
  // The help text ends with a newline after its last, empty line.
  EXPECT_EQ(guitest::Script().messages[0].back(), '\n');
}

TEST_P(PoroWindow, BitmapAndPictureThroughTheDialogs) {
  const std::string dir = guitest::TempDir();
  const std::string prog = V() ? "Vendrisk" : "Quillarn";
  // The answers are used in order: the first by the bitmap dialog, the second by the TeX dialog.
  guitest::Script().saveAnswers = {dir + "/a.bmp", dir + "/fig.a.tex"};
  W()->SpeedButtonBitmap->Click();
  W()->SpeedButtonTeX->Click();
  ASSERT_EQ(guitest::Script().saveRequests.size(), 2u);
  EXPECT_EQ(guitest::Script().saveRequests[0].fileName, prog + ".bmp");
  EXPECT_EQ(guitest::Script().saveRequests[1].fileName, prog + ".tex");
  // Both dialogs start in the current directory and propose the program's name with the file's
  // extension.
  for (const auto& r : guitest::Script().saveRequests) EXPECT_EQ(r.initialDir, soil::CurrentDirectory());
  EXPECT_EQ(guitest::Script().saveRequests[0].filter, "Bitmap file (*.bmp)|*.bmp");
  EXPECT_EQ(guitest::Script().saveRequests[1].filter, "TeX file (*.tex)|*.tex");
  // The bitmap has the screen's size with the figure in its corner.
  const QImage bmp(QString::fromStdString(dir + "/a.bmp"));
  ASSERT_FALSE(bmp.isNull());
  EXPECT_EQ(bmp.width(), 1024);
  EXPECT_EQ(bmp.height(), 768);
  // The bitmap is the hidden screen-size image: the frame's lower left corner (27, 249) is black,
  // and (400, 400), outside the 276-pixel figure, is white.
  EXPECT_EQ(bmp.pixel(27, 249) & 0xffffffu, 0u);
  EXPECT_EQ(bmp.pixel(400, 400) & 0xffffffu, 0xffffffu);
  // The picture is the program's picture of the window's result.
  const std::string tex = coltest::ReadFile(dir + "/fig.a.tex");
  const std::string path = dir + "/fig.a.tex";
  // The saved picture must equal the picture function's output for the window's result and the
  // chosen path, so the label comes from "fig.a.tex".
  const std::string want = V() ? columns::VendriskPicture(FormVendrisk->pressureCurve, 0.0005, false, path)
                               : columns::QuillarnPicture(FormQuillarn->run.record, FormQuillarn->run.timeStep, 0.0005,
                                                          false, path);
  EXPECT_EQ(tex, want);
  const auto lines = coltest::Lines(tex);
  EXPECT_EQ(lines.size(), V() ? 62u : 602u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), " \\label{Fig:fig}"), lines.end());
  EXPECT_EQ(tex.find("nan"), std::string::npos);
  // With colour the picture gains its font and three colour lines.
  ClickColourBox();
  guitest::Script().saveAnswers = {dir + "/c.tex"};
  W()->SpeedButtonTeX->Click();
  // Colour adds the font line and three plot symbol lines, 62 + 4 or 602 + 4.
  EXPECT_EQ(coltest::Lines(coltest::ReadFile(dir + "/c.tex")).size(), V() ? 66u : 606u);
  EXPECT_TRUE(guitest::Script().errors.empty());
}

// The saved bitmap holds the screen-size image: the figure of the stored
// parameters in its top-left corner and white everywhere else, whatever was
// drawn before. Each case leaves the parameters at their defaults after a
// figure whose curve left the corner (a dip below the frame, or a time axis
// whose first step reaches far beyond the right edge), so its file is the
// file of the fresh window.
TEST_P(PoroWindow, SavedBitmapHoldsOnlyTheFigureOfTheStoredParameters) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> entries;
  };
  const std::vector<Case> vendrisk = {
      {"Biot 0 then 1", {{5, "0"}, {5, "1"}}},
      {"short block in a long range, then back", {{12, "0.00001"}, {11, "0.01"}, {11, "0.0005"}, {12, "0.001"}}},
  };
  const std::vector<Case> quillarn = {
      {"Biot 0 then 1", {{5, "0"}, {5, "1"}}},
      {"a time range of one step, then back", {{10, "1e-7"}, {10, "0.0005"}}},
  };
  const std::string dir = guitest::TempDir();
  const std::string prog = V() ? "Vendrisk" : "Quillarn";
  const int side = W()->figureWidth;
  // The figure square is 276 pixels; every pixel outside it must be white.
  ASSERT_EQ(side, 276);
  ASSERT_EQ(W()->figureHeight, side);
  guitest::Script().saveAnswers = {dir + "/fresh.bmp"};
  // The bitmap of the fresh window at its defaults, kept for comparison.
  W()->SpeedButtonBitmap->Click();
  const QImage fresh(QString::fromStdString(dir + "/fresh.bmp"));
  ASSERT_EQ(fresh.size(), QSize(1024, 768));
  int k = 0;
  for (const Case& c : V() ? vendrisk : quillarn) {
    // Each case's last entries bring the row back to its default, so the figure to save is the
    // fresh one.
    for (const auto& [row, text] : c.entries) Enter(W(), row, text);
    ASSERT_TRUE(guitest::Script().messages.empty()) << c.what;
    const std::string name = prog + "-bitmap-" + std::to_string(++k);
    guitest::Script().saveAnswers = {dir + "/" + name + ".bmp"};
    W()->SpeedButtonBitmap->Click();
    const QImage bmp(QString::fromStdString(dir + "/" + name + ".bmp"));
    ASSERT_EQ(bmp.size(), QSize(1024, 768)) << c.what;
    // Kept as a PNG in the snapshot folder so a failing case can be looked at.
    bmp.save(QString::fromStdString(coltest::SnapshotDir() + "/" + name + ".png"));
    int stale = 0, minX = 1024, maxX = -1, minY = 768, maxY = -1;
    for (int y = 0; y < bmp.height(); ++y)
      for (int x = 0; x < bmp.width(); ++x) {
        // The figure's own square is skipped; only pixels outside it are checked.
        if (x < side && y < side) continue;
        if ((bmp.pixel(x, y) & 0xffffffu) == 0xffffffu) continue;
        ++stale;
        // The bounding box of the non-white pixels goes into the failure message.
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    EXPECT_EQ(stale, 0) << c.what << ": x " << minX << "-" << maxX << ", y " << minY << "-" << maxY;
    // Parameters back at their defaults must give the fresh bitmap pixel for pixel.
    EXPECT_TRUE(bmp == fresh) << c.what;
  }
  EXPECT_TRUE(guitest::Script().errors.empty());
}

// The time range the row stores (not the six decimals it shows) labels the
// end of the time axis, on the screen and in the picture, with six
// significant digits in 12 columns.
TEST_P(PoroWindow, TimeRangeLabelOfTheStoredRange) {
  // The row shows six decimals, the label six significant digits of the stored value:
  // "0.00012345678" shows as 0.000123 but labels the axis 0.000123457.
  const struct {
    const char* typed;
    const char* shown;  // the row
    const char* label;  // the axis
  } cases[] = {
      {"0.0123456789", "    0.012346", "   0.0123457"},
      {"0.00012345678", "    0.000123", " 0.000123457"},
      {"2.5", "    2.500000", "         2.5"},
      {"0.0005", "    0.000500", "      0.0005"},
  };
  const std::string dir = guitest::TempDir();
  int k = 0;
  for (const auto& c : cases) {
    Enter(W(), RowT(), c.typed);
    ASSERT_TRUE(guitest::Script().messages.empty()) << c.typed;
    EXPECT_EQ(Cell(W(), RowT()), c.shown);
    // Leaving the row again keeps the stored range.
    W()->DataGrid->SetRow(RowT());
    W()->DataGrid->SetRow(1);
    // Repainted after the row was left, so the label comes from what the row stored.
    const auto ops = Repaint();
    const guitest::Op* text = guitest::Text(ops, c.label);
    ASSERT_NE(text, nullptr) << c.typed;
    // Starting 0.6 of its width left of the frame's right edge, half a line
    // under the time axis.
    QImage scratch(8, 8, QImage::Format_RGB32);
    // The expected place is computed from the text sizes a fresh canvas on a scratch image gives.
    TCanvas measure(&scratch);
    EXPECT_EQ(text->a, TruncPixel(249 - 0.6 * measure.TextWidth(c.label))) << c.typed;
    EXPECT_EQ(text->b, 249 + measure.TextHeight(c.label) / 2) << c.typed;
    const std::string path = dir + "/t" + std::to_string(++k) + ".tex";
    guitest::Script().saveAnswers = {path};
    W()->SpeedButtonTeX->Click();
    const auto lines = coltest::Lines(coltest::ReadFile(path));
    // The same label in the picture, centred under the right end of the time axis, exactly once.
    const std::string want = std::string("   \\put {") + c.label + "} [c] at  400.0  -12.0";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), want), 1) << c.typed;
  }
  EXPECT_TRUE(guitest::Script().errors.empty());
}

TEST_P(PoroWindow, UnwritableFolderShowsAnErrorAndWritesNothing) {
  // A folder that does not exist; nothing creates it.
  const std::string dir = guitest::TempDir() + "/missing";
  guitest::Script().saveAnswers = {dir + "/a.tex", dir + "/a.bmp"};
  W()->SpeedButtonTeX->Click();
  W()->SpeedButtonBitmap->Click();
  // One error for each of the two saves, and the folder is still not there afterwards.
  EXPECT_EQ(guitest::Script().errors.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(PoroLayout, LargeScreenKeepsTheDesignedPlaces) {
  // On 1280 × 1024 the window is 768 × 614, the same 0.6 of the screen that 614 × 460 is of 1024 ×
  // 768 (1024 × 0.6 = 614.4, kept as 614).
  Screen::Set(1280, 1024);
  coltest::Create(FormVendrisk);
  TFormVendrisk* w = FormVendrisk;
  EXPECT_EQ(w->Width(), 768);
  EXPECT_EQ(w->Height(), 614);
  EXPECT_EQ(w->Left(), 42);
  EXPECT_EQ(w->Top(), 34);
  EXPECT_EQ(w->imageLeft, 384);
  EXPECT_EQ(w->figureWidth, 345);
  // On this screen the colour box moves into the main panel, and the title is centred without the
  // 129-pixel floor.
  EXPECT_EQ(w->CheckBoxColor->Widget()->parentWidget(), w->MainPanel->Client());
  EXPECT_EQ(w->CheckBoxColor->Left(), 660);
  EXPECT_EQ(w->CheckBoxColor->Top(), 16);
  EXPECT_EQ(w->TitleLabel->Left(), (768 - w->TitleLabel->Width()) / 2);
  EXPECT_EQ(w->Image->Width(), 1280);
  coltest::Destroy(FormVendrisk);
  // Back to the default screen so the tests after this one get the 1024 × 768 layout.
  Screen::Set(1024, 768);
}

TEST_P(PoroWindow, SnapshotsWithTheFirstFigure) {
  const std::string name = std::string(V() ? "Vendrisk" : "Quillarn");
  QSize size;
  // RenderAndCount is given red, 0xff0000, and the plain first figure must give 0; the window is
  // rendered at 614 × 460.
  EXPECT_EQ(coltest::RenderAndCount(W(), name, 0xff0000u, &size), 0);
  EXPECT_EQ(size, QSize(614, 460));
  // The frame's lower left corner on the window, where the figure is copied.
  const QImage plain(QString::fromStdString(coltest::SnapshotDir() + "/" + name + ".png"));
  // The frame's lower left corner lies at figure (27, 249), offset by the figure's place (333, 70)
  // on the window.
  EXPECT_EQ(plain.pixel(333 + 27, 70 + 249) & 0xffffffu, 0u);
  EXPECT_EQ(plain.pixel(333 + 1, 70 + 1) & 0xffffffu, 0xffffffu);
  ClickColourBox();
  // With colour the same count of red must pass 100.
  EXPECT_GT(coltest::RenderAndCount(W(), name + "-colour", 0xff0000u), 100);
}

}  // namespace

namespace {

// The strokes of one paint of the window's figure.
std::vector<std::string> DrawnStrokes(TFormVendrisk* w) {
  // The same logging as the fixture's Repaint, for a Vendrisk window made outside the fixture.
  std::vector<std::string> log;
  w->Image->Canvas().SetLog(&log);
  w->FormPaint();
  w->Image->Canvas().SetLog(nullptr);
  return log;
}

// The sensor at 0.6 m puts the switch-off of the previous block inside the
// time range: the screen figure, the bitmap and the picture carry one line
// naming the least block length, over the figure where nothing else is
// drawn; back at the defaults the figure is the fresh window's, stroke for
// stroke, and so is the figure once the named length is typed.
TEST(VendriskRows, ShortBlockNoticeOnEveryFigure) {
  // The sensor moves from 0.2 m to 0.6 m and back; the figure, bitmap and picture of the first and
  // last states must match exactly.
  coltest::Create(FormVendrisk);
  TFormVendrisk* w = FormVendrisk;
  w->DataGrid->SetFocus();
  auto drawn = [w] { return DrawnStrokes(w); };
  const std::vector<std::string> fresh = drawn();
  const std::string notice = "Block length below 0.00108 s spoils the curve";
  const std::string dir = guitest::TempDir();
  std::filesystem::create_directories(dir + "/fresh");
  std::filesystem::create_directories(dir + "/back");
  auto save = [&](const std::string& name) {
    guitest::Script().saveAnswers = {dir + "/" + name + ".bmp", dir + "/" + name + ".tex"};
    // Uses the two answers in order, the bitmap first and the TeX file second.
    w->SpeedButtonSave->Click();
    w->SpeedButtonTeX->Click();
  };
  save("fresh/v");

  Enter(w, 10, "0.6");
  ASSERT_TRUE(guitest::Script().messages.empty());
  std::vector<std::string> deepLog = drawn();
  const auto ops = guitest::ParseLog(deepLog);
  const guitest::Op* text = guitest::Text(ops, notice);
  ASSERT_NE(text, nullptr);
  QImage scratch(8, 8, QImage::Format_RGB32);
  TCanvas measure(&scratch);
  // The notice is centred across the 276-pixel figure and in the 27-pixel band above the frame: x
  // = (276 − width) / 2, y = (27 − height) / 2.
  EXPECT_EQ(text->a, (276 - measure.TextWidth(notice)) / 2);
  EXPECT_EQ(text->b, (27 - measure.TextHeight(notice)) / 2);
  EXPECT_GE(text->a, 0);
  EXPECT_LE(text->a + measure.TextWidth(notice), 276);
  // Its bottom must end above the top half of the "1" label, which is centred on the frame's top
  // line at y = 27.
  EXPECT_LE(text->b + measure.TextHeight(notice), 27 - measure.TextHeight("1") / 2);  // clear of the "1"
  // The notice is the last thing drawn; without it the figure is drawn as
  // any other.
  EXPECT_EQ(guitest::Count(deepLog, notice), 1);
  // The notice is the last stroke, so every stroke before it is the figure as drawn without a
  // notice.
  EXPECT_NE(deepLog.back().find(notice), std::string::npos);
  EXPECT_GT(coltest::RenderAndCount(w, "Vendrisk-sensor-0.6", 0x000000u), 0);

  save("deep");
  const QImage bmp(QString::fromStdString(dir + "/deep.bmp"));
  ASSERT_FALSE(bmp.isNull());
  int inked = 0;
  // Rows 0 to 18 and columns 40 to 235 of the band above the frame hold the notice's ink in the
  // bitmap.
  for (int y = 0; y < 27 - 8; ++y)
    for (int x = 40; x < 236; ++x) inked += (bmp.pixel(x, y) & 0xffffffu) != 0xffffffu;
  EXPECT_GT(inked, 100);
  const auto tex = coltest::Lines(coltest::ReadFile(dir + "/deep.tex"));
  EXPECT_EQ(std::count(tex.begin(), tex.end(), "   \\put {" + notice + "} [c] at  200.0  420.0"), 1);
  // The picture holds one line more than the 62 of the plain picture: the notice.
  EXPECT_EQ(tex.size(), 63u);

  // The named length clears it; the defaults give the fresh figure and files.
  Enter(w, 12, "0.00108");
  EXPECT_EQ(guitest::Count(drawn(), "spoils"), 0);
  Enter(w, 12, "0.001");
  Enter(w, 10, "0.2");
  // With block 0.001 and sensor 0.2 back, the strokes equal the fresh window's.
  EXPECT_EQ(drawn(), fresh);
  save("back/v");
  // The files saved after going back must be byte for byte the files of the fresh window.
  EXPECT_EQ(coltest::ReadFile(dir + "/back/v.bmp"), coltest::ReadFile(dir + "/fresh/v.bmp"));
  EXPECT_EQ(coltest::ReadFile(dir + "/back/v.tex"), coltest::ReadFile(dir + "/fresh/v.tex"));
  EXPECT_TRUE(guitest::Script().messages.empty());
  EXPECT_TRUE(guitest::Script().errors.empty());
  coltest::Destroy(FormVendrisk);
}

// Vendrisk's skeleton compressibility typed as "1e999" is stored as the
// largest double and gives the curve of mv' = 1e150, where the storage term
// no longer shows, and the same figure.
TEST(VendriskRows, HugeSkeletonCompressibilityGivesTheCurveOf1e150) {
  coltest::Create(FormVendrisk);
  TFormVendrisk* w = FormVendrisk;
  w->DataGrid->SetFocus();
  auto drawn = [w] { return DrawnStrokes(w); };
  // The 1e150 run sets the curve, the strokes and the velocities that 1e999 must reproduce.
  Enter(w, 7, "1e150");
  ASSERT_EQ(w->params.mvPrime, 1e150);
  const std::vector<double> limit = w->pressureCurve;
  const std::vector<std::string> limitLog = drawn();
  const std::vector<std::string> limitVelocities = {w->VelocitiesGrid->Cell(1, 1), w->VelocitiesGrid->Cell(1, 2),
                                                    w->VelocitiesGrid->Cell(1, 3)};
  Enter(w, 7, "1e999");
  EXPECT_TRUE(guitest::Script().messages.empty());
  // "1e999" is larger than any double and is stored as the largest one.
  EXPECT_EQ(w->params.mvPrime, std::numeric_limits<double>::max());
  EXPECT_TRUE(coltest::ShowsNoNonNumber(w));
  ASSERT_EQ(w->pressureCurve.size(), limit.size());
  // The two curves agree within 1e-9 at each of their points, and the last value passes 0.98.
  for (size_t i = 0; i < limit.size(); ++i) EXPECT_NEAR(w->pressureCurve[i], limit[i], 1e-9) << i;
  EXPECT_GT(w->pressureCurve.back(), 0.98);
  // The figure is drawn stroke for stroke as at 1e150, and the velocities
  // read alike. The second wave all but stands still (c_2 about 1e-73 m/s),
  // so both figures carry the block-length notice, each with its own length.
  std::vector<std::string> log = drawn(), want = limitLog;
  ASSERT_EQ(log.size(), want.size());
  EXPECT_NE(want.back().find("Block length below 1.55e+73 s spoils the curve"), std::string::npos) << want.back();
  EXPECT_NE(log.back().find("Block length below 2.08e+152 s spoils the curve"), std::string::npos) << log.back();
  // The last strokes are the two notices, which name different lengths; everything drawn before
  // them must match stroke for stroke.
  log.pop_back();
  want.pop_back();
  EXPECT_EQ(log, want);
  // The three velocities must show the same texts as at 1e150.
  EXPECT_EQ(std::vector<std::string>(
                {w->VelocitiesGrid->Cell(1, 1), w->VelocitiesGrid->Cell(1, 2), w->VelocitiesGrid->Cell(1, 3)}),
            limitVelocities);
  EXPECT_GT(coltest::RenderAndCount(w, "Vendrisk-mv1e999", 0x000000u), 0);
  coltest::Destroy(FormVendrisk);
}

}  // namespace
