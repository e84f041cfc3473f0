// The protocol of the parameter fields of every program: leaving a field
// reads its text, keeps the value silently within the field's range, writes
// it back in the field's format and runs the field's change action when the
// value changed; Enter, Down and Up commit the field and move the focus along
// a fixed ring of fields. A field that still shows the text it last wrote
// for its stored value keeps that value, which may hold more digits than the
// format prints.
#pragma once

#include <functional>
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

  void SetRing(ParamField* down, ParamField* up) { down_ = down; up_ = up; }
  // Reads, clamps, rewrites; runs the change action when the value changed.
  // The caret stands at the end of the rewritten text.
  void Commit();
  // Enter (13), Down (40), Up (38): commit and move the focus along the ring.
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

}  // namespace suite
