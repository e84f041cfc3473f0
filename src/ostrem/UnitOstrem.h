// The point-load program's window: Poisson's ratio, the Rayleigh velocity
// ratio, the final and the theoretical steady displacement, and the figure
// of the surface displacement under a sudden point force against cs t / r.
#pragma once

#include <memory>

#include "forms.h"
#include "param_field.h"

class TFormOstrem : public classlib::TForm {
 public:
  TFormOstrem();
  ~TFormOstrem() override;

  void FormCreate();
  void SpeedButtonHelpClick();
  void SpeedButtonDrawClick();
  void SpeedButtonSaveClick();
  void SpeedButtonTeXClick();

  static const char* HelpText();

  double nu = 0.25;
  double ws = 0.0;
  int windowWidth = 1000;
  double windowAspect = 0.66;
  int windowHeight = 660;

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp, SpeedButtonSave, SpeedButtonTeX, SpeedButtonDraw;
  // The captions and edit boxes of the field table: nu and the three results.
  classlib::TLabel *LabelNu = nullptr, *LabelVR = nullptr, *LabelWS = nullptr, *LabelWT = nullptr;
  classlib::TEdit *EditNU = nullptr, *EditVR = nullptr, *EditWS = nullptr, *EditWT = nullptr;
  std::unique_ptr<classlib::TImage> Image;
  suite::ParamField* FieldNU = nullptr;
  classlib::TSaveDialog SaveDialog1, SaveDialog2;
  classlib::TFont FontDialog1, FontDialog3;  // tick labels, axis labels

 private:
  std::unique_ptr<suite::FieldTable> fields_;
};

extern TFormOstrem* FormOstrem;

// Creates the program's only window.
void CreateOstremForms();
