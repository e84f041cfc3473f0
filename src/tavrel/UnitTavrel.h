// The strip-load program's main window: the problem, a sketch of the loaded
// half plane, the choice of stress component and the colour option.
#pragma once

#include <memory>

#include "forms.h"
#include "options_form.h"

class TFormTavrel : public stress_windows::TOptionsForm {
 public:
  TFormTavrel();

  void FormCreate();
  void FormActivate();
  void CheckBoxColorClick();
  void OptionsClick();
  void SpeedButtonHelpClick();

  classlib::TPanel* PanelTavrel;
  classlib::TImage* PanelStripImage;

  static const char* HelpText();

 protected:
  void DrawSketch(classlib::TCanvas& c, int w, int h) override;
};

extern TFormTavrel* FormTavrel;
