#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <limits>
#include <memory>
#include <ostream>

#include "case_names.h"
#include "forms.h"
#include "gui_support.h"
#include "param_field.h"

using namespace classlib;

namespace {

// A window with two parameter fields in a ring, counting the change actions
// of the first.
class FieldForm : public TForm {
 public:
  explicit FieldForm(const std::string& name) : TForm(name) {
    SetBounds(10, 10, 300, 120);
    A = std::make_unique<TEdit>(this, this, 10, 10, 120);
    B = std::make_unique<TEdit>(this, this, 10, 40, 120);
  }
  // The fields are shown unless told otherwise.
  void Bind(suite::Parse parse, suite::FieldRange range, const char* format, bool show = true) {
    fieldA = std::make_unique<suite::ParamField>(A.get(), &a, parse, range, format);
    fieldB = std::make_unique<suite::ParamField>(B.get(), &b, suite::Parse::Real, suite::FieldRange{0.0, {}}, "%12.3f");
    fieldA->OnChange = [this] { ++changes; };
    suite::MakeRing({fieldA.get(), fieldB.get()});
    if (!show) return;
    fieldA->Show();
    fieldB->Show();
  }
  std::unique_ptr<TEdit> A, B;
  std::unique_ptr<suite::ParamField> fieldA, fieldB;
  double a = 0.0, b = 1.0;
  int changes = 0;
};

class Fields : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    form = Application().CreateForm<FieldForm>("Fields");
    form->Show();
  }
  void TearDown() override { Application().DestroyForms(); }
  // Types the text into the first field, as a user does: all of it replaced.
  void Type(const std::string& text, Qt::Key key) {
    form->A->SetFocus();
    form->A->Line()->selectAll();
    QTest::keyClicks(form->A->Widget(), QString::fromStdString(text));
    QTest::keyClick(form->A->Widget(), key);
  }
  FieldForm* form = nullptr;
};

struct KeepCase {
  const char* format;
  suite::Parse parse;
  suite::FieldRange range;
  const char* typed;
  double stored;
  const char* shown;
};

std::ostream& operator<<(std::ostream& o, const KeepCase& c) { return o << c.format << " \"" << c.typed << "\""; }

class FieldsKeep : public Fields, public ::testing::WithParamInterface<KeepCase> {};

