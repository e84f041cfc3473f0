// The controls the programs place on their windows: panels, labels, edits
// that report their entry, exit and keys, check boxes, radio groups, push
// buttons, speed buttons, progress bars and images that are saved as BMP
// files.
#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "form.h"

class QLineEdit;
class QCheckBox;
class QButtonGroup;
class QLabel;

namespace classlib {

// The virtual key codes of the keys the programs handle by their codes (see
// TEdit::OnKeyDown); the string grid passes Enter to its key-press event as
// this character too.
namespace keys {
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
}  // namespace keys

class TControl {
 public:
  // The widget stays on its window (Qt's parent owns it); the control stops
  // listening to it and no longer holds the window's focus.
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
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
  // The focus moving inside the window (by the program, a click, Tab): the
  // control that loses it runs OnExit, then the one that gains it OnEnter.
  // The window's activation and pop-up boxes move no focus in this sense.
  std::function<void()> OnEnter, OnExit;
  void DoEnter();
  void DoExit();
  // A key pressed while one of the control's widgets has the focus, before
  // the widget handles it (see TEdit).
  virtual void KeyDown(int /*code*/) {}
  // The widgets of the control that Tab passes through, in their order.
  virtual std::vector<QWidget*> TabWidgets() const { return {widget_}; }

 protected:
  // The control's widget while it exists (nullptr once Qt has destroyed it).
  QWidget* LiveWidget() const { return widgetAlive_.data(); }
  TControl(TForm* form, QWidget* widget, bool focusable);
  // Watches a widget of the control for focus changes and keys.
  void Watch(QWidget* w);
  // Keeps a connection to a signal of the control's widgets; it is cut when
  // the control goes away.
  void Keep(QMetaObject::Connection c) { connections_.push_back(c); }
  TForm* form_;
  QWidget* widget_;
  bool visible_ = true;

 private:
  QPointer<TForm> formAlive_;
  QPointer<QWidget> widgetAlive_;
  std::vector<QPointer<QObject>> filters_;
  std::vector<QMetaObject::Connection> connections_;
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
  // A caption in a symbol font shows its Latin letters as the Greek ones;
  // Caption() gives the text as the program set it.
  void SetCaption(const std::string& c);
  std::string Caption() const;

 private:
  TFont font_;
  std::string caption_;
};

class TEdit : public TControl {
 public:
  TEdit(TForm* form, QWidget* parent, int left, int top, int width = 80, int height = 21);
  // Writes the text with the caret at its start.
  void SetText(const std::string& t);
  std::string Text() const;
  // Puts the caret after the last character, so typing goes on at the end.
  void SetCaretToEnd();
  // A read-only edit shows a result: it takes the focus and can be selected
  // and copied, but typing does not change its text (SetText still does).
  void SetReadOnly(bool r);
  bool ReadOnly() const;
  // Fills the box behind the text with a solid colour, whether the window is
  // active or not and whether the edit is enabled or not.
  void SetColor(TColor c);
  // Writes the text in this colour, in every one of those states.
  void SetTextColor(TColor c);
  // Key-down event with the virtual key code: keys::Enter, keys::Up,
  // keys::Down, keys::Tab, keys::Escape, other keys by their Qt code. Runs
  // before the control handles the key.
  std::function<void(int key)> OnKeyDown;
  QLineEdit* Line() const;
  void KeyDown(int code) override;
};

// Where a check box has its box: right of its text, or left of it.
enum class BoxSide { Left, Right };

class TCheckBox : public TControl {
 public:
  // The box stands on the given side of its text.
  TCheckBox(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption,
            const TFont& font, BoxSide side = BoxSide::Right);
  BoxSide Side() const { return side_; }
  bool Checked() const;
  void SetChecked(bool c);  // from code: no click event
  // Fills the control, box and text, with a solid colour; without it the
  // control shows what lies under it.
  void SetColor(TColor c);
  std::function<void()> OnClick;  // after the state has flipped
  QCheckBox* Box() const;

 private:
  BoxSide side_;
};

class TRadioGroup : public TControl {
 public:
  TRadioGroup(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption,
              const std::vector<std::string>& items, TColor color, const TFont& font);
  ~TRadioGroup() override;
  int ItemIndex() const { return index_; }
  // Setting a different item from code raises the click event; -1 clears.
  void SetItemIndex(int i);
  std::function<void()> OnClick;  // when the selected item changes
  // When the user chooses the item that is already selected (a click on it,
  // or the space bar on it): the selection stays and OnClick does not run.
  std::function<void()> OnChosenAgain;
  int Count() const { return int(buttons_.size()); }
  QWidget* ItemWidget(int i) const;
  std::string ItemText(int i) const;
  // The items, one after the other; Tab stops at one of them only.
  std::vector<QWidget*> TabWidgets() const override { return buttons_; }

 private:
  // Tab reaches the group at its checked item (the first while none is).
  void KeepTabStopOnChecked();
  std::vector<QWidget*> buttons_;
  std::vector<QPointer<QObject>> tabFilters_;
  QButtonGroup* group_;
  int index_ = -1;
  int indexAtPress_ = -1;  // the selection when an item was last pressed
  bool updating_ = false;
};

// A push button that takes the focus: a click moves the focus to it first,
// so the control that had it runs its exit event. When that event hides or
// disables the button, the click is dropped; otherwise OnClick runs. Its
// hint is its tool tip.
class TButton : public TControl {
 public:
  TButton(TForm* form, QWidget* parent, int left, int top, int width, int height, const std::string& caption);
  std::function<void()> OnClick;
  void Click();  // as a mouse click
  void SetCaption(const std::string& c);
  std::string Caption() const;

 private:
  bool Usable() const;
};

// A bar that fills from the left as the position goes from Min to Max; it
// is painted at once when the position is set, also while a long
// computation keeps the message loop from running.
class TProgressBar : public TControl {
 public:
  TProgressBar(TForm* form, QWidget* parent, int left, int top, int width, int height);
  // Min never lies above Max: setting one past the other moves the other
  // along. The position is held within them.
  void SetMin(int v);
  void SetMax(int v);
  void SetPosition(int v);
  int Min() const;
  int Max() const;
  int Position() const;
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
  ~TImage() override;  // the widget shows nothing from then on
  TCanvas& Canvas();
  QImage& Bitmap();
  // Repaints the part x1..x2-1, y1..y2-1 of the image (image pixels), for a
  // program that changed the bitmap itself. Drawing through Canvas() needs
  // no call: it repaints what it drew.
  void InvalidateRect(int x1, int y1, int x2, int y2);
  // Writes the bitmap as a Windows BMP file, replacing an existing one; a
  // failure raises FileError, whose message gives the reason the system
  // reported, and leaves no partial file behind (an existing file stays
  // as it was).
  void SaveToFile(const std::string& path);
  void Repaint();

 private:
  std::unique_ptr<TCanvas> canvas_;
  QImage image_;
};

// Tab runs through the controls in this order (and Shift+Tab back), each
// control's widgets kept together; a radio group is one stop, at its
// checked item. Controls that are hidden or disabled are passed over.
void SetTabOrder(const std::vector<TControl*>& order);

}  // namespace classlib
