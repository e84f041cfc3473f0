/*
 * One window class serves all five stress components; the constructor builds the title bar,
 * fields, common controls and tab order from the component's WindowTraits. The fields edit the
 * shared parameters directly. StartRun resets the run with the copy of the parameters it is given,
 * and ButtonCalcClick advances the run to StepEnd, records that time as curveTime_ and redraws.
 * The figure, PiCTeX text, table and printed page all read OutputData, which takes the run's own
 * parameters and arrays. CreateTavrelForms creates the main window before the five stress windows.
 */
#include "tavrel_stress_window.h"

#include "UnitTavrel.h"
#include "UnitTavrelS.h"
#include "UnitTavrelSxx.h"
#include "UnitTavrelSxz.h"
#include "UnitTavrelSzz.h"
#include "UnitTavrelT.h"
#include "strip_windows.h"
#include "tavrel_figure.h"
#include "tavrel_shared_area.h"

using namespace classlib;
using tavrel::Component;

namespace {
// The deepest line shown: beyond it no wave arrives within the longest run.
constexpr double kMaxDepth = 1000.0;
// The same format, twelve wide with three decimals, is used by every field.
constexpr const char* kFormat = "%12.3f";

// The parameter fields of a strip-load stress window, in the order they are
// built and linked in the arrow-key ring.
std::vector<suite::FieldRow> FieldRows(const tavrel::WindowTraits& t, tavrel::Params& p, double& dtau) {
  using suite::Parse;
  // p is the shared parameter set, so committing a field changes it for every window; dtau is this
  // window's own step. nu stays below 0.5, z/a starts at 0.001, xmax/a takes whole values from 1
  // to 1000, and the lower bound of tmax comes from the traits.
  return {
      // caption, {label left, top, edit left, top}, hint, value, parse, range, format, ring
      {t.nuLabel, {50, 35, 75, 32}, "Poisson's ratio", &p.nu, Parse::Real, {0.0, 0.4999}, kFormat, 0},
      {"z/a = ", {45, 61, 75, 58}, "Depth", &p.za, Parse::Real, {0.001, kMaxDepth}, kFormat, 1},
      {"xmax/a =", {t.xmaxLabelLeft, 87, 75, 84}, "Horizontal range", &p.xmax, Parse::Whole, {1.0, 1000.0}, kFormat, 2},
      {"D(cs*t/a) = ", {18, 113, 75, 110}, "Time step", &dtau, Parse::Real, {0.001, 0.1}, kFormat, 3},
      {"cs*tmax/a =", {13, 139, 75, 136}, "Maximum time", &p.tmax, Parse::Real, {t.tmaxLower, 100.0}, kFormat, 4},
  };
}
}  // namespace

// traits_ points into the static window table, so it stays valid for the window's lifetime. The
// run is built for the component with the same 1000 that FormCreate puts in npoints.
TFormTavrelStress::TFormTavrelStress(Component component)
    : stress_windows::TStressWindow<tavrel::Params>(tavrel::TraitsOf(component).name, "Tavrel"),
      run(component, 1000),
      traits_(&tavrel::TraitsOf(component)) {
  BuildBar(traits_->caption);
  BuildFields(FieldRows(*traits_, tavrel::Shared().params, dtau));
  // Fields are indexed in the order FieldRows builds them: 0 nu, 1 z/a, 2 xmax, 3 dtau, 4 tmax.
  LabelNu = fields->Label(0);
  EditNU = fields->Edit(0);
  EditZ = fields->Edit(1);
  EditXMAX = fields->Edit(2);
  EditDTAU = fields->Edit(3);
  EditTMAX = fields->Edit(4);
  FieldNU = fields->Field(0);
  FieldZ = fields->Field(1);
  FieldXMAX = fields->Field(2);
  FieldDTAU = fields->Field(3);
  FieldTMAX = fields->Field(4);
  BuildCommon("cs*t/a =", 205, 179, 59);
  std::vector<int> tabs;
  // The traits mark the check box with 5, and SetTabs is given -1 for it. For the isotropic order
  // {0, 1, 2, 5, 3, 4}, SetTabs receives {0, 1, 2, -1, 3, 4}, so the check box follows XMAX.
  for (int i : traits_->tabOrder) tabs.push_back(i == 5 ? -1 : i);
  SetTabs(tabs);
  // Sizing is deferred to OnCreate because FormCreate reads FormTavrel's bounds, and
  // CreateTavrelForms creates that window first.
  OnCreate = [this] { FormCreate(); };
}

TFormTavrelStress::~TFormTavrelStress() = default;

Component TFormTavrelStress::component() const { return traits_->component; }

