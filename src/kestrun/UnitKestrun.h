// The line-load program's main window: the problem, a sketch of the loaded
// half space, the choice of stress window and the colour option. It computes
// nothing itself.
#pragma once

#include <memory>

#include "forms.h"

class TFormKestrun : public classlib::TForm {
 public:
  TFormKestrun();

  // Defaults of the shared area, layout and sketch; run again whenever a
  // stress window is closed.
  void FormCreate();
  void FormActivate();
  void OptionsClick();
  void CheckBoxColorClick();
  void SpeedButtonHelpClick();

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp;
  std::unique_ptr<classlib::TPanel> PanelKestrun;
  std::unique_ptr<classlib::TLabel> Label1, Label2, Label3, Label4, Label6;
  std::unique_ptr<classlib::TRadioGroup> Options;
  std::unique_ptr<classlib::TCheckBox> CheckBoxColor;
  std::unique_ptr<classlib::TImage> PanelLineImage;

  static const char* HelpText();
};

class TFormKestrunStress;
extern TFormKestrun* FormKestrun;
extern TFormKestrunStress* FormKestrunSzz;
extern TFormKestrunStress* FormKestrunSxx;
extern TFormKestrunStress* FormKestrunSxz;
extern TFormKestrunStress* FormKestrunS;
extern TFormKestrunStress* FormKestrunT;

// Creates the six windows in the program's order, the main window first.
void CreateKestrunForms();
