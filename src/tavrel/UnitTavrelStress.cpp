/*
 * Implements the five stress windows of the strip-load program as one class, driven by a table of
 * traits for each stress component. The constructor builds the bar, the five parameter fields, the
 * arrow-key ring and the tab order; FormCreate places the window beside the main one. Calculating
 * advances the run and redraws. Drawing plots the exact values on the left half and the exact or
 * approximate ones on the right, and after the last step it shows their largest difference.
 * CreateTavrelForms creates the main window first and then one window per component.
 */
#include "c_format.h"
#include "UnitTavrelStress.h"

#include <algorithm>
#include <cmath>

#include "UnitTavrel.h"
#include "draw.h"
#include "plot_area.h"
#include "rayleigh.h"
#include "tavrel_data.h"
#include "tavrel_outputs_gui.h"

using namespace classlib;
using tavrel::Component;

TFormTavrelStress* FormTavrelS = nullptr;
TFormTavrelStress* FormTavrelSxx = nullptr;
TFormTavrelStress* FormTavrelSxz = nullptr;
TFormTavrelStress* FormTavrelSzz = nullptr;
TFormTavrelStress* FormTavrelT = nullptr;

// What differs between the five stress windows.
struct StressWindowTraits {
  Component component;
  const char* name;
  const char* caption;
  const char* fileName;
  const char* nuLabel;
  int xmaxLabelLeft;
  double tmaxLower;
  // Tab order of the six focusable controls: 0 NU, 1 Z, 2 XMAX, 3 DTAU, 4 TMAX, 5 the check box.
  int tabOrder[6];
  // Help: the first line, the lines that replace the second and third, and
  // whether the parameter lines carry the deviatoric window's spelling.
  const char* helpFirst;
  const char* helpSecond;
  const char* helpThird;
  bool deviatoricSpelling;
  // Figure: the letter of the axis title, its subscript, the height of the
  // subscript font, the sign of the left half and whether values are held
  // within -1.25 .. 1.25.
  const char* letter;
  const char* subscript;
  int subscriptHeight;
  double leftSign;
  bool held;
};

namespace {

// Sxz has leftSign -1, so its left half is drawn with the sign reversed; only S has held set,
// which limits its curve to -1.25 .. 1.25.
const StressWindowTraits kWindowTraits[] = {
    {Component::S, "FormTavrelS", "Strip Load on Elastic Half Space : Isotropic Stress ", "TVS", "nu =  ", 26, 1.0,
     {0, 1, 2, 5, 3, 4}, "TavrelS\n\n", "This window shows the isotropic stress as a function of x/a, for\n",
     "increasing values of t.\n\n", false, "s", "", -13, 1.0, true},
    {Component::Sxx, "FormTavrelSxx", "Strip Load on Elastic Half Space : Horizontal Normal Stress", "TVSxx", "nu = ",
     25, 0.1, {0, 1, 3, 2, 4, 5}, "TavrelSxx\n\n",
     "This window shows the horiontal normal stress as a function of x/a, for\n", "increasing values of t.\n\n",
     false, "s", "xx", -13, 1.0, false},
    {Component::Sxz, "FormTavrelSxz", "Strip Load on Elastic Half Space : Shear Stress ", "TVSxz", "nu = ", 25, 0.1,
     {0, 1, 3, 2, 4, 5}, "Tavrel : Sxz\n\n",
     "This window shows the shear stress as a function of x/a, for increasing\n", "values of t.\n\n", false, "s",
     "xz", -11, -1.0, false},
    {Component::Szz, "FormTavrelSzz", "Strip Load on Elastic Half Space : Vertical Normal Stress ", "TVSzz", "nu = ",
     25, 0.1, {0, 1, 3, 2, 4, 5}, "TavrelSzz\n\n",
     "This window shows the vertical normal stress as a function of x/a, for\n", "increasing values of t.\n\n",
     false, "s", "zz", -11, 1.0, false},
    {Component::T, "FormTavrelT", "Strip Load on Elastic Half Space : Deviatoric Stress ", "TVT", "nu =  ", 26, 1.0,
     {0, 1, 2, 3, 4, 5}, "TavrelT\n\n", "This window shows the deviatoric stress as a function of x/a, for\n",
     "increasing values of t.\n\n", true, "t", "", -13, 1.0, false},
};

// A linear search; a component with no entry falls back to the isotropic-stress row rather than
// failing.
const StressWindowTraits& TraitsOf(Component c) {
  for (const auto& s : kWindowTraits)
    if (s.component == c) return s;
  return kWindowTraits[0];
}

// The fonts of the figure.
const TFont kFont1 = TFont::Make("Times New Roman", -13);
const TFont kFont4 = TFont::Make("Times New Roman", -13, true);
const TFont kFont5 = TFont::Make("Symbol", -13, true);
const TFont kFontRed = TFont::Make("MS Sans Serif", -13, false, clr::Red);
const TFont kFontGreen = TFont::Make("MS Sans Serif", -13, false, clr::Green);
constexpr TColor kFigureGreen = clr::Green;

// Copies the current shared values into a fresh Params; the result is a snapshot, so later edits
// need another call.
tavrel::Params CurrentParams() {
  const auto& s = tavrel::Shared();
  tavrel::Params p;
  p.nu = s.nu;
  p.za = s.za;
  p.xmax = s.xmax;
  p.tmax = s.tmax;
  p.cRcs = s.cRcs;
  p.poleFactor = s.poleFactor;
  return p;
}

// The deepest line shown: beyond it no wave arrives within the longest run.
constexpr double kMaxDepth = 1000.0;

}  // namespace

