#include "param_field.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

#include "numparse.h"

namespace suite {

namespace {
// Formatting under the C locale whatever the process locale is.
struct CLocale {
  locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  ~CLocale() { if (loc) freelocale(loc); }
};
locale_t TheCLocale() {
  static CLocale c;
  return c.loc;
}
}  // namespace

std::string Format(const char* format, double v) {
  if (!std::isfinite(v)) v = 0.0;
  locale_t old = uselocale(TheCLocale());
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, v);
  uselocale(old);
  return buffer;
}

std::string FormatInt(const char* format, int v) {
  locale_t old = uselocale(TheCLocale());
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, v);
  uselocale(old);
  return buffer;
}

ParamField::ParamField(classlib::TEdit* edit, double* value, Parse parse, FieldRange range, const char* format)
    : edit_(edit), value_(value), parse_(parse), range_(range), format_(format) {}

void ParamField::Show() {
  if (parse_ == Parse::Whole && std::string(format_).find('d') != std::string::npos)
    edit_->SetText(FormatInt(format_, int(*value_)));
  else
    edit_->SetText(Format(format_, *value_));
}

void ParamField::Commit() {
  const double old = *value_;
  const std::string text = edit_->Text();
  double v = parse_ == Parse::Real ? soil::ParseReal(text) : double(soil::ParseWhole(text));
  if (!(v >= range_.lower)) v = range_.lower;
  if (range_.upper && v > *range_.upper) v = *range_.upper;
  *value_ = v;
  Show();
  if (v != old || actOnEveryCommit) {
    if (OnChange) OnChange();
  }
}

void ParamField::KeyDown(int key) {
  if (key == 13) {
    Commit();
    if (enterMovesOn && down_)
      down_->Edit()->SetFocus();
    else
      edit_->SetFocus();
  }
  if (key == 40) {
    Commit();
    if (down_) down_->Edit()->SetFocus();
  }
  if (key == 38) {
    Commit();
    if (up_) up_->Edit()->SetFocus();
  }
}

void MakeRing(const std::vector<ParamField*>& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    ParamField* f = ring[i];
    f->SetRing(ring[(i + 1) % n], ring[(i + n - 1) % n]);
    f->Edit()->OnExit = [f] { f->Commit(); };
    f->Edit()->OnKeyDown = [f](int k) { f->KeyDown(k); };
  }
}

}  // namespace suite
