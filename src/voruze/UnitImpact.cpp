/*
 * Joins the grid window of the pile impact to its kernel run. TGridForm's hooks keep params_ and
 * the PileRun run_ in step with the six rows, while the speed buttons and the timer drive the
 * animation. Start resets the run and draws it; each timer tick then makes one step and redraws
 * until the run has ended, after which the two save buttons show. Each redraw paints the bars into
 * Image and copies that bitmap onto the window at imageLeft, imageTop.
 */
#include "UnitImpact.h"

#include "column_figures.h"
#include "output_file.h"
#include "pile_picture.h"
#include "voruze_figure.h"

using namespace classlib;

TFormImpact* FormImpact = nullptr;

void CreateVoruzeForms() { FormImpact = Application().CreateForm<TFormImpact>(); }

const column_windows::GridFormStyle& TFormImpact::StyleOf() {
  // The style is built on the first call by the lambda, and the same object is returned on every
  // later call.
  static const column_windows::GridFormStyle s = [] {
    column_windows::GridFormStyle st;
    st.name = "FormImpact";
    st.caption = "Voruze";
    st.title = "Voruze";
    st.panelHeight = 25;
    st.rowCount = 7;
    st.velocities = false;
    st.bitmapName = "Voruze.bmp";
    st.texName = "Voruze.tex";
    st.colourCaption = "Use color in PiCTeX files";
    st.colourBoxLeft = false;
    return st;
  }();
  return s;
}

TFormImpact::TFormImpact() : TGridForm(StyleOf()) {
  QWidget* bar = MainPanel->Client();
  SpeedButtonStart = std::make_unique<TSpeedButton>(this, bar, 25, 0, "Start", "S");
  SpeedButtonBMP = std::make_unique<TSpeedButton>(this, bar, 50, 0, "Save Figure as Bitmap File", "B");
  SpeedButtonTeX = std::make_unique<TSpeedButton>(this, bar, 75, 0, "Save PiCTeX file", "T");
  TimerS = std::make_unique<TTimer>(this, 1);
  TimerS->OnTimer = [this] { TimerSTimer(); };
  SpeedButtonStart->OnClick = [this] { SpeedButtonStartClick(); };
  SpeedButtonBMP->OnClick = [this] { SpeedButtonBMPClick(); };
  SpeedButtonTeX->OnClick = [this] { SpeedButtonTeXClick(); };
  // The rows write through pointers into params_; rows 5 and 6 write into the double members
  // instead, within the kernel's count ranges, and Recompute turns them into the int counts.
  SetRows({
      column_windows::RealRow("Length of pile (m)", &params_.L, "%12.3f").Positive(),
      column_windows::RealRow("Density (kg/m³)", &params_.rho, "%12.3f").Positive(),
      column_windows::RealRow("Elasticity (GN/m²)", &params_.E, "%12.3f").Positive(),
      column_windows::RealRow("Duration of impact (ms)", &params_.Td, "%12.6f"),
      column_windows::WholeRow("Number of elements", &elementsRow_, "%9d", voruze::kMinElements, voruze::kMaxElements),
      column_windows::WholeRow("Number of time steps", &stepsRow_, "%9d", voruze::kMinSteps, voruze::kMaxSteps),
  });
}

TFormImpact::~TFormImpact() = default;

void TFormImpact::SetDefaults() {
  params_ = voruze::Params{};
  // The default counts are copied into the double rows so the grid shows them.
  elementsRow_ = params_.elements;
  stepsRow_ = params_.steps;
  Recompute();
}

void TFormImpact::Recompute() {
  // For example, an entry of 12.7 elements gives 12, one of 5 gives 10 and one of 5000 gives 1000.
  params_.elements = voruze::ElementsFromEntry(elementsRow_);
  params_.steps = voruze::StepsFromEntry(stepsRow_);
  run_ = voruze::PileRun(params_);
}

void TFormImpact::LayoutFigure() {
  const int W = Width(), H = Height();
  // Example: with W = 800 and H = 600 the image starts at x = 600 and is 80 wide and 480 high, 20
  // pixels below the panel.
  imageLeft = int(0.75 * W);
  imageTop = MainPanel->Height() + 20;
  figureWidth = int(0.1 * W);
  figureHeight = int(0.8 * H);
  Image->SetBounds(imageLeft, imageTop, figureWidth, figureHeight);
  Image->Canvas().Brush.Color = clr::White;
  Image->Canvas().Pen.Color = clr::Black;
  Image->Hide();
  PlaceUnderCanvas(Image->Widget());
  // After a layout the window is idle: no timer, no save buttons, and colour off.
  TimerS->SetEnabled(false);
  SpeedButtonBMP->Hide();
  SpeedButtonTeX->Hide();
  colorTeX = false;
}

void TFormImpact::BeforeCommit() {
  Image->Hide();
  Repaint();  // the bars copied onto the window go with the image
  // The timer stops so that no tick steps the old run while the rows change.
  TimerS->SetEnabled(false);
  SpeedButtonBMP->Hide();
  SpeedButtonTeX->Hide();
}

void TFormImpact::Refresh(bool /*accepted*/) {
  WriteGridTexts();
  // The run is rebuilt from params_, all fields zero, so a new Start is needed before anything
  // animates.
  run_ = voruze::PileRun(params_);
}

void TFormImpact::SpeedButtonStartClick() {
  Image->Show();
  TimerS->SetEnabled(true);
  // Saving belongs to a run that has ended.
  SpeedButtonBMP->Hide();
  SpeedButtonTeX->Hide();
  // Start already makes one uncounted step at t = 0, so the first drawing shows the top loaded.
  run_.Start();
  DrawFigure();
}

void TFormImpact::TimerSTimer() {
  // The test comes before a step. The tick after the last counted step only shows the buttons, and
  // later ticks repeat that while the timer stays on.
  if (run_.Ended()) {
    SpeedButtonBMP->Show();
    SpeedButtonTeX->Show();
    return;
  }
  CalcButtonClick();
}

void TFormImpact::CalcButtonClick() {
  run_.Tick();
  DrawFigure();
}

void TFormImpact::DrawFigure() {
  // The bars take the figure's size, not the window's.
  voruze_gui::DrawPileBars(Image->Canvas(), figureWidth, figureHeight, run_.Stress(), run_.Elements());
  Image->Repaint();
  column_windows::CopyToWindow(*this, Image->Bitmap(), figureWidth, figureHeight, imageLeft, imageTop);
}

void TFormImpact::SpeedButtonBMPClick() {
  // A cancelled dialog writes nothing.
  if (!SaveDialogBMP.Execute()) return;
  Image->SaveToFile(SaveDialogBMP.FileName);
}

void TFormImpact::SpeedButtonTeXClick() {
  if (!SaveDialogTeX.Execute()) return;
  const std::string path = SaveDialogTeX.FileName;
  // The colour flag comes from the check box through ColourChanged, and the path gives the label.
  suite::WriteTextFile(path, voruze::PilePicture(run_.Stress(), run_.Elements(), colorTeX, path));
}

std::string TFormImpact::HelpText() const {
  return "Voruze\n\n"
         "This program shows the stresses in a pile, after being loaded\n"
         "for a certain time at the top by a constant axial force.\n\n"
         "After completion of the time steps the figure can be saved to a\n"
         "bitmap file (*.bmp) or to a PiCTeX file (*.tex).\n\n"
         "The two ends are free.\n\n";
}
