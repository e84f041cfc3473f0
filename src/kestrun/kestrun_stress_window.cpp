/*
 * Implements one stress window of the line-load program on the generic stress-window base, with
 * every difference between windows taken from the component's row of traits. The constructor
 * builds the parameter fields, binding nu, tmax and xmax to the shared parameter area and the time
 * step to this window's own dtau. StartRun resets the window's run with the parameters a run
 * starts with, and ComputeFrame computes one time and records it as the frame shown. FrameData
 * gathers that frame's run parameters, time state and result arrays, and the screen figure,
 * printed page, PiCTeX picture and table all read only it.
 */
#include "kestrun_stress_window.h"

#include "UnitKestrun.h"
#include "UnitKestrunS.h"
#include "UnitKestrunSxx.h"
#include "UnitKestrunSxz.h"
#include "UnitKestrunSzz.h"
#include "UnitKestrunT.h"
#include "kestrun_figure.h"
#include "kestrun_shared_area.h"
#include "line_windows.h"

using namespace classlib;
using kestrun::Component;

namespace {

// Every field shows its value in a 12-character field with three decimals.
constexpr const char* kFormat = "%12.3f";

// The parameter fields of a line-load stress window, in the order they are
// built and linked in the arrow-key ring.
std::vector<suite::FieldRow> FieldRows(const kestrun::WindowTraits& t, kestrun::Params& p, double& dtau) {
  using suite::Parse;
  // nu, tmax and xmax point into the shared parameter area, so a value committed here is the one
  // every stress window reads; only the time step points to this window's dtau. The ranges are nu
  // 0 to 0.5, step 0.001 to 1, tmax 0.001 to 1000 and xmax 1 to 1000.
  return {
      // caption, {label left, top, edit left, top}, hint, value, parse, range, format, ring
      {t.nuLabel, {50, 35, 75, 32}, "Poisson's ratio", &p.nu, Parse::Real, {0.0, 0.5}, kFormat, 0},
      {"D(cs*t/z) = ",
       {t.dtauLabelLeft, 61, 75, 58},
       "Dimensionless time step",
       &dtau,
       Parse::Real,
       {0.001, 1.0},
       kFormat,
       1},
      {"cs*tmax/z = ", {13, 87, 75, 84}, "Dimensionless time", &p.tmax, Parse::Real, {0.001, 1000.0}, kFormat, 2},
      {"xmax/z =", {26, 113, 75, 110}, "", &p.xmax, Parse::Real, {1.0, 1000.0}, kFormat, 3},
  };
}

}  // namespace

TFormKestrunStress::TFormKestrunStress(Component component)
    : stress_windows::TStressWindow<kestrun::Params>(kestrun::TraitsOf(component).name, "Kestrun"),
      run(component, 1000),
      traits_(&kestrun::TraitsOf(component)) {
  BuildBar(traits_->caption);
  // The rows hold addresses of the shared parameters and of dtau, which therefore must outlive the
  // field table; the indices 0 to 3 below follow the row order of FieldRows.
  BuildFields(FieldRows(*traits_, kestrun::Shared().params, dtau));
  LabelNu = fields->Label(0);
  LabelDTAU = fields->Label(1);
  EditNU = fields->Edit(0);
  EditDTAU = fields->Edit(1);
  EditTMAX = fields->Edit(2);
  EditXMAX = fields->Edit(3);
  FieldNU = fields->Field(0);
  FieldDTAU = fields->Field(1);
  FieldTMAX = fields->Field(2);
  FieldXMAX = fields->Field(3);
  BuildCommon("cs*t/z =", 205, 178, 61);
  // From the traits table, only the horizontal normal, isotropic and deviatoric windows set this
  // hint.
  if (traits_->tauHint) EditTAU->SetHint("Dimensionless time");
  SetTabs({0, 1, 2, 3, -1});
  OnCreate = [this] { FormCreate(); };
}

TFormKestrunStress::~TFormKestrunStress() = default;

Component TFormKestrunStress::component() const { return traits_->component; }

