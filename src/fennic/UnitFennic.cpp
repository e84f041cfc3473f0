/*
 * Builds and drives the vibrating-plate window. The constructor creates the panels, the seven-row
 * field table, the plate group, the movie box, a hidden image and a timer, and wires each to a
 * member handler. FormCreate sets the starting values and size. FormResize and EditEnter stop the
 * timer and clear fieldComputed_, which is the flag that decides whether CalcClick computes anew.
 * START checks the plate type and calls CalcClick, which computes the field and resets the frame
 * counter. Timer1Timer then draws one frame per tick until the counter reaches the step count.
 */
#include "UnitFennic.h"

#include <algorithm>
#include <vector>

#include "fennic_figure.h"
#include "output_file.h"
#include "snapshot_picture.h"

using namespace classlib;

// Set once by CreateFennicForms.
TFormFennic* FormFennic = nullptr;

void CreateFennicForms() { FormFennic = Application().CreateForm<TFormFennic>(); }

TFormFennic::TFormFennic() : TForm("FormFennic") {
  SetCaption("Fennic : Damped Surface Waves");
  SetColor(clr::Aqua);
  SetFont(kFormFont);
  SetBorderIcons(BorderIcon::SystemMenu);
  SetSizeable(true);
  SetCentredAtFirstShow(true);
  // The sizes the resize rule can give: drawing heights 200 .. 600.
  SetMinClientSize(400, kPanelTopHeight + 200 + kPanelInputHeight);
  SetMaxClientSize(1200, kPanelTopHeight + 600 + kPanelInputHeight);

  PanelTop = std::make_unique<TPanel>(this, this, " ", clr::Yellow, kFormFont);
  PanelInput = std::make_unique<TPanel>(this, this, "", clr::Lime, kFormFont);
  QWidget* top = PanelTop->Client();
  QWidget* input = PanelInput->Client();
  Label6 = std::make_unique<TLabel>(this, top, 0, 9,
                                    "Fennic : Damped Surface Waves on an Elastic Half Space with Hysteretic Damping",
                                    kFormFont);
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, top, 0, 16, "Help", "?");
  Button2 = std::make_unique<TButton>(this, top, 32, 6, 60, 20, "START");
  Calc = std::make_unique<TButton>(this, top, 120, 6, 60, 20, "Calc");
  // Calc stays hidden; CalcClick is reached through START.
  Calc->Hide();
  ProgressBar2 = std::make_unique<TProgressBar>(this, top, 10, 32, 103, 16);
  ProgressBar2->Hide();

  using suite::Parse;
  constexpr const char* kReal = "%12.6f";
  constexpr const char* kWhole = "%6d";
  // The last number in each row is its place in the ring. The handlers below fetch the grid and
  // PiCTeX rows by it, as Field(3) and Field(6).
  fields_ = std::make_unique<suite::FieldTable>(
      this, input,
      std::vector<suite::FieldRow>{
          // caption, {label left, top, edit left, top}, hint, value, parse, range, format, ring
          {"nu : ", {8, 18, 48, 16}, "", &nu_, Parse::Real, {fennic::kNuMin, fennic::kNuMax}, kReal, 0},
          {"kappa :", {8, 50, 48, 48}, "", &kappa_, Parse::Real, {fennic::kKappaMin, fennic::kKappaMax}, kReal, 1},
          {"zeta :", {8, 82, 48, 80}, "", &zeta_, Parse::Real, {fennic::kZetaMin, fennic::kZetaMax}, kReal, 2},
          {"grid :",
           {180, 18, 220, 16},
           "",
           &gridLines_,
           Parse::Whole,
           {double(fennic::kGridMin), double(fennic::kGridMax)},
           kWhole,
           3},
          {"n :",
           {180, 50, 220, 48},
           "",
           &intervalCount_,
           Parse::Whole,
           {double(fennic::kIntervalMin), double(fennic::kIntervalMax)},
           kWhole,
           4},
          {"steps :",
           {180, 82, 220, 80},
           "",
           &stepCount_,
           Parse::Whole,
           {double(fennic::kStepMin), double(fennic::kStepMax)},
           kWhole,
           5},
          // Below 0 is -1: no frame of a run; the upper bound follows below.
          {"PiCTeX :", {360, 18, 408, 16}, "", &texStep_, Parse::Whole, {-1.0, {}}, kWhole, 6},
      },
      kFormFont, suite::EditSize{121, 21});
  // Fills the raw label and edit pointers in the order of the rows above.
  fields_->Name({&LabelNu, &LabelU, &LabelZeta, &LabelGrid, &LabelN, &LabelStep, &LabelTeX},
                {&EditNu, &EditU, &EditZeta, &EditGrid, &EditN, &EditStep, &EditTeX});
  suite::ParamField *grid = fields_->Field(3), *tex = fields_->Field(6);
  // Every field acts on each commit and repaints. Entering its edit goes to EditEnter.
  for (suite::ParamField* f : fields_->Ring()) {
    f->actOnEveryCommit = true;
    f->OnChange = [this] { Repaint(); };
    f->Edit()->OnEnter = [this] { EditEnter(); };
  }
  // The mesh has an even number of intervals per side: its centre is a node.
  grid->OnChange = [this, grid] {
    gridLines_ = double(int(gridLines_) / 2 * 2);
    grid->Show();
    Repaint();
  };
  // stepCount + 1 is a frame a run does not reach: no snapshot. The bound is
  // the number of frames at the moment of this commit.
  tex->OnChange = [this, tex] {
    if (texStep_ > stepCount_) {
      texStep_ = stepCount_ + 1;
      tex->Show();
    }
    Repaint();
  };

  RadioGroupPlate = std::make_unique<TRadioGroup>(this, input, 408, 46, 121, 57, "Plate Type",
                                                  std::vector<std::string>{"Flexible Plate", "Stiff Plate"}, clr::White,
                                                  kFormFont);
  // Index 0 is the flexible plate; Parameters reads index 1 as stiff.
  RadioGroupPlate->SetItemIndex(0);
  CheckBoxFilm = std::make_unique<TCheckBox>(this, input, 560, 16, 97, 17, "Prepare Movie", kFormFont);
  CheckBoxFilm->SetChecked(false);
  Image = std::make_unique<TImage>(this, this);
  Image->SetBounds(10, 186, kImageWidth, kImageHeight);
  Image->Hide();

  Timer1 = std::make_unique<TTimer>(this, 10);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  Button2->OnClick = [this] { Button2Click(); };
  Calc->OnClick = [this] { CalcClick(); };
  OnCreate = [this] { FormCreate(); };
  OnResize = [this] { FormResize(); };
}

