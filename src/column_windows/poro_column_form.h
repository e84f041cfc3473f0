// The window shape shared by the two poroelastic-column programs: the grid
// window with the velocities grid and the figure of p/p0 over the time
// range, drawn in the top-left corner of a hidden screen-size image and
// copied onto the window; the bitmap file holds the whole image, the PiCTeX
// file the picture of the program's result.
//
// The refresh (FormPaint) runs at creation, after every commit and when the
// colour box changes: it rewrites every grid text from the stored values
// and redraws the figure, computing the result first when it is stale.
#pragma once

#include <memory>
#include <string>

#include "grid_form.h"
#include "column_figures.h"
#include "poroelastic.h"

namespace column_windows {

class TPoroColumnForm : public TGridForm {
 public:
  explicit TPoroColumnForm(const GridFormStyle& style);
  ~TPoroColumnForm() override;

  void FormPaint();
  // The figure: computed first when stale, drawn, copied onto the window.
  void CalcButtonClick();
  // The result of the stored parameters; curveComputed afterwards.
  virtual void FuncClick() = 0;
  void SaveBitmapClick();
  void SpeedButtonTeXClick();
  void FormClose();

  // The velocities grid: c_dry, c_und and c_2 ("-" when it is not real).
  void WriteVelocities();

  bool curveComputed = false;
  bool colorFigures = false;

  std::unique_ptr<classlib::TSpeedButton> SpeedButtonBitmap;  // the program names it
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonTeX;

  // Left edge of the copied figure: half the window, but never over the grid.
  static constexpr int kImageMinLeft = 333;

 protected:
  virtual soil::PoroelasticConstants Velocities() const = 0;
  virtual double TimeRange() const = 0;
  virtual void DrawCurve(classlib::TCanvas& c, const FigureFrame& f) const = 0;
  virtual std::string Picture(const std::string& path) const = 0;
  // A line the figure carries about its result; empty for none.
  virtual std::string Notice() const { return {}; }

  void LayoutFigure() override;
  void Refresh(bool accepted) override;
  void ColourChanged() override;
  void FirstDraw() override { FormPaint(); }
};

// The velocity as the grid shows it: "%12.3f", or "-" for none.
std::string VelocityText(const std::optional<double>& c);

}  // namespace column_windows
