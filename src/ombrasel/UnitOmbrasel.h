// The cavity program's window: five parameter fields in a tool strip, the
// colour option of the PiCTeX picture, help, bitmap and PiCTeX buttons, and
// the figure of the radial displacement against ct/a, redrawn on every
// commit of a field.
#pragma once

#include <memory>
#include <string>

#include "cavity_series.h"
#include "forms.h"
#include "param_field.h"

class TFormOmbrasel : public classlib::TForm {
 public:
  TFormOmbrasel();
  ~TFormOmbrasel() override;

  void FormCreate();
  void SpeedButtonHelpClick();
  void SpeedButtonSaveClick();
  void SpeedButtonTeXClick();
  void SpeedButtonDrawClick();
  void CheckBoxColorClick();

  static const char* HelpText();
  // The parameters as the fields hold them.
  ombrasel::CavityParams Params() const;
  bool ColorTeX() const { return colorTeX_; }

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp, SpeedButtonSave, SpeedButtonTeX;
  // The captions and edit boxes of the field table.
  classlib::TLabel *LabelN = nullptr, *LabelT = nullptr, *Labeltmax = nullptr, *LabelR = nullptr, *LabelNU = nullptr;
  classlib::TEdit *EditN = nullptr, *EditT = nullptr, *Edittmax = nullptr, *EditR = nullptr, *EditNU = nullptr;
  std::unique_ptr<classlib::TCheckBox> CheckBoxColor;
  std::unique_ptr<classlib::TImage> Image;
  classlib::TFont FontDialog1, FontDialog3;
  classlib::TSaveDialog SaveDialog1, SaveDialog2;

 private:
  double termCount_ = 1000, blockLength_ = 500, tmax_ = 20, ra_ = 2.0, nu_ = 0.0;
  bool colorTeX_ = true;
  std::unique_ptr<suite::FieldTable> fields_;
};

extern TFormOmbrasel* FormOmbrasel;

// Creates the program's only window.
void CreateOmbraselForms();