TFormFennic::~TFormFennic() = default;

// The whole-number fields are truncated to int. The step count and PiCTeX step stay out, since
// only the timer uses them.
fennic::PlateParameters TFormFennic::Parameters() const {
  fennic::PlateParameters p;
  p.nu = nu_;
  p.kappa = kappa_;
  p.zeta = zeta_;
  p.gridLines = int(gridLines_);
  p.intervalCount = int(intervalCount_);
  p.stiff = RadioGroupPlate->ItemIndex() == 1;
  return p;
}

void TFormFennic::PlacePanels(int helpLeft) {
  const int w = ClientWidth();
  PanelTop->SetBounds(0, 0, w, kPanelTopHeight);
  PanelInput->SetBounds(0, kPanelTopHeight, w, kPanelInputHeight);
  SpeedButtonHelp->SetPos(helpLeft, 16);
  Label6->SetPos((w - Label6->Width()) / 2, 9);
}

// The client size is set before PlacePanels, which reads ClientWidth: 1000 wide gives the help
// button x = 956. ShowAll comes last so that the edits show these values.
void TFormFennic::FormCreate() {
  drawWidth_ = 1000;
  drawHeight_ = 400;
  gridLines_ = 120;
  stepCount_ = 100;
  texStep_ = 96;
  frame_ = fennic::PixelBuffer(kImageWidth, kImageHeight);
  nu_ = 0.0;
  kappa_ = 1.0;
  zeta_ = 0.01;
  intervalCount_ = 1000;
  fieldComputed_ = false;
  frameCounter_ = 0;
  SetClientSize(drawWidth_, kPanelTopHeight + drawHeight_ + kPanelInputHeight);
  PlacePanels(ClientWidth() - 44);
  fields_->ShowAll();
}

// The drawing height is the largest that fits both ways, at most half the width. Height 575 gives
// a = 400: at width 1000 the drawing is 800 x 400, and at width 600 it is 600 x 300. A very tall
// window stops at 600 high and 1200 wide.
void TFormFennic::FormResize() {
  Timer1->SetEnabled(false);
  fieldComputed_ = false;
  // a is the height left below the two panels.
  const int a = ClientHeight() - kPanelTopHeight - kPanelInputHeight;
  int w = 2 * a;
  if (ClientWidth() < 2 * a) w = ClientWidth();
  drawHeight_ = std::clamp(w / 2, 200, 600);
  drawWidth_ = 2 * drawHeight_;
  SetClientSize(drawWidth_, kPanelTopHeight + drawHeight_ + kPanelInputHeight);
  PlacePanels(ClientWidth() - 44);
  Repaint();
}

void TFormFennic::EditEnter() {
  Timer1->SetEnabled(false);
  // The next START recomputes the field.
  fieldComputed_ = false;
  Repaint();
}

