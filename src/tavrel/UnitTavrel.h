// The strip-load program's main window: the problem, a sketch of the loaded
// half plane, the choice of stress component and the colour option.
#pragma once

#include <memory>

#include "forms.h"

class TFormTavrel : public classlib::TForm {
 public:
  TFormTavrel();

  void FormCreate();
  void FormActivate();
  void CheckBoxColorClick();
  void OptionsClick();
  void SpeedButtonHelpClick();

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp;
  std::unique_ptr<classlib::TPanel> PanelTavrel;
  std::unique_ptr<classlib::TLabel> Label1, Label2, Label4, Label5, Label6;
  std::unique_ptr<classlib::TRadioGroup> Options;
  std::unique_ptr<classlib::TCheckBox> CheckBoxColor;
  std::unique_ptr<classlib::TImage> PanelStripImage;

  static const char* HelpText();
};

class TFormTavrelStress;
extern TFormTavrel* FormTavrel;
extern TFormTavrelStress* FormTavrelS;
extern TFormTavrelStress* FormTavrelSxx;
extern TFormTavrelStress* FormTavrelSxz;
extern TFormTavrelStress* FormTavrelSzz;
extern TFormTavrelStress* FormTavrelT;

// Creates the six windows in the program's order, the main window first.
void CreateTavrelForms();
