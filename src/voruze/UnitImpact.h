// The window of the pile impact: six parameter rows and the pile's axial
// stress as a column of bars, one per node, advanced one time step per tick
// of a 1 ms timer from Start; when the steps are done the bitmap and PiCTeX
// buttons appear. A commit stops the run and hides the figure.
#pragma once

#include <memory>

#include "grid_form.h"
#include "pile_impact.h"

class TFormImpact : public column_windows::TGridForm {
 public:
  TFormImpact();
  ~TFormImpact() override;

  void SpeedButtonStartClick();
  void TimerSTimer();
  // Clears and frames the image, one time step, the bars, the copy onto
  // the window.
  void CalcButtonClick();
  // The bars of the present state, without a step.
  void DrawFigure();
  void SpeedButtonBMPClick();
  void SpeedButtonTeXClick();

  std::string HelpText() const override;
  static const column_windows::GridFormStyle& StyleOf();

  const voruze::PileRun& Run() const { return run_; }
  const voruze::Params& Parameters() const { return params_; }

  bool colorTeX = false;

  std::unique_ptr<classlib::TSpeedButton> SpeedButtonStart, SpeedButtonBMP, SpeedButtonTeX;
  std::unique_ptr<classlib::TTimer> TimerS;
  classlib::TSaveDialog& SaveDialogBMP = SaveDialog1;
  classlib::TSaveDialog& SaveDialogTeX = SaveDialog2;

 protected:
  void SetDefaults() override;
  void Recompute() override;
  bool Solvable() override { return voruze::HasFiniteResult(params_); }
  void BeforeCommit() override;
  void Refresh(bool accepted) override;
  void LayoutFigure() override;
  void ColourChanged() override { colorTeX = CheckBoxColor->Checked(); }

 private:
  voruze::Params params_;
  // Rows 5 and 6 as entered and brought into range; the run takes them as
  // whole numbers.
  double elementsRow_ = 0, stepsRow_ = 0;
  voruze::PileRun run_;
};

extern TFormImpact* FormImpact;

// Creates the program's only window.
void CreateVoruzeForms();