void TFormFennic::Button2Click() {
  // The plate group has no handler of its own: a field of the other plate is
  // computed anew, so that the animation, its movie frames and its picture
  // are those of the plate the window shows.
  if (fieldComputed_ && field_.Stiff() != Parameters().stiff) fieldComputed_ = false;
  Timer1->SetInterval(10);
  Timer1->SetEnabled(true);
  // Each START gives the movie frames another try after a failed write.
  movieStopped_ = false;
  CalcClick();
}

void TFormFennic::CalcClick() {
  // A computed field is kept; only EditEnter, FormResize or a plate change clear the flag.
  if (fieldComputed_) return;
  const fennic::PlateParameters p = Parameters();
  // The progress bar runs to half the grid lines, and the computation reports each column through
  // the callback.
  ProgressBar2->SetMax(p.gridLines / 2);
  ProgressBar2->SetPosition(0);
  ProgressBar2->Show();
  // The computation runs to its end inside this call; the timer and flag are set only afterwards.
  field_ = fennic::DisplacementField(p, [this](int column) { ProgressBar2->SetPosition(column); });
  Timer1->SetInterval(10);
  Timer1->SetEnabled(true);
  ProgressBar2->Hide();
  fieldComputed_ = true;
  // The animation starts again from frame 0 with the new field.
  frameCounter_ = 0;
}

void TFormFennic::Timer1Timer() {
  // The frame number is taken before the counter moves, so snapshot, movie and drawing all use the
  // same frame.
  const int c = frameCounter_;
  const fennic::FrameGeometry g = fennic::FrameGeometryFor(drawWidth_, drawHeight_);
  // The whole image is cleared, so that a frame of a smaller drawing area
  // keeps nothing of a larger one in the bitmap files.
  fennic_gui::DrawScreenFrame(field_, g, c, frame_, Image->Bitmap());
  // The part of the frame that lies on the image; beyond it the window
  // shows its own background.
  const int w = std::min(g.width, kImageWidth), h = std::min(g.height, kImageHeight);
  if (w > 0 && h > 0)
    Canvas().CopyRect(kFrameLeft, kFrameTop, kFrameLeft + w, kFrameTop + h, Image->Bitmap(), 0, 0, w, h);
  // At most one snapshot per run, since the counter passes each value once.
  if (c == TexStep()) suite::WriteTextFile(fennic::SnapshotFileName(field_, c), fennic::SnapshotPicture(field_, g, c));
  // Only frames below kFramesPerCycle are saved, and only while no write has failed in this run.
  if (CheckBoxFilm->Checked() && c < fennic::kFramesPerCycle && !movieStopped_) {
    const std::string name = fennic::MovieFrameFileName(field_, c);
    try {
      Image->SaveToFile(name);
    } catch (const FileError& e) {
      // One message; the animation goes on without further frame files.
      movieStopped_ = true;
      ShowError(std::string(e.what()) + "\nNo further movie frames are saved in this run.");
    }
  }
  ++frameCounter_;
  // After StepCount ticks the counter equals it and the timer stops, so frames 0 .. StepCount - 1
  // are shown.
  if (frameCounter_ == StepCount()) Timer1->SetEnabled(false);
}

std::string TFormFennic::HelpText() {
  return std::string("Fennic : Damped Surface Waves on an Elastic Half Space with ") +
         "Hysteretic Damping, Stiff plate.\n\n" + "This program shows the vertical displacements of the surface of a " +
         "half space, loaded by a periodic circular load on a circular " +
         "plate of radius a. The material is linear elastic with hysteretic " +
         "damping. The plate may be flexible or stiff.\n\n" +
         "The program shows the vertical displacement of the surface for " +
         "consecutive values of time. The total size of the area is 10 times " +
         "the radius of the loaded area, in both directions.\n\n" +
         "The user may enter values for the following parameters :\n\n" + "   nu          : Poisson's ratio,\n" +
         "   kappa    : Omega*a/cs, the dimensionless frequency of the load,\n" + "   zeta       : Damping ratio,\n" +
         "   grid        : Number of grid lines in mesh,\n" +
         "   n            : Total number of intervals in numerical integration,\n" +
         "   steps     : Number of time steps shown on the screen.\n" +
         "   PiCTeX  : Time step for creating a PiCTeX file.\n\n" + "Options are :\n\n" +
         "   -   Choosing a flexible loading plate or a stiff loading plate,\n" +
         "   -   Writing 96 bitmap files (one full cycle) as preparation for a movie.\n\n";
}

// Shows the same text that HelpText returns.
void TFormFennic::SpeedButtonHelpClick() { ShowMessage(HelpText()); }