// A value with more digits than the field prints is committed once; leaving
// the field, or Enter, again without typing keeps it and changes nothing.
TEST_P(FieldsKeep, UnchangedTextKeepsTheStoredValue) {
  const KeepCase& c = GetParam();
  form->Bind(c.parse, c.range, c.format);
  Type(c.typed, Qt::Key_Return);
  EXPECT_EQ(form->a, c.stored);
  EXPECT_EQ(form->A->Text(), c.shown);
  EXPECT_EQ(form->changes, 1);
  QTest::keyClick(form->A->Widget(), Qt::Key_Return);  // Enter again
  form->B->SetFocus();                                 // and leaving the field
  form->A->SetFocus();
  QTest::keyClick(form->A->Widget(), Qt::Key_Down);  // Down: commit on the key and on leaving
  EXPECT_EQ(form->FocusedControl(), form->B.get());
  EXPECT_EQ(form->a, c.stored);
  EXPECT_EQ(form->A->Text(), c.shown);
  EXPECT_EQ(form->changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FieldsKeep,
    ::testing::Values(KeepCase{"%12.3f", suite::Parse::Real, {0.0, 0.4999}, "0.2346", 0.2346, "       0.235"},
                      KeepCase{"%12.3f", suite::Parse::Real, {0.0, 0.4999}, "0.5", 0.4999, "       0.500"},
                      KeepCase{"%12.3f", suite::Parse::Real, {0.0, {}}, "0.0005", 0.0005, "       0.001"},
                      KeepCase{"%12.3f", suite::Parse::Real, {0.001, {}}, "0.0014", 0.0014, "       0.001"},
                      KeepCase{"%9.2f", suite::Parse::Real, {0.01, 100.0}, "1.005", 1.005, "     1.00"},
                      KeepCase{"%15.6f",
                               suite::Parse::Real,
                               {std::numeric_limits<double>::lowest(), {}},
                               "-3e-7",
                               -3e-7,
                               "      -0.000000"},
                      KeepCase{"%12.3f", suite::Parse::Whole, {1.0, 1000.0}, "2.9", 2.0, "       2.000"},
                      KeepCase{"%6d", suite::Parse::Whole, {2.0, 1000.0}, "17", 17.0, "    17"}),
    [](const auto& info) { return case_names::Name(info.param.format, "typed", info.param.typed); });

// Text the user changed is read, even when it is the number the field shows.
TEST_F(Fields, TypedTextIsRead) {
  form->Bind(suite::Parse::Real, {0.0, {}}, "%12.3f");
  Type("0.0005", Qt::Key_Return);
  EXPECT_EQ(form->a, 0.0005);
  Type("0.001", Qt::Key_Return);
  EXPECT_EQ(form->a, 0.001);
  EXPECT_EQ(form->changes, 2);
  // The shown text typed again over itself, character for character, cannot be
  // told from no typing: it keeps the value it stands for.
  Type("       0.001", Qt::Key_Return);
  EXPECT_EQ(form->a, 0.001);
  EXPECT_EQ(form->changes, 2);
}

// A field committed before it was ever shown has written no text: what its
// edit holds is read (the empty edit as 0), whatever value is stored, then
// held within the range and shown; the change action runs when the value
// changed. Afterwards the field keeps what it wrote as usual.
TEST_F(Fields, AFieldCommittedBeforeItWasShownReadsItsText) {
  const struct {
    const char* what;
    suite::Parse parse;
    suite::FieldRange range;
    const char* format;
    double stored;
    const char* text;  // in the edit at the commit
    bool typed;        // by the user; otherwise written by the program
    double value;
    const char* shown;
  } cases[] = {
      {"empty, a value stored", suite::Parse::Real, {0.0, {}}, "%12.3f", 0.7, "", false, 0.0, "       0.000"},
      {"empty, a value stored, raised to the bound",
       suite::Parse::Real,
       {0.001, 1.0},
       "%12.3f",
       0.7,
       "",
       false,
       0.001,
       "       0.001"},
      {"empty, nothing stored, raised to the bound",
       suite::Parse::Real,
       {1.0, {}},
       "%12.3f",
       0.0,
       "",
       false,
       1.0,
       "       1.000"},
      {"empty, nothing stored", suite::Parse::Real, {0.0, {}}, "%12.3f", 0.0, "", false, 0.0, "       0.000"},
      {"a number written by the program",
       suite::Parse::Real,
       {0.0, {}},
       "%12.3f",
       0.7,
       "0.25",
       false,
       0.25,
       "       0.250"},
      {"the stored value's text, written by the program",
       suite::Parse::Real,
       {0.0, {}},
       "%12.3f",
       0.2346,
       "       0.235",
       false,
       0.235,
       "       0.235"},
      {"typed", suite::Parse::Real, {0.0, 0.4999}, "%12.3f", 0.1, "0.75", true, 0.4999, "       0.500"},
      {"a whole number, typed", suite::Parse::Whole, {2.0, 1000.0}, "%6d", 17.0, "40", true, 40.0, "    40"},
      {"a whole field, empty", suite::Parse::Whole, {2.0, 1000.0}, "%6d", 17.0, "", false, 2.0, "     2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form->a = c.stored;
    form->changes = 0;
    form->Bind(c.parse, c.range, c.format, false);
    form->A->SetText("");
    if (c.typed) {
      form->A->SetFocus();
      QTest::keyClicks(form->A->Widget(), QString::fromStdString(c.text));
    } else {
      form->A->SetText(c.text);
    }
    form->fieldA->Commit();
    EXPECT_EQ(form->a, c.value);
    EXPECT_EQ(form->A->Text(), c.shown);
    EXPECT_EQ(form->changes, c.value != c.stored ? 1 : 0);
    // Committed again with its text unchanged, the field keeps its value.
    const int changes = form->changes;
    form->fieldA->Commit();
    EXPECT_EQ(form->a, c.value);
    EXPECT_EQ(form->changes, changes);
    form->B->SetFocus();
  }
}

// The text stands for the value it was written for: once the value has been
// changed elsewhere without the field being rewritten, the text is read.
TEST_F(Fields, TextWrittenForAnotherValueIsRead) {
  form->Bind(suite::Parse::Real, {0.0, {}}, "%12.3f");
  Type("0.2346", Qt::Key_Return);
  form->a = 0.7;  // by another window sharing the value
  form->A->SetFocus();
  form->fieldA->Commit();
  EXPECT_EQ(form->a, 0.235);
  EXPECT_EQ(form->changes, 2);
}

// A kept value is still held within this field's range: a value stored by a
// field with a wider range rises to this field's bound on its first commit.
TEST_F(Fields, KeptValueIsClampedToTheFieldsRange) {
  form->Bind(suite::Parse::Real, {1.0, 100.0}, "%12.3f");
  form->a = 0.5;
  form->fieldA->Show();
  EXPECT_EQ(form->A->Text(), "       0.500");
  form->fieldA->Commit();
  EXPECT_EQ(form->a, 1.0);
  EXPECT_EQ(form->A->Text(), "       1.000");
  EXPECT_EQ(form->changes, 1);
}

// After a commit the caret stands at the end of the rewritten text, so a
// digit typed next is appended.
TEST_F(Fields, CaretStandsAtTheEndAfterACommit) {
  form->Bind(suite::Parse::Real, {0.0, 0.4999}, "%12.3f");
  Type("0.25", Qt::Key_Return);
  EXPECT_EQ(form->A->Text(), "       0.250");
  EXPECT_EQ(form->A->Line()->cursorPosition(), 12);
  QTest::keyClicks(form->A->Widget(), "1");
  EXPECT_EQ(form->A->Text(), "       0.2501");
  QTest::keyClick(form->A->Widget(), Qt::Key_Return);
  EXPECT_EQ(form->a, 0.2501);
  EXPECT_EQ(form->A->Text(), "       0.250");
  QTest::keyClick(form->A->Widget(), Qt::Key_Backspace);
  QTest::keyClicks(form->A->Widget(), "3");
  QTest::keyClick(form->A->Widget(), Qt::Key_Return);
  EXPECT_EQ(form->a, 0.253);
  // Down commits and moves on; back in the field the caret is at the end.
  QTest::keyClicks(form->A->Widget(), "9");
  QTest::keyClick(form->A->Widget(), Qt::Key_Down);
  EXPECT_EQ(form->a, 0.2539);
  EXPECT_EQ(form->A->Line()->cursorPosition(), int(form->A->Text().size()));
}

// A window built from a table of fields: the rows in one order, the ring
// in another, and one row outside the ring.
class TableForm : public TForm {
 public:
  explicit TableForm(const std::string& name) : TForm(name) {
    SetBounds(10, 10, 300, 140);
    using suite::Parse;
    table = std::make_unique<suite::FieldTable>(
        this,
        std::vector<suite::FieldRow>{{"a = ", {12, 13, 70, 10}, "First", &a, Parse::Real, {0.0, 1.0}, "%12.3f", 1},
                                     {"n =", {8, 43, 72, 40}, "", &n, Parse::Whole, {1.0, {}}, "%6d", 0},
                                     {"c = ", {14, 73, 74, 70}, "Outside", &c, Parse::Real, {0.0, {}}, "%8.2f", -1}},
        TFont::Make("MS Sans Serif", -11));
    table->ShowAll();
  }
  std::unique_ptr<suite::FieldTable> table;
  double a = 0.5, n = 3.0, c = 2.0;
};

class FieldTables : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    form = Application().CreateForm<TableForm>("Table");
    form->Show();
  }
  void TearDown() override { Application().DestroyForms(); }
  TableForm* form = nullptr;
};

