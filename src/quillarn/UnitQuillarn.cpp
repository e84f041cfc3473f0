/*
 * The window of the numerical poroelastic column. CreateQuillarnForms makes its single instance
 * and stores it in FormQuillarn. The constructor binds eleven grid rows to fields of params.
 * InitializeClick restores the defaults and derives constants from them. Solvable and FuncClick
 * store a run that DrawCurve and Picture read, with curveComputed recording whether that run
 * belongs to the current parameters.
 */
#include "UnitQuillarn.h"

#include "column_pictures.h"

using namespace classlib;

TFormQuillarn* FormQuillarn = nullptr;

void CreateQuillarnForms() { FormQuillarn = Application().CreateForm<TFormQuillarn>(); }

const column_windows::GridFormStyle& TFormQuillarn::StyleOf() {
  // The style is built by this lambda on the first call only, and every later call returns the
  // same object.
  static const column_windows::GridFormStyle s = [] {
    column_windows::GridFormStyle st;
    st.name = "FormQuillarn";
    st.caption = "Quillarn";
    st.title = "Shockwave in a Poroelastic Column - Numerical Solution";
    st.panelHeight = 50;
    st.rowCount = 12;
    st.velocities = true;
    st.bitmapName = "Quillarn.bmp";
    st.texName = "Quillarn.tex";
    st.colourCaption = "Color in Figures";
    st.colourBoxLeft = true;
    return st;
  }();
  return s;
}

// The base is built from the style before the rows exist. SpeedButtonSave1 is only another pointer
// to the base's bitmap button.
TFormQuillarn::TFormQuillarn() : TPoroColumnForm(StyleOf()), SpeedButtonSave1(SpeedButtonBitmap.get()) {
  quillarn::Params& p = params;
  // Each row holds the address of a field of params, so edits in the grid write straight into the
  // member. The bounds are checked by the row; porosity must lie in (0, 1] and r in (0,
  // kMaxRelativeStep].
  SetRows({
      column_windows::RealRow("Density of solids (kg/m³)", &p.rhoS, "%12.3f").Positive(),
      column_windows::RealRow("Density of fluid (kg/m³)", &p.rhoF, "%12.3f").Positive(),
      column_windows::RealRow("Permeability (m/s)", &p.k, "%12.9f").Positive(),
      column_windows::RealRow("Porosity (-)", &p.n, "%12.3f").AtMost(1.0).Positive(),
      column_windows::RealRow("Biot coefficient (-)", &p.alpha, "%12.3f").AtMost(1.0),
      column_windows::RealRow("Tortuosity (-)", &p.a, "%12.3f"),
      column_windows::RealRow("Confined compressibility of soil (m²/MN)", &p.mvPrime, "%12.9f").Positive(),
      column_windows::RealRow("Compressibility of fluid (m²/MN)", &p.cf, "%12.9f").Positive(),
      column_windows::RealRow("Location of sensor (m)", &p.x, "%12.6f"),
      column_windows::RealRow("Time range (s)", &p.T, "%12.6f").Positive(),
      column_windows::RealRow("Relative time step (-)", &p.r, "%12.6f").AtMost(quillarn::kMaxRelativeStep).Positive(),
  });
}

TFormQuillarn::~TFormQuillarn() = default;

void TFormQuillarn::InitializeClick() {
  // Resetting params without recomputing would leave constants, and the velocities shown, from the
  // old values.
  params = quillarn::Params{};
  Recompute();
  colorFigures = CheckBoxColor->Checked();
  // Marks the stored run as stale, since it belongs to earlier parameters.
  curveComputed = false;
}

void TFormQuillarn::Recompute() { constants = quillarn::Constants(params); }

bool TFormQuillarn::Solvable() {
  auto r = quillarn::FiniteRun(params);
  // On failure the previous run stays in place but is marked as not computed.
  if (!r) {
    curveComputed = false;
    return false;
  }
  run = std::move(*r);
  curveComputed = true;
  return true;
}

void TFormQuillarn::FuncClick() {
  // Unlike Solvable, this runs without the positivity and finiteness checks of FiniteRun.
  run = quillarn::RunColumn(params);
  curveComputed = true;
}

void TFormQuillarn::DrawCurve(TCanvas& c, const column_windows::FigureFrame& f) const {
  // The record holds kNodes values one timeStep apart, drawn against the time range params.T.
  column_windows::DrawRecordCurve(c, f, run.record, run.timeStep, params.T);
}

std::string TFormQuillarn::Picture(const std::string& path) const {
  return columns::QuillarnPicture(run.record, run.timeStep, params.T, colorFigures, path);
}

std::string TFormQuillarn::HelpText() const {
  return "Shockwave in a Poroelastic Column\n\n"
         "This is a program for the analysis of a shock wave in a column of a linear\n"
         "poroelastic material.\n\n"
         "At x=0 a step load is applied in the total stress and in the pore pressure.\n\n"
         "The program shows the pore pressure in a sensor at a certain depth in the porous\n"
         "medium over a certain time range, using a numerical solution by finite differences.\n\n";
}
