/*
 * The line-load program's main window. It holds the one shared area that every window reads, its
 * own layout and sketch, and handlers that copy the colour check box into the shared area and open
 * the chosen stress window. FormCreate writes the shared defaults. Activation, the check box and
 * the option click each re-read the box, so the shared flag matches it before any stress window is
 * shown.
 */
#include "UnitKestrun.h"

#include "UnitKestrunS.h"
#include "UnitKestrunSxx.h"
#include "UnitKestrunSxz.h"
#include "UnitKestrunSzz.h"
#include "UnitKestrunT.h"
#include "kestrun_shared_area.h"

using namespace classlib;

// Starts null; set once the form is created.
TFormKestrun* FormKestrun = nullptr;

namespace kestrun {
// A function-local static, built on the first call. Every window calling Shared() gets this same
// area, parameters and flags.
SharedArea& Shared() {
  static SharedArea area;
  return area;
}
}  // namespace kestrun

namespace {
// Names and titles, the five text lines at their (x, y) positions, and the five option captions,
// whose order matches the window array in OptionsClick.
const stress_windows::OptionsFormLayout kLayout{
    "FormKestrun",
    "Kestrun",
    "Line Load on Elastic Half Space",
    {{56, 32, "This is a program to present the stresses in a homogeneous elastic half space"},
     {56, 46, "caused by the sudden application of a line load of magnitude F on the upper"},
     {56, 60, "surface, at time t=0."},
     {56, 88, "The solution is obtained using Fourier and Laplace transforms, and De Hoop's "},
     {56, 102, "method for the inversion of the transforms."}},
    84,
    144,
    317,
    137,
    {"Szz - Vertical Normal Stress ", "Sxx - Horizontal Normal Stress", "Sxz - Shear Stress ", "S - Isotropic Stress ",
     "T - Deviatoric Stress"},
    10,
    // The stored constant lies just above 5/12, so the width is 200, not 199.
    0.41666666666666668,
    2.0};
}  // namespace

// The base builds the controls from kLayout. The named members are plain pointers into its panel,
// its five lines in order and its sketch; the base keeps ownership.
TFormKestrun::TFormKestrun()
    : stress_windows::TOptionsForm(kLayout),
      PanelKestrun(Panel.get()),
      Label1(Lines[0].get()),
      Label2(Lines[1].get()),
      Label3(Lines[2].get()),
      Label4(Lines[3].get()),
      Label6(Lines[4].get()),
      PanelLineImage(Sketch.get()) {
  // Each handler captures this, so the form must outlive its controls' callbacks.
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  Options->OnClick = [this] { OptionsClick(); };
  CheckBoxColor->OnClick = [this] { CheckBoxColorClick(); };
}

// Overwrites the shared parameters with xmax 50, tmax 40 and nu 0, and turns colour and the
// approximation off, before laying out the controls.
void TFormKestrun::FormCreate() {
  auto& s = kestrun::Shared();
  s.params.xmax = 50.0;
  s.params.tmax = 40.0;
  s.colorTeX = false;
  s.showApprox = false;
  s.params.nu = 0.0;
  Layout();
}

// The sketch: air, the half space and the line load with its arrow head.
void TFormKestrun::DrawSketch(TCanvas& c, int w, int h) {
  c.Brush.Color = clr::Aqua;
  c.Pen.Color = clr::Black;
  c.Rectangle(0, 0, w, h);
  c.Brush.Color = clr::Yellow;
  // The half space fills the canvas from 40% of the height down; its top edge is the loaded
  // surface.
  c.Rectangle(0, int(0.4 * h), w, h);
  c.Pen.Color = clr::Red;
  c.Pen.Width = 2;
  // With h = 200: top 20, surface 80, head 70, so the shaft spans from 10% of the height to the
  // surface.
  const int xm = int(0.5 * w), top = int(0.1 * h), surface = int(0.4 * h), head = int(0.4 * h - 10);
  c.MoveTo(xm, top);
  c.LineTo(xm, surface);
  const int xl = int(0.5 * w - 1);
  // Four strokes from the tip on the surface up to the head row, two on each side. With w = 100:
  // xm 50, xl 49, and stroke tops at 53, 51, 46 and 48.
  const int arrow[4][3] = {{xm, int(0.5 * w + 3), surface},
                           {xm, int(0.5 * w + 1), surface},
                           {xl, int(0.5 * w - 4), surface},
                           {xl, int(0.5 * w - 2), surface}};
  for (const auto& a : arrow) {
    c.MoveTo(a[0], a[2]);
    c.LineTo(a[1], head);
  }
  // The pen goes back to width 1 and black for later drawing on the same canvas.
  c.Pen.Width = 1;
  c.Pen.Color = clr::Black;
}

void TFormKestrun::FormActivate() {
  auto& s = kestrun::Shared();
  s.colorTeX = CheckBoxColor->Checked();
}

void TFormKestrun::CheckBoxColorClick() { kestrun::Shared().colorTeX = CheckBoxColor->Checked(); }

void TFormKestrun::OptionsClick() {
  kestrun::Shared().colorTeX = CheckBoxColor->Checked();
  // The order follows the option captions in kLayout: Szz, Sxx, Sxz, S, T.
  TFormKestrunStress* const windows[] = {FormKestrunSzz, FormKestrunSxx, FormKestrunSxz, FormKestrunS, FormKestrunT};
  const int i = Options->ItemIndex();
  // An index outside 0..4, or a window pointer still null, opens nothing.
  if (i >= 0 && i < 5 && windows[i]) windows[i]->Show();
}

const char* TFormKestrun::HelpText() {
  return "Kestrun\n\n"
         "This is a program to present the solution of a problem from soil dynamics on the screen, and save it to\n"
         "a Bitmap file (*.bmp), to a PiCTeX file (*.tex), or to a Text file (*.txt).\n\n"
         "The problem is the application of a line load on the surface of an elastic half space. The load is applied\n"
         "at time t=0, and then remains constant.\n\n"
         "The solution is obtained using Laplace and Fourier transforms, and De Hoop's method for the inversion of\n"
         "the transforms.\n\n"
         "The program shows the vertical normal stress, the horizontal normal stress, the shear stress, the isotropic\n"
         "stress, or the deviatoric stress, as a function of x/z, for increasing values of the time parameter cs*t/z.\n\n"
         "The program can also show an approximate solution, valid for large values of cs*t/z.\n\n"
         "The basic parameters of the problem are :\n\n"
         "  nu : Poisson's ratio,\n"
         "  x/z : Dimensionless x-coordinate,\n"
         "  cs*t/z : Dimensionless time.\n\n"
         "Option :\n\n"
         "  Color in PiCTeX files : The PiCTeX files, to be included in a TeX program, use MiKTeX color commands.\n\n";
}

void TFormKestrun::SpeedButtonHelpClick() { ShowMessage(HelpText()); }