// Each row gives its caption, places, hint and format; the values are shown.
TEST_F(FieldTables, RowsPlaceCaptionsEditsAndFormats) {
  const suite::FieldTable& t = *form->table;
  ASSERT_EQ(t.size(), 3);
  const struct {
    const char* caption;
    int labelLeft, labelTop, editLeft, editTop;
    const char* hint;
    const char* shown;
  } want[] = {{"a = ", 12, 13, 70, 10, "First", "       0.500"},
              {"n =", 8, 43, 72, 40, "", "     3"},
              {"c = ", 14, 73, 74, 70, "Outside", "    2.00"}};
  for (int i = 0; i < 3; ++i) {
    const auto& w = want[i];
    EXPECT_EQ(t.Label(i)->Caption(), w.caption) << i;
    EXPECT_EQ(t.Label(i)->Left(), w.labelLeft) << i;
    EXPECT_EQ(t.Label(i)->Top(), w.labelTop) << i;
    EXPECT_EQ(t.Edit(i)->Left(), w.editLeft) << i;
    EXPECT_EQ(t.Edit(i)->Top(), w.editTop) << i;
    EXPECT_EQ(t.Edit(i)->Hint(), w.hint) << i;
    EXPECT_EQ(t.Edit(i)->Text(), w.shown) << i;
    EXPECT_EQ(t.Field(i)->Edit(), t.Edit(i)) << i;
  }
}