void TFormTavrelStress::FormCreate() {
  npoints = 1000;
  dtau = 0.01;
  SetupDialogs(traits_->fileName);
  const int SW = Screen::Width(), SH = Screen::Height();
  const int W = FormTavrel->Width(), H = FormTavrel->Height();
  // The window opens 3% of the screen's width and height down and right of the main window, at the
  // main window's size.
  SetBounds(int(0.03 * SW) + FormTavrel->Left(), int(0.03 * SH) + FormTavrel->Top(), W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  // The image fills 90% of the width and 60% of the height, starting 32.5% down, below the fields.
  Image->SetBounds(int(0.05 * W), int(0.325 * H), int(0.9 * W), int(0.6 * H));
  ShowFields();
}

bool TFormTavrelStress::SharedShowApprox() const { return tavrel::Shared().showApprox; }

void TFormTavrelStress::SetShowApprox(bool on) { tavrel::Shared().showApprox = on; }

stress_windows::ApproxChoice& TFormTavrelStress::SharedApproxChoice() { return tavrel::Shared().approxChoice; }

namespace {
// A rest of the run shorter than this part of a step is taken into the step
// before it (the rounding of tau by repeated addition).
constexpr double kLastStepSlack = 1e-6;
}  // namespace

// With tmax = 1, dtau = 0.3 and tau = 0.9, c = 1.2 passes tmax, so the step ends at 1.0 and is
// only 0.1 long. A tau that rounds to just under tmax - dtau likewise yields exactly tmax, never a
// point just short of it.
double TFormTavrelStress::StepEnd() const {
  const double tmax = TMax(), c = tau + dtau;
  return c >= tmax - kLastStepSlack * dtau ? tmax : c;
}

// With dtau = 0.01, the run counts as done once tau exceeds tmax - 1e-8, so residue from repeated
// addition does not trigger one more tiny step.
bool TFormTavrelStress::StepPending() const { return tau < TMax() - kLastStepSlack * dtau; }

// The curve that follows a step is at that step's end, so both times equal StepEnd.
double TFormTavrelStress::NextCurveTime() const { return StepEnd(); }

double TFormTavrelStress::TimeAfterStep() const { return StepEnd(); }

tavrel::Params TFormTavrelStress::SharedParams() { return tavrel::Shared().params; }

void TFormTavrelStress::StartRun(const tavrel::Params& p) {
  run.Reset(p);
  // Until the first step, OutputData reports time 0 for the fresh run.
  curveTime_ = 0.0;
}

void TFormTavrelStress::ButtonCalcClick() {
  const double end = StepEnd();
  run.StepTo(tau, end);
  // curveTime_ is set before the redraw, so the figure and its error check see the new curve's
  // time.
  curveTime_ = end;
  SpeedButtonDrawClick();
}

void TFormTavrelStress::AfterClose() {
  // Closing a stress window reactivates the main window and clears its selection of options.
  FormTavrel->FormActivate();
  FormTavrel->Options->SetItemIndex(-1);
}

void TFormTavrelStress::CheckBoxApproxClick() {
  ChooseApprox();
  SpeedButtonDrawClick();
}

std::string TFormTavrelStress::HelpText() const {
  // deviatoricSpelling selects, line by line, the variant of the parameter lines that the
  // deviatoric window carries.
  const bool d = traits_->deviatoricSpelling;
  std::string t;
  t += traits_->helpFirst;
  t += traits_->helpSecond;
  t += traits_->helpThird;
  t += "Option :\n";
  t += "  Show approximate solution in the right half of the figure.\n\n";
  t += "The variable parameters of the problem are :\n";
  t += "  nu : Poisson's ratio,\n";
  t += d ? "  z/a : DimeNTionless z-coordinate,\n" : "  z/a : Dimensionless z-coordinate,\n";
  t += d ? "  xmax/a : Maximum value of dimeNTionless x-coordinate,\n"
         : "  xmax/a : Maximum value of dimensionless x-coordinate,\n";
  t += d ? "  D(cs*t/a) : Increment of dimeNTionless time in each step,\n"
         : "  D(cs*t/a) : Increment of dimensionless time in each step,\n";
  t += d ? "  cs*tmax/a) : Maximum value of dimeNTionless time.\n\n"
         : "  cs*tmax/a) : Maximum value of dimensionless time.\n\n";
  t += "The results after the last time step can be saved to a Bitmap file (*.bmp),\n";
  t += "to a PiCTeX file (*.tex), or to a Text file (*.txt).  A figure can also be\n";
  t += "sent directly to the printer.\n\n";
  return t;
}

// The parameters come from RunParams, the run's copy, so values committed elsewhere during a run
// do not appear. showApprox follows this window's check box, and colorTeX follows the shared area.
tavrel::StripOutputData TFormTavrelStress::OutputData() const {
  const auto& s = tavrel::Shared();
  tavrel::StripOutputData d;
  d.component = component();
  d.nu = RunParams().nu;
  d.za = RunParams().za;
  d.xmax = RunParams().xmax;
  d.tmax = RunParams().tmax;
  d.time = curveTime_;
  d.colorTeX = s.colorTeX;
  d.showApprox = CheckBoxApprox->Checked();
  d.npoints = run.npoints();
  d.xValues = run.xValues();
  d.exactValues = run.exactValues();
  d.approxValues = run.approxValues();
  d.finalApprox = run.finalApprox();
  return d;
}

std::optional<double> TFormTavrelStress::DrawFigure() {
  // Passing curveTime_ means an error is returned only for the curve at tmax.
  return tavrel_gui::DrawScreenFigure(Image->Canvas(), Image->Width(), Image->Height(), OutputData(), curveTime_);
}

// The outputs write what the window shows; none of them computes.
std::string TFormTavrelStress::PictureText(const std::string& path) const {
  return tavrel::StripPictex(OutputData(), path);
}

std::string TFormTavrelStress::TableText() const { return tavrel::StripTable(OutputData(), CheckBoxApprox->Checked()); }

void TFormTavrelStress::DrawPage(TCanvas& c, int pageWidth) const {
  tavrel_gui::DrawPrintedFigure(c, pageWidth, OutputData());
}

// The main window must come first, since each stress window's FormCreate positions itself from
// FormTavrel.
void CreateTavrelForms() {
  auto& app = Application();
  FormTavrel = app.CreateForm<TFormTavrel>();
  FormTavrelS = app.CreateForm<TFormTavrelS>();
  FormTavrelSxx = app.CreateForm<TFormTavrelSxx>();
  FormTavrelSxz = app.CreateForm<TFormTavrelSxz>();
  FormTavrelSzz = app.CreateForm<TFormTavrelSzz>();
  FormTavrelT = app.CreateForm<TFormTavrelT>();
}