void TFormKestrunStress::FormCreate() {
  // Only nu is reset, and in the shared area, so creating the form changes the nu every stress
  // window reads; xmax and tmax keep their values.
  kestrun::Shared().params.nu = 0.0;
  dtau = kestrun::FrameRun::kDefaultDtau;
  tau = 0.0;
  // The point count is taken from the run, so the fields and the figure agree with the arrays it
  // fills.
  npoints = run.npoints();
  SetupDialogs(traits_->fileName);
  const int SW = Screen::Width(), SH = Screen::Height();
  const int W = FormKestrun->Width(), H = FormKestrun->Height();
  // The window takes the main window's size, offset from its corner by 5% of the screen. On a 1920
  // x 1080 screen with the main window at (100, 50), it opens at (196, 104).
  SetBounds(int(0.05 * SW + FormKestrun->Left()), int(0.05 * SH + FormKestrun->Top()), W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  // This first placement is replaced by DrawFigure's 10% margin and 80% width on the first draw.
  Image->SetBounds(int(0.05 * W), int(0.3 * H), int(0.9 * W), int(0.6 * H));
  ShowFields();
}

bool TFormKestrunStress::SharedShowApprox() const { return kestrun::Shared().showApprox; }

void TFormKestrunStress::SetShowApprox(bool on) { kestrun::Shared().showApprox = on; }

stress_windows::ApproxChoice& TFormKestrunStress::SharedApproxChoice() { return kestrun::Shared().approxChoice; }

kestrun::Params TFormKestrunStress::SharedParams() { return kestrun::Shared().params; }

void TFormKestrunStress::StartRun(const kestrun::Params& p) {
  // Clearing hasFrame_ makes CheckBoxApproxClick fall back to the current tau until this run has
  // computed a frame.
  run.Reset(p);
  hasFrame_ = false;
}

void TFormKestrunStress::ComputeFrame(double t) {
  run.Compute(t);
  // Recording the time lets a later approximation toggle recompute this same frame rather than the
  // next one.
  frameTau_ = t;
  hasFrame_ = true;
}

void TFormKestrunStress::ButtonCalcClick() {
  // Tau is not advanced here, so repeated clicks compute and draw the same time.
  ComputeFrame(tau);
  SpeedButtonDrawClick();
}

void TFormKestrunStress::AfterClose() {
  // Reinitialises the main window through its FormCreate and sets its Options item index to -1.
  FormKestrun->FormCreate();
  FormKestrun->Options->SetItemIndex(-1);
}

// The frame shown is computed again (the same frame, not the one the timer
// will show next) or just drawn again with or without the approximation.
void TFormKestrunStress::CheckBoxApproxClick() {
  ChooseApprox();
  // Of the five rows of traits, only the horizontal normal and shear windows set
  // recomputeOnApprox.
  if (traits_->recomputeOnApprox) ComputeFrame(hasFrame_ ? frameTau_ : tau);
  SpeedButtonDrawClick();
}

kestrun::LineOutputData TFormKestrunStress::FrameData() const {
  kestrun::LineOutputData d;
  d.component = traits_->component;
  // Nu, xmax and tmax come from the parameters the run was started with, not the shared area, so
  // edits made during a run do not reach the figure or the outputs of this frame.
  d.nu = RunParams().nu;
  d.xmax = RunParams().xmax;
  d.tmax = RunParams().tmax;
  d.colorTeX = kestrun::Shared().colorTeX;
  d.showApprox = CheckBoxApprox->Checked();
  d.npoints = run.npoints();
  // Tau is the time of the next frame; the writers print tau - dtau, so tau 1.0 with dtau 0.1 is
  // written as time 0.9.
  d.tau = tau;
  d.dtau = dtau;
  // The spans are taken from the window's run, which must stay alive while a writer reads them.
  d.xValues = run.xValues();
  d.exactValues = run.exactValues();
  d.approxValues = run.approxValues();
  return d;
}

std::string TFormKestrunStress::HelpText() const {
  std::string t;
  t += traits_->helpFirst;
  t += traits_->helpSecond;
  // The traits' second line ends in "for" and a line feed, so this fixed line finishes its
  // sentence.
  t += "increasing values of t.\n\n";
  t += "Option :\n";
  t += traits_->helpOption;
  t += "Variable parameters :\n";
  t += "  nu : Poisson's ratio,\n";
  t += "  D(cs*t/z) : Increment of dimensionless time in each step,\n";
  t += "  cs*tmax/z : Maximum value of dimensionless time,\n";
  t += "  xmax/z : Maximum value of dimensionless lateral distance.\n\n";
  t += "The results can be saved to a Bitmap file (*.bmp), to a PiCTeX file (*.tex),\n";
  t += "or to a Text file (*.txt).  A figure can also be sent to the printer.\n\n";
  return t;
}

// From the first draw on, the image is placed by the figure.
std::optional<double> TFormKestrunStress::DrawFigure() {
  const int W = Width(), H = Height();
  // Width 1000 and height 600 give the image 100, 180, 800 x 360; the figure is drawn at the
  // image's own size.
  Image->SetBounds(int(0.1 * W), int(0.3 * H), int(0.8 * W), int(0.6 * H));
  return kestrun_gui::DrawScreenFigure(Image->Canvas(), Image->Width(), Image->Height(), FrameData());
}

// The outputs write what the window shows; none of them computes.
std::string TFormKestrunStress::PictureText(const std::string& path) const {
  // The base name of the chosen path becomes the picture's figure label.
  return kestrun::LinePictex(FrameData(), path);
}

std::string TFormKestrunStress::TableText() const { return kestrun::LineTable(FrameData()); }

void TFormKestrunStress::DrawPage(TCanvas& c, int pageWidth) const {
  kestrun_gui::DrawPrintedFigure(c, pageWidth, FrameData());
}

void CreateKestrunForms() {
  auto& app = Application();
  // The main window is created first; the stress windows' FormCreate and AfterClose use
  // FormKestrun.
  FormKestrun = app.CreateForm<TFormKestrun>();
  FormKestrunSzz = app.CreateForm<TFormKestrunSzz>();
  FormKestrunSxx = app.CreateForm<TFormKestrunSxx>();
  FormKestrunSxz = app.CreateForm<TFormKestrunSxz>();
  FormKestrunS = app.CreateForm<TFormKestrunS>();
  FormKestrunT = app.CreateForm<TFormKestrunT>();
}
