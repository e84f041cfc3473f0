#include "gui_support.h"

#include <QTest>
#include <cstdlib>
#include <unistd.h>

namespace guitest {

Scripts& Script() {
  static Scripts s;
  return s;
}

void InstallScripts() {
  classlib::SetMessageHook([](const std::string& t) { Script().messages.push_back(t); });
  classlib::SetErrorHook([](const std::string& t) { Script().errors.push_back(t); });
  classlib::SetSaveHook([](const classlib::SaveRequest& r) -> std::optional<std::string> {
    Script().saveRequests.push_back(r);
    if (Script().saveAnswers.empty()) return std::nullopt;
    auto a = Script().saveAnswers.front();
    Script().saveAnswers.pop_front();
    return a;
  });
}

std::string TempDir() {
  char tmpl[] = "/tmp/soiltestXXXXXX";
  const char* d = ::mkdtemp(tmpl);
  return d ? std::string(d) : std::string("/tmp");
}

FieldSteps TypeLeaveAndEnterAgain(const FieldProbe& f) {
  FieldSteps s;
  f.edit->SetFocus();
  f.edit->SetText(f.typed);
  QTest::keyClick(f.edit->Widget(), Qt::Key_Return);
  s.typed = f.stored();
  f.edit->SetFocus();
  QTest::keyClick(f.edit->Widget(), Qt::Key_Down);
  s.left = f.stored();
  f.edit->SetFocus();
  QTest::keyClick(f.edit->Widget(), Qt::Key_Return);
  s.entered = f.stored();
  s.shown = f.edit->Text();
  return s;
}

}  // namespace guitest
