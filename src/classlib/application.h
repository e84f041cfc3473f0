// The application object of the window library: the Qt application, the
// list of windows with the main and the active one, the screen size the
// layouts use, the standard error box around every event, and snapshots of
// the windows as PNG files.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace classlib {

class TForm;

// Screen size used by the window layouts; tests set it (1024 x 768).
struct Screen {
  static int Width();
  static int Height();
  static void Set(int width, int height);
};

// Runs fn; an exception that escapes it is shown in the standard error box.
void Guard(const std::function<void()>& fn);

// Lets the messages that are waiting through from inside a handler that runs
// a long loop: their handlers run nested in it. With waitForMore the call
// sleeps until at least one message has arrived (a running timer sends one),
// so a loop that waits for a tick does not spin.
void ProcessMessages(bool waitForMore = false);
// Tests script what arrives at each pump: while a hook is set, every
// ProcessMessages call runs the hook (under the standard error box) instead
// of the message loop and returns at once. The hook may run handlers that
// pump again. An empty function switches the hook off.
void SetProcessMessagesHook(std::function<void()> hook);
// The number of ProcessMessages calls so far, nested ones included.
int ProcessMessagesCalls();

// Raised by the file operations of the library: its message says what
// could not be done and why; it ends up in the standard error box.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TApplication {
 public:
  static TApplication& Instance();
  // Creates the Qt application object (when there is none yet) and switches
  // numeric formatting back to the C conventions.
  void Initialize(int& argc, char** argv);
  // Constructs a window and runs its creation event; the first window created
  // becomes the main window, whose closing ends the program.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    auto* f = new T(std::forward<Args>(args)...);
    Register(f);
    return f;
  }
  // Shows the main window and runs the event loop. With SOIL_SNAPSHOT_DIR
  // set, the visible windows are written there as PNG files after
  // SnapshotDelayMs() and the program ends.
  int Run();
  TForm* MainForm() const { return main_; }
  TForm* ActiveForm() const { return active_; }
  const std::vector<TForm*>& Forms() const { return forms_; }
  // Makes f the program's active window, running its activation event when
  // the active window changes to it.
  void SetActive(TForm* f);
  // Brackets a modal box of the program: a message box takes the activation
  // away and gives it back (the window's activation event runs again); a
  // file or print dialog does not.
  TForm* BeginModal(bool messageBox);
  void EndModal(TForm* previous, bool messageBox);
  // Destroys all windows (tests).
  void DestroyForms();
  // Writes a PNG of every visible window into dir, named by the windows' names.
  void Snapshot(const std::string& dir) const;

 private:
  void Register(TForm* f);
  std::vector<TForm*> forms_;
  TForm* main_ = nullptr;
  TForm* active_ = nullptr;
};

inline TApplication& Application() { return TApplication::Instance(); }

// Renders one window (or any widget) to a PNG file.
bool RenderToPng(QWidget* w, const std::string& path);

// A whole decimal number of lo .. hi written alone (no sign, no spaces, no
// trailing characters); nothing for any other text.
std::optional<int> ParseCount(const std::string& text, int lo, int hi);

// Milliseconds from the start of the event loop to the snapshot: the value
// of SOIL_SNAPSHOT_MS, or 500 when it is unset or not a whole number of
// 0 .. 600000.
int SnapshotDelayMs();

}  // namespace classlib
