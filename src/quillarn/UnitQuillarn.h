// The window of the numerical poroelastic column: eleven parameter rows, the
// three wave velocities, and the pore pressure p/p0 recorded at the sensor
// node of a finite-difference run over the time range.
#pragma once

#include "numerical_column.h"
#include "poro_column_form.h"

class TFormQuillarn : public column_windows::TPoroColumnForm {
 public:
  TFormQuillarn();
  ~TFormQuillarn() override;

  // Defaults and the quantities derived from them.
  void InitializeClick();
  void FuncClick() override;
  void SpeedButtonSave1Click() { SaveBitmapClick(); }

  std::string HelpText() const override;
  static const column_windows::GridFormStyle& StyleOf();

  quillarn::Params params;
  soil::PoroelasticConstants constants;
  quillarn::Run run;

  classlib::TSpeedButton* const SpeedButtonSave1;

 protected:
  void SetDefaults() override { InitializeClick(); }
  void Recompute() override;
  bool Solvable() override;
  soil::PoroelasticConstants Velocities() const override { return constants; }
  double TimeRange() const override { return params.T; }
  void DrawCurve(classlib::TCanvas& c, const column_windows::FigureFrame& f) const override;
  std::string Picture(const std::string& path) const override;
};

extern TFormQuillarn* FormQuillarn;

// Creates the program's only window.
void CreateQuillarnForms();
