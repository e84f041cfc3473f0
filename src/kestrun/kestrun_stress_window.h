// The pattern of the five stress windows of the line-load program:
// parameter fields, the time, the approximation check box and the animated
// figure of one stress along the line at depth z, evaluated afresh from the
// closed-form solution at every frame of a 10 ms timer; what differs between
// them is a table entry.
//
// Each window owns its time state and its result arrays (its FrameRun), and
// a run works with the parameters it was started with: another window that
// runs, restarts or closes at the same time (closing resets the shared
// parameters) does not change the frames of this one. The figure and the
// outputs show the frame the window shows, with the parameters of its run.
#pragma once

#include <memory>
#include <string>

#include "forms.h"
#include "frame_run.h"
#include "line_outputs.h"
#include "param_field.h"
#include "stress_form.h"

namespace kestrun {
struct WindowTraits;
}

class TFormKestrunStress : public stress_windows::TStressWindow<kestrun::Params> {
 public:
  explicit TFormKestrunStress(kestrun::Component component);
  ~TFormKestrunStress() override;

  void FormCreate();
  std::string HelpText() const override;
  bool SharedShowApprox() const override;
  void SetShowApprox(bool on) override;
  stress_windows::ApproxChoice& SharedApproxChoice() override;
  void ButtonCalcClick() override;
  std::optional<double> DrawFigure() override;
  void CheckBoxApproxClick() override;
  void AfterClose() override;
  std::string PictureText(const std::string& chosenPath) const override;
  std::string TableText() const override;
  void DrawPage(classlib::TCanvas& c, int pageWidth) const override;

  kestrun::Component component() const;
  // The frame last computed (the one the figure shows), for the figure, the
  // page and the text writers.
  kestrun::LineOutputData FrameData() const;
  bool HasFrame() const { return hasFrame_; }
  double FrameTau() const { return frameTau_; }

  kestrun::FrameRun run;

  classlib::TLabel *LabelNu, *LabelDTAU;
  classlib::TEdit *EditNU, *EditDTAU, *EditTMAX, *EditXMAX;
  suite::ParamField *FieldNU, *FieldDTAU, *FieldTMAX, *FieldXMAX;

 protected:
  kestrun::Params SharedParams() override;
  void StartRun(const kestrun::Params& p) override;

 private:
  void ComputeFrame(double t);
  const kestrun::WindowTraits* traits_;
  double frameTau_ = 0.0;
  bool hasFrame_ = false;
};

// Creates the six windows in the program's order, the main window first.
void CreateKestrunForms();
