// The five stress windows of the strip-load program. They share one
// pattern: parameter fields, the time, the approximation check box and the
// animated figure of one stress component along the line z/a, marching in
// time on a 10 ms timer; what differs between them is a table entry.
#pragma once

#include <memory>
#include <string>

#include "forms.h"
#include "param_field.h"
#include "stress_form.h"
#include "stress_run.h"
#include "strip_component.h"

struct StressWindowTraits;

class TFormTavrelStress : public stress_windows::TStressForm {
 public:
  explicit TFormTavrelStress(tavrel::Component component);
  ~TFormTavrelStress() override;

  void FormCreate();
  std::string HelpText() const override;
  double TMax() const override;
  void ResetRun() override;
  void SetShowApprox(bool on) override;
  void ButtonCalcClick() override;
  void SpeedButtonDrawClick() override;
  void CheckBoxApproxClick() override;
  void AfterClose() override;
  void SpeedButtonTeXClick() override;
  void SpeedButtonTableClick() override;
  void SpeedButtonPrintClick() override;

  tavrel::Component component() const;
  const StressWindowTraits& traits() const { return *traits_; }

  tavrel::StressRun run;

  classlib::TLabel* LabelNu;
  classlib::TEdit *EditNU, *EditZ, *EditXMAX, *EditDTAU, *EditTMAX;
  suite::ParamField *FieldNU, *FieldZ, *FieldXMAX, *FieldDTAU, *FieldTMAX;

 private:
  const StressWindowTraits* traits_;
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
