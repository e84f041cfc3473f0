/*
 * Builds the shared window of the poroelastic-column programs. The constructor adds the bitmap and
 * PiCTeX buttons to the title panel. Every refresh path (Refresh after a commit, ColourChanged,
 * FirstDraw) goes through FormPaint, which places the title, rewrites the grid and velocity texts
 * and then calls CalcButtonClick. CalcButtonClick runs FuncClick only while curveComputed is
 * false, draws into the hidden image and copies the figure's square onto the window. Both save
 * handlers make sure a result exists before writing.
 */
#include "poro_column_form.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "output_file.h"

using namespace classlib;

namespace column_windows {

std::string VelocityText(const std::optional<double>& c) {
  // No value and a non-finite one (NaN or infinite) both show as a dash, so a velocity that is not
  // real never prints as nan or inf.
  if (!c || !std::isfinite(*c)) return "-";
  return soil::CFormat("%12.3f", *c);
}

TPoroColumnForm::TPoroColumnForm(const GridFormStyle& style) : TGridForm(style) {
  QWidget* bar = MainPanel->Client();
  SpeedButtonBitmap = std::make_unique<TSpeedButton>(this, bar, 56, 12, "Save Figure as Bitmap File", "B");
  SpeedButtonTeX = std::make_unique<TSpeedButton>(this, bar, 96, 12, "Save PiCTeX file", "T");
  SpeedButtonBitmap->OnClick = [this] { SaveBitmapClick(); };
  SpeedButtonTeX->OnClick = [this] { SpeedButtonTeXClick(); };
  OnClose = [this] { FormClose(); };
}

TPoroColumnForm::~TPoroColumnForm() = default;

void TPoroColumnForm::LayoutFigure() {
  const int W = Width(), H = Height();
  // A window 800 wide gives 0.5*800 = 400, which is kept; one 600 wide gives 300, which is raised
  // to kImageMinLeft = 333.
  imageLeft = std::max(int(0.5 * W), kImageMinLeft);
  imageTop = MainPanel->Height() + 20;
  // The image spans the whole screen, so a figure of any window size fits in it; it only serves as
  // a drawing surface and stays hidden.
  Image->SetBounds(0, 0, screenWidth, screenHeight);
  Image->Canvas().Brush.Color = clr::White;
  Image->Canvas().Pen.Color = clr::Black;
  Image->Hide();
  figureWidth = int(0.45 * W);
  figureHeight = int(0.7 * H);
  // The figure is square, with the smaller of 45 % of the width and 70 % of the height: an 800 x
  // 600 window gives min(360, 420) = 360.
  figureWidth = figureHeight = std::min(figureWidth, figureHeight);
}

void TPoroColumnForm::WriteVelocities() {
  if (!VelocitiesGrid) return;
  const soil::PoroelasticConstants v = Velocities();
  VelocitiesGrid->SetCell(0, 0, "       Velocity");
  VelocitiesGrid->SetCell(1, 0, "       Value");
  VelocitiesGrid->SetCell(0, 1, "Dry wave (m/s)");
  VelocitiesGrid->SetCell(0, 2, "Undrained wave (m/s)");
  VelocitiesGrid->SetCell(0, 3, "Second wave (m/s)");
  VelocitiesGrid->SetCell(1, 1, VelocityText(v.cDry));
  VelocitiesGrid->SetCell(1, 2, VelocityText(v.cUnd));
  VelocitiesGrid->SetCell(1, 3, VelocityText(v.c2));
}

void TPoroColumnForm::FormPaint() {
  PlaceTitle();
  WriteGridTexts();
  WriteVelocities();
  CalcButtonClick();
}

void TPoroColumnForm::CalcButtonClick() {
  if (!curveComputed) FuncClick();
  // The figure takes the top-left corner of the screen-size image, and a
  // curve that leaves its frame (a dip below zero, a time step beyond the
  // range) draws past that corner: the whole image is cleared first, so that
  // it, and the bitmap saved from it, hold this figure alone.
  Image->Bitmap().fill(clr::White);
  DrawPressureFigure(
      Image->Canvas(), figureWidth, figureHeight, colorFigures, TimeRange(),
      [this](TCanvas& c, const FigureFrame& f) { DrawCurve(c, f); }, Notice());
  CopyToWindow(*this, Image->Bitmap(), figureWidth, figureHeight, imageLeft, imageTop);
}

void TPoroColumnForm::Refresh(bool /*accepted*/) { FormPaint(); }

void TPoroColumnForm::ColourChanged() {
  colorFigures = CheckBoxColor->Checked();
  FormPaint();
}

void TPoroColumnForm::SaveBitmapClick() {
  if (!SaveDialog1.Execute()) return;
  // The image is redrawn before saving, so the bitmap holds the figure of the stored parameters
  // and the current colour setting.
  CalcButtonClick();
  Image->SaveToFile(SaveDialog1.FileName);
}

void TPoroColumnForm::SpeedButtonTeXClick() {
  if (!SaveDialog2.Execute()) return;
  // Picture needs the computed result, so a stale one is computed first; the window itself is not
  // redrawn here.
  if (!curveComputed) FuncClick();
  const std::string path = SaveDialog2.FileName;
  suite::WriteTextFile(path, Picture(path));
}

// Closing this window ends the whole application.
void TPoroColumnForm::FormClose() { QCoreApplication::quit(); }

}  // namespace column_windows
