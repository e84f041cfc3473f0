// The window of the analytic poroelastic column: twelve parameter rows, the
// three wave velocities, and the pore pressure p/p0 at the sensor over the
// time range from the Fourier series of a block wave.
#pragma once

#include <vector>

#include "analytic_column.h"
#include "poro_column_form.h"

class TFormVendrisk : public column_windows::TPoroColumnForm {
 public:
  TFormVendrisk();
  ~TFormVendrisk() override;

  // Defaults and the quantities derived from them.
  void InitializeClick();
  void FuncClick() override;
  void SpeedButtonSaveClick() { SaveBitmapClick(); }

  std::string HelpText() const override;
  static const column_windows::GridFormStyle& StyleOf();

  vendrisk::Params params;
  soil::PoroelasticConstants constants;
  double termCount = 0;
  std::vector<double> pressureCurve;

  classlib::TSpeedButton* const SpeedButtonSave;

 protected:
  void SetDefaults() override { InitializeClick(); }
  void Recompute() override;
  bool Solvable() override;
  soil::PoroelasticConstants Velocities() const override { return constants; }
  double TimeRange() const override { return params.T; }
  void DrawCurve(classlib::TCanvas& c, const column_windows::FigureFrame& f) const override;
  std::string Picture(const std::string& path) const override;
  // Where the block is too short for the sensor or the time range.
  std::string Notice() const override { return vendrisk::BlockLengthNotice(params); }
};

extern TFormVendrisk* FormVendrisk;

// Creates the program's only window.
void CreateVendriskForms();
