// The protocol of the parameter fields of every program: leaving a field
// reads its text, keeps the value silently within the field's range, writes
// it back in the field's format and runs the field's change action when the
// value changed; Enter, Down and Up commit the field and move the focus along
// a fixed ring of fields. A field that still shows the text it last wrote
// for its stored value keeps that value, which may hold more digits than the
// format prints.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms.h"

namespace suite {

enum class Parse { Real, Whole };

struct FieldRange {
  double lower;
  std::optional<double> upper;
};

class ParamField {
 public:
  ParamField(classlib::TEdit* edit, double* value, Parse parse, FieldRange range, const char* format);

  // What a commit that changes the value runs.
  std::function<void()> OnChange;
  // Whether a commit with an unchanged value still runs the change action.
  bool actOnEveryCommit = false;
  // How Enter behaves: keep the focus in the field (most programs) or move on.
  bool enterMovesOn = false;

  void SetRing(ParamField* down, ParamField* up) {
    down_ = down;
    up_ = up;
  }
  // Reads, clamps, rewrites; runs the change action when the value changed.
  // The caret stands at the end of the rewritten text.
  void Commit();
  // Enter, Down, Up (classlib::keys): commit and move the focus along the ring.
  void KeyDown(int key);
  // Writes the value into the field with the field's format.
  void Show();

  classlib::TEdit* Edit() const { return edit_; }
  double Value() const { return *value_; }

 private:
  classlib::TEdit* edit_;
  double* value_;
  Parse parse_;
  FieldRange range_;
  const char* format_;
  ParamField* down_ = nullptr;
  ParamField* up_ = nullptr;
  // The text Show last wrote and the value it wrote it for.
  std::string written_;
  double writtenFor_ = 0.0;
  bool hasWritten_ = false;
};

// Binds a row of fields into a ring in the given order (Down to the next,
// Up to the previous) and hooks their exit and key events.
void MakeRing(const std::vector<ParamField*>& ring);

// Where a field's caption and its edit box stand on the window.
struct FieldPlace {
  int labelLeft, labelTop;
  int editLeft, editTop;
};

// One row of a window's table of parameter fields: the caption left of the
// edit box, their places, the edit box's hint (none when empty), the value
// the field edits, how its text is read, its range, its format and its place
// in the arrow-key ring (-1: outside the ring). A row without a value is a
// result: an edit box the program writes, with no field. Where a row differs
// from the rest of its table, it names its caption's font or the parent of
// its edit box (the table's own where none is named).
struct FieldRow {
  std::string caption;
  FieldPlace place;
  std::string hint;
  double* value;
  Parse parse;
  FieldRange range;
  const char* format;
  int ring;
  const classlib::TFont* font = nullptr;
  QWidget* editParent = nullptr;
};

// A row of a result box with its caption.
FieldRow ResultRow(const std::string& caption, FieldPlace place, const std::string& hint = "");

// The size of a table's edit boxes.
struct EditSize {
  int width = 80, height = 21;
};

// The parameter fields of a window built from its table: a caption and an
// edit box for each row, in the order of the rows, each edit box with its
// field (a row with a value); the fields of the ring are linked in ring
// order. The captions and edit boxes stand on the given parent (a panel of
// the window, or the window itself).
class FieldTable {
 public:
  FieldTable(classlib::TForm* form, const std::vector<FieldRow>& rows, const classlib::TFont& font);
  FieldTable(classlib::TForm* form, QWidget* parent, const std::vector<FieldRow>& rows, const classlib::TFont& font,
             EditSize size = {});

  int size() const { return int(fields_.size()); }
  classlib::TLabel* Label(int i) const { return fields_[i].label.get(); }
  classlib::TEdit* Edit(int i) const { return fields_[i].edit.get(); }
  // The field of a row; nullptr for a result row.
  ParamField* Field(int i) const { return fields_[i].param.get(); }
  // The fields of the ring, in ring order.
  const std::vector<ParamField*>& Ring() const { return ring_; }
  // Writes every value into its field.
  void ShowAll();
  // Hands the rows' captions and edit boxes to the names the window gives
  // them, in the order of the rows.
  void Name(std::initializer_list<classlib::TLabel**> labels, std::initializer_list<classlib::TEdit**> edits) const;

 private:
  struct Built {
    std::unique_ptr<classlib::TLabel> label;
    std::unique_ptr<classlib::TEdit> edit;
    std::unique_ptr<ParamField> param;
  };
  std::vector<Built> fields_;
  std::vector<ParamField*> ring_;
};

}  // namespace suite
