/*
 * Each ParamField edits a double it does not own. Commit reads or keeps the text, clamps the
 * value, stores it, rewrites it through Show and runs OnChange; KeyDown commits before moving the
 * focus along the links that MakeRing sets. FieldTable owns every caption, edit box and field it
 * builds from its rows, and links the ring members in ring order. Commit can only recognise
 * untouched text after Show has recorded what it wrote.
 */
#include "param_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "c_format.h"
#include "numparse.h"

namespace suite {

ParamField::ParamField(classlib::TEdit* edit, double* value, Parse parse, FieldRange range, const char* format)
    : edit_(edit), value_(value), parse_(parse), range_(range), format_(format) {}

void ParamField::Show() {
  // Whole fields whose format has a 'd' conversion get the value as an int; every other format
  // gets a double, with NaN and infinities printed as 0.
  if (parse_ == Parse::Whole && std::string(format_).find('d') != std::string::npos)
    written_ = soil::CFormat(format_, int(*value_));
  else
    written_ = soil::CFormat(format_, std::isfinite(*value_) ? *value_ : 0.0);
  writtenFor_ = *value_;
  hasWritten_ = true;
  edit_->SetText(written_);
}

void ParamField::Commit() {
  const double old = *value_;
  const std::string text = edit_->Text();
  // Text left as the field wrote it for the value still stored is that value,
  // not the rounded number it prints; any other text is read.
  const bool unchanged = hasWritten_ && text == written_ && old == writtenFor_;
  double v = unchanged ? old : parse_ == Parse::Real ? soil::ParseReal(text) : double(soil::ParseWhole(text));
  // The comparison is negated so that a NaN from parsing also fails it and becomes the lower
  // bound.
  if (!(v >= range_.lower)) v = range_.lower;
  if (range_.upper && v > *range_.upper) v = *range_.upper;
  if (v == 0.0) v = 0.0;  // "-0" is stored, shown and written as 0
  *value_ = v;
  Show();
  // Show runs before OnChange, so the handler sees the field already rewritten.
  if (v != old || actOnEveryCommit) {
    if (OnChange) OnChange();
  }
  edit_->SetCaretToEnd();
}

void ParamField::KeyDown(int key) {
  if (key == classlib::keys::Enter) {
    Commit();
    if (enterMovesOn && down_)
      down_->Edit()->SetFocus();
    else
      edit_->SetFocus();
  }
  if (key == classlib::keys::Down) {
    Commit();
    if (down_) down_->Edit()->SetFocus();
  }
  if (key == classlib::keys::Up) {
    Commit();
    if (up_) up_->Edit()->SetFocus();
  }
}

void MakeRing(const std::vector<ParamField*>& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    ParamField* f = ring[i];
    // Indices wrap: with n = 5, field 0 goes Down to 1 and Up to 4, and field 4 goes Down to 0; a
    // ring of one links the field to itself.
    f->SetRing(ring[(i + 1) % n], ring[(i + n - 1) % n]);
    f->Edit()->OnExit = [f] { f->Commit(); };
    f->Edit()->OnKeyDown = [f](int k) { f->KeyDown(k); };
  }
}

FieldTable::FieldTable(classlib::TForm* form, const std::vector<FieldRow>& rows, const classlib::TFont& font)
    : FieldTable(form, form, rows, font) {}

FieldTable::FieldTable(classlib::TForm* form, QWidget* parent, const std::vector<FieldRow>& rows,
                       const classlib::TFont& font, EditSize size) {
  std::vector<std::pair<int, ParamField*>> ring;
  for (const FieldRow& r : rows) {
    Built b;
    b.label = std::make_unique<classlib::TLabel>(form, parent, r.place.labelLeft, r.place.labelTop, r.caption,
                                                 r.font ? *r.font : font);
    b.edit = std::make_unique<classlib::TEdit>(form, r.editParent ? r.editParent : parent, r.place.editLeft,
                                               r.place.editTop, size.width, size.height);
    if (!r.hint.empty()) b.edit->SetHint(r.hint);
    if (r.value) {
      b.param = std::make_unique<ParamField>(b.edit.get(), r.value, r.parse, r.range, r.format);
      if (r.ring >= 0) ring.emplace_back(r.ring, b.param.get());
    }
    fields_.push_back(std::move(b));
  }
  // The sort is stable, so rows sharing a ring place keep their row order.
  std::stable_sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [place, f] : ring) ring_.push_back(f);
  if (!ring_.empty()) MakeRing(ring_);
}

void FieldTable::ShowAll() {
  for (auto& f : fields_)
    if (f.param) f.param->Show();
}

void FieldTable::Name(std::initializer_list<classlib::TLabel**> labels,
                      std::initializer_list<classlib::TEdit**> edits) const {
  int i = 0;
  // at() throws std::out_of_range when more names are given than rows were built.
  for (classlib::TLabel** l : labels) *l = fields_.at(i++).label.get();
  i = 0;
  for (classlib::TEdit** e : edits) *e = fields_.at(i++).edit.get();
}

FieldRow ResultRow(const std::string& caption, FieldPlace place, const std::string& hint) {
  // The null value means the table builds no field for this row, and ring -1 keeps it off the
  // ring.
  return {caption, place, hint, nullptr, Parse::Real, {0.0, std::nullopt}, nullptr, -1};
}

}  // namespace suite
