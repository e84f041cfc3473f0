// Scripts for the boxes and dialogs of the window tests.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms.h"

namespace guitest {

struct Scripts {
  std::vector<std::string> messages;   // texts of the message boxes shown
  std::vector<std::string> errors;     // texts of the error boxes shown
  std::vector<classlib::SaveRequest> saveRequests;
  std::deque<std::optional<std::string>> saveAnswers;  // a file name, or nullopt for cancel
  void Clear() { messages.clear(); errors.clear(); saveRequests.clear(); saveAnswers.clear(); }
};

Scripts& Script();
void InstallScripts();

// A fresh temporary folder for the files of one test.
std::string TempDir();

// One parameter field of a program: its edit, the text typed into it, and
// how to read the value it stores.
struct FieldProbe {
  const char* name;
  classlib::TEdit* edit;
  std::string typed;
  std::function<double()> stored;
};
// The value a field stores after each step of: typing its text and Enter;
// Down without typing (a commit on the key and one as the focus leaves);
// back in the field, Enter again without typing. Also the text it shows at
// the end.
struct FieldSteps {
  double typed, left, entered;
  std::string shown;
};
FieldSteps TypeLeaveAndEnterAgain(const FieldProbe& f);

}  // namespace guitest
