// The line-load program's main window: the problem, a sketch of the loaded
// half space, the choice of stress window and the colour option. It computes
// nothing itself.
#pragma once

#include <memory>

#include "forms.h"
#include "options_form.h"

class TFormKestrun : public stress_windows::TOptionsForm {
 public:
  TFormKestrun();

  // Defaults of the shared area, layout and sketch; run again whenever a
  // stress window is closed.
  void FormCreate();
  void FormActivate();
  void OptionsClick();
  void CheckBoxColorClick();
  void SpeedButtonHelpClick();

  classlib::TPanel* PanelKestrun;
  classlib::TLabel *Label1, *Label2, *Label3, *Label4, *Label6;
  classlib::TImage* PanelLineImage;

  static const char* HelpText();

 protected:
  void DrawSketch(classlib::TCanvas& c, int w, int h) override;
};

extern TFormKestrun* FormKestrun;
