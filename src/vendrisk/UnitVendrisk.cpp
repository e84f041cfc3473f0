/*
 * Implements the shock-wave window for a poroelastic column, built on the shared column form with
 * a fixed style. The constructor binds each grid row to a field of params, with range checks.
 * Recompute derives the constants and the series' term count from params. InitializeClick restores
 * the defaults, Solvable and FuncClick compute pressureCurve and set curveComputed, and DrawCurve
 * and Picture output the stored curve.
 */
#include "UnitVendrisk.h"

#include "column_pictures.h"

using namespace classlib;

// Set once by CreateVendriskForms.
TFormVendrisk* FormVendrisk = nullptr;

void CreateVendriskForms() { FormVendrisk = Application().CreateForm<TFormVendrisk>(); }

const column_windows::GridFormStyle& TFormVendrisk::StyleOf() {
  // The style is built on the first call and shared by every later call.
  static const column_windows::GridFormStyle s = [] {
    column_windows::GridFormStyle st;
    st.name = "FormVendrisk";
    st.caption = "Vendrisk";
    st.title = "Shockwave in a Poroelastic Column - Analytical Solution";
    st.panelHeight = 50;
    st.rowCount = 13;
    st.velocities = true;
    st.bitmapName = "Vendrisk.bmp";
    st.texName = "Vendrisk.tex";
    st.colourCaption = "Color in Figures";
    st.colourBoxLeft = true;
    return st;
  }();
  return s;
}

// The base is built from the style first, so SpeedButtonBitmap already exists when SpeedButtonSave
// takes its pointer.
TFormVendrisk::TFormVendrisk() : TPoroColumnForm(StyleOf()), SpeedButtonSave(SpeedButtonBitmap.get()) {
  DataGrid->SetTabStop(false);
  vendrisk::Params& p = params;
  // Each row writes through a pointer into params. Porosity must be positive and at most 1, and
  // the Biot coefficient at most 1.
  SetRows({
      column_windows::RealRow("Density of solids (kg/m³)", &p.rhoS, "%12.3f"),
      column_windows::RealRow("Density of fluid (kg/m³)", &p.rhoF, "%12.3f").Positive(),
      column_windows::RealRow("Permeability (m/s)", &p.k, "%12.9f").Positive(),
      column_windows::RealRow("Porosity (-)", &p.n, "%12.3f").AtMost(1.0).Positive(),
      column_windows::RealRow("Biot coefficient (-)", &p.alpha, "%12.3f").AtMost(1.0),
      column_windows::RealRow("Tortuosity (-)", &p.a, "%12.3f"),
      column_windows::RealRow("Confined Compressibility of soil (m²/MN)", &p.mvPrime, "%12.9f").Positive(),
      column_windows::RealRow("Compressibility of fluid (m²/MN)", &p.cf, "%12.9f"),
      column_windows::RealRow("Compressibility of particles (m²/MN)", &p.cs, "%12.9f"),
      column_windows::RealRow("Location of sensor (m)", &p.x, "%12.6f"),
      column_windows::RealRow("Time range (s)", &p.T, "%12.6f").Positive(),
      column_windows::RealRow("Block length (s)", &p.Tb, "%12.6f").Positive(),
  });
}

TFormVendrisk::~TFormVendrisk() = default;

void TFormVendrisk::InitializeClick() {
  // Restores the defaults and recomputes from them. Clearing curveComputed keeps a curve of the
  // previous parameters from counting as current.
  params = vendrisk::Params{};
  Recompute();
  colorFigures = CheckBoxColor->Checked();
  curveComputed = false;
}

void TFormVendrisk::Recompute() {
  // Both derived values depend on params and must be recomputed after any change to it.
  constants = vendrisk::Constants(params);
  termCount = vendrisk::TermCount(params);
}

bool TFormVendrisk::Solvable() {
  auto curve = vendrisk::FiniteCurve(params);
  // When FiniteCurve yields nothing, the flag is cleared but the previous pressureCurve is left as
  // it was.
  if (!curve) {
    curveComputed = false;
    return false;
  }
  pressureCurve = std::move(*curve);
  curveComputed = true;
  return true;
}

void TFormVendrisk::FuncClick() {
  // Unlike Solvable, this computes the curve with no finiteness check.
  pressureCurve = vendrisk::PressureCurve(params);
  curveComputed = true;
}

void TFormVendrisk::DrawCurve(TCanvas& c, const column_windows::FigureFrame& f) const {
  column_windows::DrawSeriesCurve(c, f, pressureCurve);
}

std::string TFormVendrisk::Picture(const std::string& path) const {
  // The picture spans params.T, the time range.
  return columns::VendriskPicture(pressureCurve, params.T, colorFigures, path, Notice());
}

std::string TFormVendrisk::HelpText() const {
  return "Shockwave in a Poroelastic Column\n\n"
         "This is a program for the analysis of a shock wave in a column of a linear\n"
         "poroelastic material.\n\n"
         "At x=0 a step load is applied in the total stress and in the pore pressure.\n\n"
         "The program shows the pore pressure in a sensor at a certain depth in the porous\n"
         "column over a certain time range, using a Fourier series solution for a block wave\n"
         "of a given duration. The number of terms in the series is determined by the program,\n"
         "and increases linearly with the block duration.\n\n";
}
