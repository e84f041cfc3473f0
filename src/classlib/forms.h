// A small window class library on Qt: forms with their creation, show,
// activation and close events, and the controls the programs place on them.
// Events are plain function objects that the window classes bind to their
// own methods; every call of an event runs under the standard error box.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

class QLineEdit;
class QCheckBox;
class QGroupBox;
class QButtonGroup;
class QToolButton;
class QLabel;
class QTimer;

namespace classlib {

class TForm;
class TControl;

// Screen size used by the window layouts; tests set it (1024 x 768).
struct Screen {
  static int Width();
  static int Height();
  static void Set(int width, int height);
};

// Runs fn; an exception that escapes it is shown in the standard error box.
void Guard(const std::function<void()>& fn);

// Message boxes and save dialogs. Tests replace the real boxes with scripts.
struct SaveRequest {
  std::string title, initialDir, fileName, defaultExt, filter;
};
using MessageHook = std::function<void(const std::string& text)>;
using SaveHook = std::function<std::optional<std::string>(const SaveRequest&)>;
void SetMessageHook(MessageHook hook);       // ShowMessage and notices
void SetErrorHook(MessageHook hook);         // the standard error box
void SetSaveHook(SaveHook hook);
void ShowMessage(const std::string& text);
void ShowError(const std::string& text);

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

class TForm : public QWidget {
  Q_OBJECT
 public:
  explicit TForm(const std::string& name);
  ~TForm() override;

  std::function<void()> OnCreate, OnShow, OnActivate, OnClose;

  void SetCaption(const std::string& c);
  void SetColor(TColor c);
  void SetFont(const TFont& f) { font_ = f; }
  const TFont& FormFont() const { return font_; }
  // Client size and position; the window keeps that size.
  void SetBounds(int left, int top, int width, int height);
  int Left() const { return geometry().x(); }
  int Top() const { return geometry().y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }

  void Show();   // shows (show event) and activates the window
  void Close();  // as the close box
  bool Visible() const { return isVisible(); }
  const std::string& Name() const { return name_; }

  // Focus as the program sees it: the control that has it, and its change,
  // which runs the exit event of the control that loses it.
  TControl* FocusedControl() const { return focused_; }
  void FocusMovedTo(TControl* c, bool silent);

  void RunCreate();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string name_;
  TFont font_;
  TControl* focused_ = nullptr;
  bool closing_ = false;
};

class TControl {
 public:
  virtual ~TControl();
  QWidget* Widget() const { return widget_; }
  void SetBounds(int left, int top, int width, int height);
  void SetPos(int left, int top);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Visible() const;  // as set, whether or not the window is shown
  void SetEnabled(bool e);
  bool Enabled() const;
  void SetHint(const std::string& h);
  std::string Hint() const;
  // Gives the control the focus; the control that had it is exited first.
  void SetFocus();
  bool Focused() const;
  TForm* Form() const { return form_; }
  std::function<void()> OnExit;
  void DoExit();

 protected:
  TControl(TForm* form, QWidget* widget, bool focusable);
  TForm* form_;
  QWidget* widget_;
  bool visible_ = true;
};

class TPanel : public TControl {
 public:
  TPanel(TForm* form, QWidget* parent, const std::string& caption, TColor color, const TFont& font);
  void SetCaption(const std::string& c);
  std::string Caption() const;
  QWidget* Client() const { return widget_; }

 private:
  QLabel* label_;
};

class TLabel : public TControl {
 public:
  TLabel(TForm* form, QWidget* parent, int left, int top, const std::string& caption, const TFont& font);
  void SetCaption(const std::string& c);
  std::string Caption() const;
};

class TEdit : public TControl {
 public:
  TEdit(TForm* form, QWidget* parent, int left, int top, int width = 80, int height = 21);
  void SetText(const std::string& t);
  std::string Text() const;
  // Key-down event with the virtual key code: 13 Enter, 38 Up, 40 Down,
  // 9 Tab, 27 Escape, other keys by their Qt code. Runs before the control
  // handles the key.
  std::function<void(int key)> OnKeyDown;
  QLineEdit* Line() const;
};

class TCheckBox : public TControl {
 public:
  // The box stands on the right of its text.
  TCheckBox(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption,
            const TFont& font);
  bool Checked() const;
  void SetChecked(bool c);  // from code: no click event
  std::function<void()> OnClick;  // after the state has flipped
  QCheckBox* Box() const;
};

class TRadioGroup : public TControl {
 public:
  TRadioGroup(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption,
              const std::vector<std::string>& items, TColor color, const TFont& font);
  int ItemIndex() const { return index_; }
  // Setting a different item from code raises the click event; -1 clears.
  void SetItemIndex(int i);
  std::function<void()> OnClick;  // when the selected item changes
  int Count() const { return int(buttons_.size()); }
  QWidget* ItemWidget(int i) const;
  std::string ItemText(int i) const;

 private:
  std::vector<QWidget*> buttons_;
  QButtonGroup* group_;
  int index_ = -1;
  bool updating_ = false;
};

// A tool button that takes no focus; its hint is its tool tip.
class TSpeedButton : public TControl {
 public:
  TSpeedButton(TForm* form, QWidget* parent, int left, int top, const std::string& hint, const std::string& glyph,
               int width = 25, int height = 25);
  std::function<void()> OnClick;
  void Click();
};

// An image control: a bitmap of the control's size, shown 1:1, created on
// first use of its canvas.
class TImage : public TControl {
 public:
  TImage(TForm* form, QWidget* parent);
  TCanvas& Canvas();
  QImage& Bitmap();
  // Writes the bitmap as a Windows BMP file, replacing an existing one; a
  // failure raises FileError and leaves no file behind.
  void SaveToFile(const std::string& path);
  void Repaint();

 private:
  std::unique_ptr<TCanvas> canvas_;
  QImage image_;
};

class TTimer {
 public:
  TTimer(QObject* owner, int intervalMs);
  ~TTimer();
  void SetEnabled(bool e);
  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  std::function<void()> OnTimer;
  void Tick();  // what one expiry does (tests call it directly)
  // In manual mode (tests) enabled timers never fire by themselves.
  static void SetManual(bool manual);

 private:
  QTimer* timer_;
  int interval_;
  bool enabled_ = false;
};

class TSaveDialog {
 public:
  std::string InitialDir, FileName, DefaultExt, Filter, Title;
  // Asks for a file name (asking before an existing file is replaced);
  // false when cancelled.
  bool Execute();
};

}  // namespace classlib
