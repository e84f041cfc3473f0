// A window of the program: its creation, show, activation and close events,
// its caption, colour, font and bounds, the buttons of its title bar, and
// the focus as the program sees it. Events are plain function objects that
// the window classes bind to their own methods; every call of an event runs
// under the standard error box.
#pragma once

#include <QFlags>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

#include "application.h"
#include "canvas.h"

namespace classlib {

class TControl;
class WindowCanvas;

// Where a window's client area goes so that its whole frame (client plus
// the frame margins, title bar included) lies on the screen area: a frame
// that fits stays where it is; one that reaches past the right or bottom
// edge moves left or up. A frame larger than the screen moves only to bring
// its left or top edge onto it, so that the title bar stays reachable.
QRect FrameKeptOnScreen(const QRect& client, const QMargins& frame, const QRect& screen);

// The buttons a window's title bar may have. The system menu brings the
// close box with it; without it the title bar has no buttons at all.
enum class BorderIcon : unsigned { SystemMenu = 1u, Minimize = 2u, Maximize = 4u };
using BorderIcons = QFlags<BorderIcon>;
Q_DECLARE_OPERATORS_FOR_FLAGS(BorderIcons)

// The font windows give themselves and their panels, labels, edits and
// buttons: the face and height of a TFont made with no other.
inline const TFont kFormFont = TFont::Make("MS Sans Serif", -11);

class TForm : public QWidget {
  Q_OBJECT
 public:
  explicit TForm(const std::string& name);
  ~TForm() override;

  std::function<void()> OnCreate, OnShow, OnActivate, OnClose;
  // Runs when the window is shown the first time and after every later
  // change of its size, with the new size in place. A size set from inside
  // it takes effect without running it again.
  std::function<void()> OnResize;

  void SetCaption(const std::string& c);
  void SetColor(TColor c);
  void SetFont(const TFont& f) { font_ = f; }
  const TFont& FormFont() const { return font_; }
  // Client size and position. A window that is not sizeable keeps that size
  // (the user cannot change it, and it has no maximise button).
  void SetBounds(int left, int top, int width, int height);
  int Left() const { return geometry().x(); }
  int Top() const { return geometry().y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }

  // Whether the user may change the window's size by dragging its border.
  // No frame is modelled: the outer size of a window is its client size.
  void SetSizeable(bool sizeable);
  bool Sizeable() const { return sizeable_; }
  void SetClientSize(int width, int height);
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  // Limits of the client size: every size set by the program or the user is
  // held within them, the minimum winning where they cross.
  void SetMinClientSize(int width, int height);
  void SetMaxClientSize(int width, int height);

  // The title-bar buttons the window asks for: all three by default. A
  // window of fixed size never shows maximise, whatever is asked.
  void SetBorderIcons(BorderIcons icons);
  BorderIcons GetBorderIcons() const { return icons_; }
  bool FixedSize() const;

  // Whether the window is placed in the middle of the screen
  // (Screen::Width() x Screen::Height()) when it is shown the first time;
  // the bounds set before keep their size.
  void SetCentredAtFirstShow(bool centred) { centred_ = centred; }
  bool CentredAtFirstShow() const { return centred_; }

  // The window's own canvas: a layer over the client area, above the images
  // placed on the window and below its panels and other controls, clear
  // where nothing was drawn. A drawing shows at once and stays until
  // Repaint, which clears the layer and repaints the window.
  TCanvas& Canvas();
  void Repaint();
  // Puts an image placed on the window under the canvas layer.
  void PlaceUnderCanvas(QWidget* image);

  // Shows (show event), restores when minimised, raises and activates the
  // window. A window placed before its first show keeps its whole frame on
  // the screen (FrameKeptOnScreen); where the window system tells the
  // frame's size only once the window is on the screen, the window is moved
  // when it does.
  void Show();
  void Close();  // as the close box
  bool Visible() const { return isVisible(); }
  const std::string& Name() const { return name_; }

  // Focus as the program sees it: the control that has it, and its change,
  // which runs the exit event of the control that loses it and then the
  // entry event of the one that gains it (not for a silent change).
  TControl* FocusedControl() const { return focused_; }
  void FocusMovedTo(TControl* c, bool silent);
  // A control that goes away no longer holds the focus.
  void ControlGone(TControl* c);

  void RunCreate();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void ApplyTitleBar();
  void KeepFrameOnScreen();
  void ApplyLimits();
  QSize Limited(QSize s) const;
  void ReportSize();
  std::string name_;
  TFont font_;
  WindowCanvas* canvas_ = nullptr;  // made at the first use; a child widget
  TControl* focused_ = nullptr;
  TControl* entering_ = nullptr;  // gains the focus while the exit event runs
  bool closing_ = false;
  bool centred_ = false;
  bool shownBefore_ = false;
  bool placing_ = false;  // placed at its first show; the frame's size not yet seen
  QMargins placedWith_;   // the frame margins the placement used
  bool sizeable_ = false;
  QSize minClient_{0, 0}, maxClient_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  bool resizing_ = false;      // OnResize is running
  bool sizeReported_ = false;  // OnResize has run for reportedSize_
  QSize reportedSize_;
  BorderIcons icons_ = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize;
};

}  // namespace classlib
