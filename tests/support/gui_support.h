// Scripts for the boxes and dialogs of the window tests.
#pragma once

#include <deque>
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

}  // namespace guitest