// The ring follows the ring column, not the order of the rows; a row outside
// the ring is not committed by leaving it.
TEST_F(FieldTables, RingFollowsItsColumnAndLeavesOutTheOthers) {
  const suite::FieldTable& t = *form->table;
  ASSERT_EQ(t.Ring().size(), 2u);
  EXPECT_EQ(t.Ring()[0], t.Field(1));
  EXPECT_EQ(t.Ring()[1], t.Field(0));
  t.Edit(1)->SetFocus();
  t.Edit(1)->Line()->selectAll();
  QTest::keyClicks(t.Edit(1)->Widget(), "7");
  QTest::keyClick(t.Edit(1)->Widget(), Qt::Key_Down);
  EXPECT_EQ(form->n, 7.0);
  EXPECT_EQ(form->FocusedControl(), t.Edit(0));
  QTest::keyClick(t.Edit(0)->Widget(), Qt::Key_Down);  // the ring closes
  EXPECT_EQ(form->FocusedControl(), t.Edit(1));
  t.Edit(2)->SetFocus();
  t.Edit(2)->Line()->selectAll();
  QTest::keyClicks(t.Edit(2)->Widget(), "5");
  t.Edit(1)->SetFocus();
  EXPECT_EQ(form->c, 2.0);
  EXPECT_EQ(t.Edit(2)->Text(), "5");
}

}  // namespace

