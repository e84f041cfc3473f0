// Message boxes, the standard error box and the save dialog. Tests replace
// the real boxes with scripts through the hooks.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace classlib {

struct SaveRequest {
  std::string title, initialDir, fileName, defaultExt, filter;
};
using MessageHook = std::function<void(const std::string& text)>;
using SaveHook = std::function<std::optional<std::string>(const SaveRequest&)>;
void SetMessageHook(MessageHook hook);  // ShowMessage and notices
void SetErrorHook(MessageHook hook);    // the standard error box
void SetSaveHook(SaveHook hook);
// A box with the text and an OK button, titled with the program's caption;
// a message box takes the activation from the window and gives it back.
void ShowMessage(const std::string& text);
// The standard error box: the same box with the error sign; the window's
// activation is left as it was.
void ShowError(const std::string& text);

// The box ShowMessage and ShowError show: every line of the text stands on
// one line, the box as wide as the longest one; only a line wider than the
// screen (Screen::Width()) is broken into more.
std::unique_ptr<QDialog> MakeMessageBox(const std::string& text, bool error, QWidget* parent = nullptr);

class TSaveDialog {
 public:
  std::string InitialDir, FileName, DefaultExt, Filter, Title;
  // Asks for a file name (asking before an existing file is replaced);
  // false when cancelled.
  bool Execute();
};

}  // namespace classlib
