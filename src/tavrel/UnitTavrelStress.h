// The five stress windows of the strip-load program. They share one
// pattern: parameter fields, the time, the approximation check box and the
// animated figure of one stress component along the line z/a, marching in
// time on a 10 ms timer; what differs between them is a table entry.
#pragma once

#include <memory>
#include <string>

#include "forms.h"
#include "param_field.h"
#include "stress_run.h"
#include "strip_component.h"

struct StressWindowSpec;

class TFormTavrelStress : public classlib::TForm {
 public:
  explicit TFormTavrelStress(tavrel::Component component);
  ~TFormTavrelStress() override;

  void FormCreate();
  void FormActivate();
  void FormClose();
  void TimerTick();
  void CheckBoxApproxClick();
  void SpeedButtonHelpClick();
  void ButtonCalcClick();
  void SpeedButtonDrawClick();
  void SpeedButtonSaveClick();
  void SpeedButtonTeXClick();
  void SpeedButtonTableClick();
  void SpeedButtonPrintClick();

  tavrel::Component component() const;
  const StressWindowSpec& spec() const { return *spec_; }
  std::string HelpText() const;

  // Per-window time state.
  double tau = 0.0;
  double dtau = 0.01;
  int npoints = 1000;
  tavrel::StressRun run;

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp, SpeedButtonSave, SpeedButtonTeX, SpeedButtonTable,
      SpeedButtonPrint;
  std::unique_ptr<classlib::TLabel> LabelNu, LabelZ, LabelXMAX, LabelDTAU, LabelTMAX, LabelTAU, LabelError;
  std::unique_ptr<classlib::TEdit> EditNU, EditZ, EditXMAX, EditDTAU, EditTMAX, EditTAU, EditError;
  std::unique_ptr<classlib::TCheckBox> CheckBoxApprox;
  std::unique_ptr<classlib::TImage> Image;
  std::unique_ptr<classlib::TTimer> Timer;
  classlib::TSaveDialog SaveDialog1, SaveDialog2, SaveDialog3;
  std::unique_ptr<suite::ParamField> FieldNU, FieldZ, FieldXMAX, FieldDTAU, FieldTMAX;

 private:
  const StressWindowSpec* spec_;
};

class TFormTavrelS : public TFormTavrelStress {
 public:
  TFormTavrelS() : TFormTavrelStress(tavrel::Component::S) {}
};
class TFormTavrelSxx : public TFormTavrelStress {
 public:
  TFormTavrelSxx() : TFormTavrelStress(tavrel::Component::Sxx) {}
};
class TFormTavrelSxz : public TFormTavrelStress {
 public:
  TFormTavrelSxz() : TFormTavrelStress(tavrel::Component::Sxz) {}
};
class TFormTavrelSzz : public TFormTavrelStress {
 public:
  TFormTavrelSzz() : TFormTavrelStress(tavrel::Component::Szz) {}
};
class TFormTavrelT : public TFormTavrelStress {
 public:
  TFormTavrelT() : TFormTavrelStress(tavrel::Component::T) {}
};