TFormTavrelStress::TFormTavrelStress(Component component)
    : stress_windows::TStressForm(TraitsOf(component).name, "Tavrel"), run(component, 1000), traits_(&TraitsOf(component)) {
  auto& s = tavrel::Shared();
  BuildBar(traits_->caption);
  using suite::FieldRange;
  using suite::Parse;
  // Four fields edit the shared area, so every stress window sees the same nu, z/a, xmax/a and
  // cs*tmax/a; only the time step, dtau, belongs to this window.
  FieldNU = AddField(traits_->nuLabel, 50, 35, 32, "Poisson's ratio", &s.nu, Parse::Real, FieldRange{0.0, 0.4999});
  FieldZ = AddField("z/a = ", 45, 61, 58, "Depth", &s.za, Parse::Real, FieldRange{0.001, kMaxDepth});
  // It is read as a whole number, which the axis labels also print as an int.
  FieldXMAX = AddField("xmax/a =", traits_->xmaxLabelLeft, 87, 84, "Horizontal range", &s.xmax, Parse::Whole,
                       FieldRange{1.0, 1000.0});
  FieldDTAU = AddField("D(cs*t/a) = ", 18, 113, 110, "Time step", &dtau, Parse::Real, FieldRange{0.001, 0.1});
  // The lower bound of the maximum time comes from the traits: 1.0 for S and T, and 0.1 for the
  // others.
  FieldTMAX = AddField("cs*tmax/a =", 13, 139, 136, "Maximum time", &s.tmax, Parse::Real,
                       FieldRange{traits_->tmaxLower, 100.0});
  // The named pointers refer into fields in AddField order: 0 nu, 1 z/a, 2 xmax/a, 3 time step, 4
  // maximum time.
  LabelNu = fields[0].label.get();
  EditNU = fields[0].edit.get();
  EditZ = fields[1].edit.get();
  EditXMAX = fields[2].edit.get();
  EditDTAU = fields[3].edit.get();
  EditTMAX = fields[4].edit.get();
  BuildCommon("cs*t/a =", 205, 179, 59);
  MakeFieldRing({0, 1, 2, 3, 4});
  std::vector<int> tabs;
  // Slot 5 stands for the check box and becomes -1 for SetTabs; for S, {0, 1, 2, 5, 3, 4} becomes
  // {0, 1, 2, -1, 3, 4}.
  for (int i : traits_->tabOrder) tabs.push_back(i == 5 ? -1 : i);
  SetTabs(tabs);
  OnCreate = [this] { FormCreate(); };
}

TFormTavrelStress::~TFormTavrelStress() = default;

Component TFormTavrelStress::component() const { return traits_->component; }

double TFormTavrelStress::TMax() const { return tavrel::Shared().tmax; }

