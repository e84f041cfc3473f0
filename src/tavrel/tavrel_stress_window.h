// The pattern of the five stress windows of the strip-load program:
// parameter fields, the time, the approximation check box and the animated
// figure of one stress component along the line z/a, marching in time on a
// 10 ms timer; what differs between them is an entry of the window table.
//
// A run works with the parameters it was started with: another window that
// commits nu, z/a, xmax/a or tmax meanwhile changes the shared values (which
// the fields show and edit) but not the run of this one. The figure and the
// outputs show the run's parameters.
//
// Each step integrates the time from tau to tau + dtau and gives the curve
// at its end; the last step ends at tmax (shorter than dtau when dtau does
// not divide tmax), so the run's last curve is the one at tmax. The time
// shown and written with a curve is the time of that curve.
#pragma once

#include <string>

#include "forms.h"
#include "param_field.h"
#include "stress_form.h"
#include "stress_run.h"
#include "strip_component.h"
#include "strip_outputs.h"

namespace tavrel {
struct WindowTraits;
}

class TFormTavrelStress : public stress_windows::TStressWindow<tavrel::Params> {
 public:
  explicit TFormTavrelStress(tavrel::Component component);
  ~TFormTavrelStress() override;

  void FormCreate();
  std::string HelpText() const override;
  bool SharedShowApprox() const override;
  void SetShowApprox(bool on) override;
  stress_windows::ApproxChoice& SharedApproxChoice() override;
  bool StepPending() const override;
  double NextCurveTime() const override;
  double TimeAfterStep() const override;
  void ButtonCalcClick() override;
  std::optional<double> DrawFigure() override;
  void CheckBoxApproxClick() override;
  void AfterClose() override;
  std::string PictureText(const std::string& chosenPath) const override;
  std::string TableText() const override;
  void DrawPage(classlib::TCanvas& c, int pageWidth) const override;

  tavrel::Component component() const;
  const tavrel::WindowTraits& traits() const { return *traits_; }
  // What the figure, the page and the writers read: the run's parameters
  // and the arrays of the latest step.
  tavrel::StripOutputData OutputData() const;
  // The time of the curve in the arrays: the end of the latest step, 0
  // before the first step of a run.
  double CurveTime() const { return curveTime_; }

  tavrel::StressRun run;

  classlib::TLabel* LabelNu;
  classlib::TEdit *EditNU, *EditZ, *EditXMAX, *EditDTAU, *EditTMAX;
  suite::ParamField *FieldNU, *FieldZ, *FieldXMAX, *FieldDTAU, *FieldTMAX;

 protected:
  tavrel::Params SharedParams() override;
  void StartRun(const tavrel::Params& p) override;

 private:
  // The end of the step that starts at tau: tau + dtau, or tmax for the
  // last step (one that reaches tmax or comes within a millionth of a step
  // of it).
  double StepEnd() const;
  const tavrel::WindowTraits* traits_;
  double curveTime_ = 0.0;
};

// Creates the six windows in the program's order, the main window first.
void CreateTavrelForms();