// A table on a panel of the window: the captions and edit boxes stand on the
// panel but for the row that names the window as its edit box's parent, the
// edit boxes take the table's size, a row may name its caption's font, and a
// row without a value is a result box with no field, outside the ring.
class PanelTableForm : public TForm {
 public:
  explicit PanelTableForm(const std::string& name) : TForm(name) {
    SetBounds(10, 10, 300, 140);
    Panel = std::make_unique<TPanel>(this, this, "", clr::Lime, kFont);
    Panel->SetBounds(0, 0, 300, 100);
    using suite::Parse;
    table = std::make_unique<suite::FieldTable>(
        this, Panel->Client(),
        std::vector<suite::FieldRow>{
            {"n :", {8, 10, 56, 8}, "", &a, Parse::Real, {0.0, 1.0}, "%12.3f", 1, &kSymbol},
            suite::ResultRow("w =", {8, 39, 56, 37}, "Result"),
            {"r =", {8, 68, 56, 66}, "", &b, Parse::Real, {0.0, {}}, "%8.2f", 0, nullptr, this}},
        kFont, suite::EditSize{81, 23});
    table->ShowAll();
    table->Name({&LabelA, &LabelW}, {&EditA, &EditW, &EditB});
  }
  const TFont kFont = TFont::Make("Times New Roman", -16, false, clr::Black, true);
  const TFont kSymbol = TFont::Make("Symbol", -16, false, clr::Black, true);
  std::unique_ptr<TPanel> Panel;
  std::unique_ptr<suite::FieldTable> table;
  TLabel *LabelA = nullptr, *LabelW = nullptr;
  TEdit *EditA = nullptr, *EditW = nullptr, *EditB = nullptr;
  double a = 0.25, b = 2.0;
};

class PanelTables : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    form = Application().CreateForm<PanelTableForm>("PanelTable");
    form->Show();
  }
  void TearDown() override { Application().DestroyForms(); }
  PanelTableForm* form = nullptr;
};

TEST_F(PanelTables, RowsStateWhereTheyDifferFromTheirTable) {
  const suite::FieldTable& t = *form->table;
  ASSERT_EQ(t.size(), 3);
  QWidget* panel = form->Panel->Client();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.Label(i)->Widget()->parentWidget(), panel) << i;
    EXPECT_EQ(t.Edit(i)->Width(), 81) << i;
    EXPECT_EQ(t.Edit(i)->Height(), 23) << i;
  }
  EXPECT_EQ(t.Edit(0)->Widget()->parentWidget(), panel);
  EXPECT_EQ(t.Edit(1)->Widget()->parentWidget(), panel);
  EXPECT_EQ(t.Edit(2)->Widget()->parentWidget(), static_cast<QWidget*>(form));
  // The symbol font shows n as nu; the caption keeps the text as set.
  EXPECT_EQ(t.Label(0)->Caption(), "n :");
  EXPECT_EQ(qobject_cast<QLabel*>(t.Label(0)->Widget())->text().toStdString(), "\u03bd :");
  EXPECT_EQ(qobject_cast<QLabel*>(t.Label(2)->Widget())->text().toStdString(), "r =");
  // The result row: its hint, no field, no text, outside the ring.
  EXPECT_EQ(t.Edit(1)->Hint(), "Result");
  EXPECT_EQ(t.Field(1), nullptr);
  EXPECT_EQ(t.Edit(1)->Text(), "");
  ASSERT_EQ(t.Ring().size(), 2u);
  EXPECT_EQ(t.Ring()[0], t.Field(2));
  EXPECT_EQ(t.Ring()[1], t.Field(0));
  EXPECT_EQ(t.Edit(0)->Text(), "       0.250");
  EXPECT_EQ(t.Edit(2)->Text(), "    2.00");
  // The names the window gives: as many as it lists, in the order of the rows.
  EXPECT_EQ(form->LabelA, t.Label(0));
  EXPECT_EQ(form->LabelW, t.Label(1));
  EXPECT_EQ(form->EditA, t.Edit(0));
  EXPECT_EQ(form->EditW, t.Edit(1));
  EXPECT_EQ(form->EditB, t.Edit(2));
  // Down from the field on the window goes round the ring to the one on the
  // panel, past the result box.
  t.Edit(2)->SetFocus();
  QTest::keyClick(t.Edit(2)->Widget(), Qt::Key_Down);
  EXPECT_EQ(form->FocusedControl(), t.Edit(0));
  QTest::keyClick(t.Edit(0)->Widget(), Qt::Key_Down);
  EXPECT_EQ(form->FocusedControl(), t.Edit(2));
}
