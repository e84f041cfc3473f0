// The main window of the two stress programs: a red window with a lime title
// bar and its help button, a sketch of the loaded half plane, the colour
// option of the PiCTeX pictures and a yellow panel with the description and
// the group of stress components. The programs give its texts and sizes and
// draw their own sketch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms.h"

namespace stress_windows {

struct OptionsFormLayout {
  std::string name, caption, panelCaption;
  struct Line {
    int left, top;
    std::string text;
  };
  std::vector<Line> lines;  // the description on the panel
  int optionsLeft, optionsTop, optionsWidth, optionsHeight;
  std::vector<std::string> items;
  int panelTopDivisor;   // the panel's top is H / divisor + (H - 320) / 2
  double sketchFactor;   // sketch width over the panel width 480
  double sketchTopBars;  // sketch top in heights of the title bar
};

class TOptionsForm : public classlib::TForm {
 public:
  explicit TOptionsForm(const OptionsFormLayout& layout);
  ~TOptionsForm() override;

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp;
  std::unique_ptr<classlib::TPanel> Panel;
  std::vector<std::unique_ptr<classlib::TLabel>> Lines;
  std::unique_ptr<classlib::TRadioGroup> Options;
  std::unique_ptr<classlib::TCheckBox> CheckBoxColor;
  std::unique_ptr<classlib::TImage> Sketch;

 protected:
  // Places the window, the panel, the sketch and the check box from the
  // screen size, and draws the sketch.
  void Layout();
  virtual void DrawSketch(classlib::TCanvas& c, int w, int h) = 0;

 private:
  OptionsFormLayout layout_;
};

}  // namespace stress_windows