void TFormTavrelStress::FormCreate() {
  npoints = 1000;
  dtau = 0.01;
  SetupDialogs(traits_->fileName);
  const int SW = Screen::Width(), SH = Screen::Height();
  const int W = FormTavrel->Width(), H = FormTavrel->Height();
  // The window takes the main window's size, offset from it by 3 % of the screen in each
  // direction; on a 1920 x 1080 screen that is 57 and 32 pixels.
  SetBounds(int(0.03 * SW) + FormTavrel->Left(), int(0.03 * SH) + FormTavrel->Top(), W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  // The image takes 90 % of the width, centred, and 60 % of the height, starting 32.5 % from the
  // top.
  Image->SetBounds(int(0.05 * W), int(0.325 * H), int(0.9 * W), int(0.6 * H));
  ShowFields();
}

void TFormTavrelStress::SetShowApprox(bool on) { tavrel::Shared().showApprox = on; }

void TFormTavrelStress::ResetRun() {
  auto& s = tavrel::Shared();
  // The run is reset with the values CurrentParams reads now; cRcs and poleFactor are then
  // recomputed from nu and stored for later calls.
  run.Reset(CurrentParams());
  s.cRcs = soil::RayleighVelocityRatio(s.nu);
  s.poleFactor = soil::RayleighPoleFactor(s.nu);
}

void TFormTavrelStress::ButtonCalcClick() {
  // Passes the current parameters, tau and dtau to the run, then redraws the whole figure.
  tavrel::Params p = CurrentParams();
  run.Step(p, tau, dtau);
  SpeedButtonDrawClick();
}

void TFormTavrelStress::AfterClose() {
  // Clears the main window's selection, so its OptionsClick falls to the default case until an
  // item is chosen again.
  FormTavrel->FormActivate();
  FormTavrel->Options->SetItemIndex(-1);
}

void TFormTavrelStress::CheckBoxApproxClick() {
  // The flag is shared, so every stress window draws the approximate curve on its next redraw.
  tavrel::Shared().showApprox = CheckBoxApprox->Checked();
  SpeedButtonDrawClick();
}

std::string TFormTavrelStress::HelpText() const {
  // The deviatoric window's parameter lines take their own wording from the traits; the rest of
  // the text is the same for every window.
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

void TFormTavrelStress::SpeedButtonDrawClick() {
  const auto& s = tavrel::Shared();
  // The error readout is hidden on every draw and shown again only when the condition at the end
  // holds.
  EditError->Hide();
  LabelError->Hide();
  TCanvas& c = Image->Canvas();
  const int W = Image->Width(), H = Image->Height();
  const stress_windows::PlotArea area(W, H, 400);
  const int x0 = area.x0, y0 = area.y0;
  const double sx = area.sx, sy = area.sy;
  const int ym = int(0.5 * H);
  auto px = [&](double X) { return area.px(X); };
  auto text = [&](double x, double y, const std::string& t) { c.TextOut(TruncPixel(x), TruncPixel(y), t); };
  stress_windows::DrawPlotFrame(c, area);

  // Axis title: sigma or tau, its subscript, "/q".
  c.Font = kFont5;
  const int twg = c.TextWidth(traits_->letter), thg = c.TextHeight(traits_->letter);
  // The title stands 200 units above the origin, raised by a further 0.6 of the letter's height.
  const double titleTop = y0 - 200 * sy - 0.6 * thg;
  text(px(-45), titleTop, traits_->letter);
  double slashAt = -45 + twg;
  if (traits_->component == Component::T) slashAt = -45 + 1.2 * twg;
  if (*traits_->subscript) {
    c.Font = TFont::Make("Times New Roman", traits_->subscriptHeight, true);
    const int tws = c.TextWidth(traits_->subscript);
    text(px(-45 + twg), y0 - 200 * sy - 0.3 * thg, traits_->subscript);
    slashAt = -45 + twg + tws;
  }
  c.Font = kFont4;
  text(px(slashAt), titleTop, "/q");
  {
    const int tw = c.TextWidth("x/a");
    text(x0 + 250 * sx - 0.5 * tw, y0 + 20 * sy, "x/a");
  }
  c.Font = kFont1;
  const std::pair<const char*, double> ticks[] = {{"1.0", 0}, {"0", 200}, {"-1.0", 400}};
  for (const auto& [t, Y] : ticks) text(x0 - 2 * sx - c.TextWidth(t), y0 - sy * Y - 0.5 * c.TextHeight(t), t);
  const double tickTop = y0 + 2 * sy + 0.25 * c.TextHeight("0");
  // The x labels print xmax/a truncated to an int at both ends of the axis, with 0 at its middle,
  // X = 250.
  const std::string lo = std::to_string(int(-s.xmax)), hi = std::to_string(int(s.xmax));
  text(x0 - 0.5 * c.TextWidth(lo), tickTop, lo);
  text(x0 + 250 * sx - 0.2 * c.TextWidth("0"), tickTop, "0");
  text(x0 + 500 * sx - 0.5 * c.TextWidth(hi), tickTop, hi);

  const int N = npoints;
  const auto& exact = run.exactValues();
  const auto& approx = run.approxValues();
  // Clamping applies only where the traits set held; the other components draw their values
  // unclamped.
  auto value = [&](double v) {
    if (traits_->held) v = std::clamp(v, -1.25, 1.25);
    return v;
  };
  // Draws N + 1 points from the middle outward: side -1 runs X from 250 to 0, and side 1 from 250
  // to 500; with N = 1000, i = 500 lands at X = 125 or 375. The values must hold at least N + 1
  // entries. Adding to ym moves down the image, so positive values are drawn below the middle row.
  auto curve = [&](double side, const std::vector<double>& values, double sign) {
    double xPrev = 0, yPrev = 0;
    for (int i = 0; i <= N; ++i) {
      const double X = 250 + side * 250.0 * i / N;
      const double x = px(X), y = ym + 200 * sy * value(sign * values[i]);
      if (i > 0) DrawLine(c, xPrev, yPrev, x, y);
      xPrev = x;
      yPrev = y;
    }
  };
  c.Pen.Color = clr::Red;
  // The left half always shows the exact values, with the sign taken from the traits.
  curve(-1.0, exact, traits_->leftSign);
  if (s.showApprox) {
    c.Font = kFontRed;
    text(x0 + 40 * sx, 60 * sy, "Exact solution");
    c.Font = kFontGreen;
    text(x0 + 366 * sx, 60 * sy, "Approximate solution");
    c.Font = kFont1;
    c.Pen.Color = kFigureGreen;
  }
  // Without the approximation, the right half repeats the exact values with sign 1.
  curve(1.0, s.showApprox ? approx : exact, 1.0);
  c.Pen.Color = clr::Black;
  c.Brush.Color = clr::White;

  // This holds only after the last step: with tmax = 40 and dtau = 0.01 it needs tau above 39.995,
  // the half step allowing for rounding in tau.
  if (s.showApprox && tau > s.tmax - dtau / 2) {
    double e = 0;
    // The error is the largest absolute difference between the exact and approximate values over
    // all N + 1 points.
    for (int i = 0; i <= N; ++i) e = std::max(e, std::fabs(exact[i] - approx[i]));
    EditError->SetText(soil::CFormat("%12.6f", e));
    EditError->Show();
    LabelError->Show();
  }
  Image->Show();
  Image->Repaint();
}

void TFormTavrelStress::SpeedButtonTeXClick() { tavrel_gui::SaveTeX(*this); }
void TFormTavrelStress::SpeedButtonTableClick() { tavrel_gui::SaveTable(*this); }
void TFormTavrelStress::SpeedButtonPrintClick() { tavrel_gui::Print(*this); }

void CreateTavrelForms() {
  auto& app = Application();
  // The main window comes first, because the stress windows' FormCreate reads its size and
  // position through FormTavrel.
  FormTavrel = app.CreateForm<TFormTavrel>();
  FormTavrelS = app.CreateForm<TFormTavrelS>();
  FormTavrelSxx = app.CreateForm<TFormTavrelSxx>();
  FormTavrelSxz = app.CreateForm<TFormTavrelSxz>();
  FormTavrelSzz = app.CreateForm<TFormTavrelSzz>();
  FormTavrelT = app.CreateForm<TFormTavrelT>();
}
