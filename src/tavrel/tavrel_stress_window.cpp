#include "tavrel_stress_window.h"

#include "UnitTavrel.h"
#include "UnitTavrelS.h"
#include "UnitTavrelSxx.h"
#include "UnitTavrelSxz.h"
#include "UnitTavrelSzz.h"
#include "UnitTavrelT.h"
#include "rayleigh.h"
#include "strip_windows.h"
#include "tavrel_figure.h"
#include "tavrel_shared_area.h"

using namespace classlib;
using tavrel::Component;

namespace {
// The deepest line shown: beyond it no wave arrives within the longest run.
constexpr double kMaxDepth = 1000.0;
}  // namespace

TFormTavrelStress::TFormTavrelStress(Component component)
    : stress_windows::TStressForm(tavrel::TraitsOf(component).name, "Tavrel"),
      run(component, 1000),
      traits_(&tavrel::TraitsOf(component)) {
  auto& s = tavrel::Shared();
  BuildBar(traits_->caption);
  using suite::FieldRange;
  using suite::Parse;
  FieldNU = AddField(traits_->nuLabel, 50, 35, 32, "Poisson's ratio", &s.nu, Parse::Real, FieldRange{0.0, 0.4999});
  FieldZ = AddField("z/a = ", 45, 61, 58, "Depth", &s.za, Parse::Real, FieldRange{0.001, kMaxDepth});
  FieldXMAX = AddField("xmax/a =", traits_->xmaxLabelLeft, 87, 84, "Horizontal range", &s.xmax, Parse::Whole,
                       FieldRange{1.0, 1000.0});
  FieldDTAU = AddField("D(cs*t/a) = ", 18, 113, 110, "Time step", &dtau, Parse::Real, FieldRange{0.001, 0.1});
  FieldTMAX = AddField("cs*tmax/a =", 13, 139, 136, "Maximum time", &s.tmax, Parse::Real,
                       FieldRange{traits_->tmaxLower, 100.0});
  LabelNu = fields[0].label.get();
  EditNU = fields[0].edit.get();
  EditZ = fields[1].edit.get();
  EditXMAX = fields[2].edit.get();
  EditDTAU = fields[3].edit.get();
  EditTMAX = fields[4].edit.get();
  BuildCommon("cs*t/a =", 205, 179, 59);
  MakeFieldRing({0, 1, 2, 3, 4});
  std::vector<int> tabs;
  for (int i : traits_->tabOrder) tabs.push_back(i == 5 ? -1 : i);
  SetTabs(tabs);
  OnCreate = [this] { FormCreate(); };
}

TFormTavrelStress::~TFormTavrelStress() = default;

Component TFormTavrelStress::component() const { return traits_->component; }

double TFormTavrelStress::TMax() const { return RunParams().tmax; }

void TFormTavrelStress::FormCreate() {
  npoints = 1000;
  dtau = 0.01;
  SetupDialogs(traits_->fileName);
  const int SW = Screen::Width(), SH = Screen::Height();
  const int W = FormTavrel->Width(), H = FormTavrel->Height();
  SetBounds(int(0.03 * SW) + FormTavrel->Left(), int(0.03 * SH) + FormTavrel->Top(), W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  Image->SetBounds(int(0.05 * W), int(0.325 * H), int(0.9 * W), int(0.6 * H));
  ShowFields();
}

bool TFormTavrelStress::SharedShowApprox() const { return tavrel::Shared().showApprox; }

void TFormTavrelStress::SetShowApprox(bool on) { tavrel::Shared().showApprox = on; }

// Activation: the Rayleigh constants of the shared nu, then the run takes a
// copy of the shared parameters and clears its time integrals.
void TFormTavrelStress::ResetRun() {
  auto& s = tavrel::Shared();
  s.cRcs = soil::RayleighVelocityRatio(s.nu);
  s.poleFactor = soil::RayleighPoleFactor(s.nu);
  tavrel::Params p;
  p.nu = s.nu;
  p.za = s.za;
  p.xmax = s.xmax;
  p.tmax = s.tmax;
  p.cRcs = s.cRcs;
  p.poleFactor = s.poleFactor;
  run.Reset(p);
}

void TFormTavrelStress::ButtonCalcClick() {
  run.Step(tau, dtau);
  SpeedButtonDrawClick();
}

void TFormTavrelStress::AfterClose() {
  FormTavrel->FormActivate();
  FormTavrel->Options->SetItemIndex(-1);
}

void TFormTavrelStress::CheckBoxApproxClick() {
  tavrel::Shared().showApprox = CheckBoxApprox->Checked();
  SpeedButtonDrawClick();
}

std::string TFormTavrelStress::HelpText() const {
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

tavrel::StripOutputData TFormTavrelStress::OutputData() const {
  const auto& s = tavrel::Shared();
  tavrel::StripOutputData d;
  d.component = component();
  d.nu = RunParams().nu;
  d.za = RunParams().za;
  d.xmax = RunParams().xmax;
  d.tmax = RunParams().tmax;
  d.colorTeX = s.colorTeX;
  d.showApprox = s.showApprox;
  d.npoints = run.npoints();
  d.xValues = run.xValues();
  d.exactValues = run.exactValues();
  d.approxValues = run.approxValues();
  d.finalApprox = run.finalApprox();
  return d;
}

std::optional<double> TFormTavrelStress::DrawFigure() {
  return tavrel_gui::DrawScreenFigure(Image->Canvas(), Image->Width(), Image->Height(), OutputData(), tau, dtau);
}

// The outputs write what the window shows; none of them computes.
std::string TFormTavrelStress::PictureText(const std::string& path) const {
  return tavrel::StripPictex(OutputData(), path);
}

std::string TFormTavrelStress::TableText() const {
  return tavrel::StripTable(OutputData(), CheckBoxApprox->Checked());
}

void TFormTavrelStress::DrawPage(TCanvas& c, int pageWidth) const {
  tavrel_gui::DrawPrintedFigure(c, pageWidth, OutputData());
}

void CreateTavrelForms() {
  auto& app = Application();
  FormTavrel = app.CreateForm<TFormTavrel>();
  FormTavrelS = app.CreateForm<TFormTavrelS>();
  FormTavrelSxx = app.CreateForm<TFormTavrelSxx>();
  FormTavrelSxz = app.CreateForm<TFormTavrelSxz>();
  FormTavrelSzz = app.CreateForm<TFormTavrelSzz>();
  FormTavrelT = app.CreateForm<TFormTavrelT>();
}
