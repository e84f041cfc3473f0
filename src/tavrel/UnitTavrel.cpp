/*
 * Builds the strip-load program's main window from a fixed layout and links it to the five stress
 * windows through the global form pointers and one shared area. The Options list opens the stress
 * window that matches the chosen item. Both activation and the colour check box copy the check box
 * state into the shared area. The help text and the sketch of the load are supplied to the base
 * options form.
 */
#include "UnitTavrel.h"

#include "UnitTavrelS.h"
#include "UnitTavrelSxx.h"
#include "UnitTavrelSxz.h"
#include "UnitTavrelSzz.h"
#include "UnitTavrelT.h"
#include "tavrel_shared_area.h"

using namespace classlib;

TFormTavrel* FormTavrel = nullptr;

namespace tavrel {
// A function-local static gives one area for the whole program, built on the first call, so every
// window that calls Shared sees the same values.
SharedArea& Shared() {
  static SharedArea area;
  return area;
}
}  // namespace tavrel

namespace {
// The item order of the stress list here is the order that OptionsClick switches on.
const stress_windows::OptionsFormLayout kLayout{
    "FormTavrel",
    "Tavrel",
    "Strip Load on Elastic Half Space",
    {{16, 24, "This program shows the stresses in a homogeneous elastic half space due to the application,"},
     {16, 38, "at time t = 0, of a strip load of magnitude q and width 2a on the upper surface."},
     {16, 66, "The solution is obtained by numerical integration of the solution for a strip impulse load. This"},
     {16, 80, "basic solution has been obtained in closed form using Fourier and Laplace transforms, and"},
     {16, 94, "De Hoop's method for the inversion of the transforms."}},
    80,
    136,
    297,
    137,
    {"Szz - Vertical Normal Stress ", "Sxx - Horizontal Normal Stress", "Sxz - Shear Stress  ", "S - Isotropic Stress ",
     "T - Deviatoric Stress"},
    14,
    0.35714285714285715,
    1.5};
}  // namespace

TFormTavrel::TFormTavrel()
    : stress_windows::TOptionsForm(kLayout), PanelTavrel(Panel.get()), PanelStripImage(Sketch.get()) {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  Options->OnClick = [this] { OptionsClick(); };
  CheckBoxColor->OnClick = [this] { CheckBoxColorClick(); };
}

// Starting values are written into the shared area's params before Layout places the controls.
void TFormTavrel::FormCreate() {
  auto& s = tavrel::Shared();
  s.params.nu = 0.0;
  s.params.za = 1.0;
  s.params.xmax = 50.0;
  s.params.tmax = 40.0;
  s.colorTeX = false;
  Layout();
}

// The sketch: air, the half plane and the strip load pressing on it.
void TFormTavrel::DrawSketch(TCanvas& c, int w, int h) {
  c.Brush.Color = clr::Aqua;
  c.Pen.Color = clr::Black;
  c.Rectangle(0, 0, w, h);
  // The surface lies at 40 % of the height; the load's arrows span 40 % to 60 % of the width and
  // run from 24 % of the height down to the surface.
  const int f = int(0.4 * h);
  c.Brush.Color = clr::Yellow;
  c.Rectangle(0, f, w, h);
  c.Pen.Color = clr::Red;
  const int cc = int(0.4 * w), d = int(0.6 * w), e = int(0.24 * h);
  // Example: w = 200 gives cc = 80, d = 120 and step = 5, so there are nine arrows, at 80, 85,
  // ..., 120.
  const int step = (d - cc) / 8;
  for (int g = cc; g <= d; g += step) {
    c.MoveTo(g, e);
    c.LineTo(g, f);
    c.MoveTo(g, f);
    c.LineTo(g + 1, f - 5);
    c.MoveTo(g, f);
    c.LineTo(g - 1, f - 5);
    // When the span is under 8 pixels, step is 0 and the loop would never advance; this stops it
    // after one arrow.
    if (step <= 0) break;
  }
  c.MoveTo(cc, e);
  c.LineTo(d, e);
  c.Pen.Color = clr::Black;
}

// Activation and the check box both copy its state to the shared area, so the value is current
// whenever this window regains focus.
void TFormTavrel::FormActivate() { tavrel::Shared().colorTeX = CheckBoxColor->Checked(); }

void TFormTavrel::CheckBoxColorClick() { tavrel::Shared().colorTeX = CheckBoxColor->Checked(); }

void TFormTavrel::OptionsClick() {
  TFormTavrelStress* target = nullptr;
  // Items 0 to 4 follow the list in kLayout; any other index, such as the -1 that AfterClose sets
  // when a stress window closes, shows this window again.
  switch (Options->ItemIndex()) {
    case 0:
      target = FormTavrelSzz;
      break;
    case 1:
      target = FormTavrelSxx;
      break;
    case 2:
      target = FormTavrelSxz;
      break;
    case 3:
      target = FormTavrelS;
      break;
    case 4:
      target = FormTavrelT;
      break;
    default:
      break;
  }
  if (target)
    target->Show();
  else
    Show();
}

const char* TFormTavrel::HelpText() {
  return "Tavrel\n\n"
         "This is a program to present the solution of a problem from soil dynamics on the screen, and save it to\n"
         "a Bitmap file (*.bmp), to a PiCTeX file (*.tex), or to a Text file (*.txt).\n\n"
         "The problem is the application of a strip load on the surface of an elastic half space.  The load is applied\n"
         "in the strip -a<x<+a at time t=0, and then remains constant.\n\n"
         "The solution is obtained using Laplace and Fourier transforms, and De Hoop's method for the inversion\n"
         "of the transforms.\n\n"
         "The program uses the width of the strip (a) as the length scale, and the value of a/cs, where cs is the\n"
         "velocity of shear waves, as the time scale.\n\n"
         "The program shows the vertical normal stress, the horizontal normal stress, the shear stress, the\n"
         "isotropic stress, or the deviatoric stress, as a function of x/a, for increasing values of the dimensionless\n"
         "time parameter cs*t/a.\n\n"
         "The program can also show an approximate solution, valid for large values of cs*t/a.\n\n"
         "The basic parameters of the problem are :\n\n"
         "  nu : Poisson's ratio,\n"
         "  x/a : Dimensionless x-coordinate,\n"
         "  z/a : Dimensionless z-coordinate,\n"
         "  cs*t/a : Dimensionless time.\n\n"
         "Option :\n\n"
         "  Color in PiCTeX files : The PiCTeX files, to be included in a TeX program, use MiKTeX color commands.\n\n";
}

// Shows the static help text in a message box.
void TFormTavrel::SpeedButtonHelpClick() { ShowMessage(HelpText()); }
