/*
 * Builds the main window of a stress program from the layout data and places its parts to suit the
 * screen size. The constructor creates the title bar with its help button, the panel with its
 * description labels and option group, the colour box and the sketch image. Layout sizes these
 * parts and draws the sketch through DrawSketch. DrawSketch is pure virtual, so a derived window
 * calls Layout once it exists.
 */
#include "options_form.h"

using namespace classlib;

namespace stress_windows {

namespace {
const TFont kBold = TFont::Make("MS Sans Serif", -11, false, clr::Black, true);
}  // namespace

TOptionsForm::TOptionsForm(const OptionsFormLayout& layout) : TForm(layout.name), layout_(layout) {
  SetCaption(layout.caption);
  SetColor(clr::Red);
  SetFont(kFormFont);
  PanelMain = std::make_unique<TPanel>(this, this, layout.panelCaption, clr::Lime, kBold);
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, PanelMain->Client(), 0, 0, "Help", "?");
  Panel = std::make_unique<TPanel>(this, this, "", clr::Yellow, kFormFont);
  for (const auto& l : layout.lines)
    Lines.push_back(std::make_unique<TLabel>(this, Panel->Client(), l.left, l.top, l.text, kFormFont));
  Options = std::make_unique<TRadioGroup>(this, Panel->Client(), layout.optionsLeft, layout.optionsTop,
                                          layout.optionsWidth, layout.optionsHeight, "Options", layout.items, clr::Lime,
                                          kFormFont);
  // Choosing the item of a window that is open (perhaps minimised or behind
  // another) again does what choosing it does: the window is shown, raised
  // and activated.
  Options->OnChosenAgain = [this] {
    // Forwards only when a click handler is set; without one, choosing the same item again does
    // nothing.
    if (Options->OnClick) Options->OnClick();
  };
  CheckBoxColor = std::make_unique<TCheckBox>(this, this, 0, 0, 120, 17, "Color in PiCTeX files", kFormFont);
  Sketch = std::make_unique<TImage>(this, this);
}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::Layout() {
  const int SW = Screen::Width(), SH = Screen::Height();
  // The window takes 80% of the screen, centred. A 1000 x 800 screen gives W = 800 and H = 640 at
  // (100, 80), and puts the 480 x 320 panel at left 160.
  const int W = int(0.8 * SW), H = int(0.8 * SH);
  SetBounds(int(0.1 * SW), int(0.1 * SH), W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  Panel->SetBounds((W - 480) / 2, H / layout_.panelTopDivisor + (H - 320) / 2, 480, 320);
  const int w = int(480 * layout_.sketchFactor), h = w / 2;
  Sketch->SetBounds((W - w) / 2, int(layout_.sketchTopBars * PanelMain->Height() + PanelMain->Top()), w, h);
  TCanvas& c = Sketch->Canvas();
  c.Pen.Style = PenStyle::Solid;
  c.Brush.Style = BrushStyle::Solid;
  c.Pen.Width = 1;
  DrawSketch(c, w, h);
  Sketch->Repaint();
  // The colour option halfway between the sketch and the panel.
  const int P = Panel->Top(), I = Sketch->Top();
  // This amounts to (P + I + h)/2. With the sketch bottom at 300 and the panel top at 400, the
  // box's top sits at 350.
  CheckBoxColor->SetPos((W - CheckBoxColor->Width()) / 2, P - (P - I - h) / 2);
}

}  // namespace stress_windows
