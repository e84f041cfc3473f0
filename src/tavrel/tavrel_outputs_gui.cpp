/*
 * Handles the output buttons of a stress window. SaveTeX and SaveTable ask a save dialog for a
 * path, then write the PiCTeX or table text produced from a StripOutputData built by DataOf. Print
 * opens a print dialog and draws the figure on the printer's canvas. DataOf reads the parameters
 * from the shared area and the arrays from the window's run. This DrawPrintedFigure takes its
 * layout from the component itself.
 */
#include "c_format.h"
#include "tavrel_outputs_gui.h"

#include <cmath>
#include <string>

#include "UnitTavrelStress.h"
#include "output_file.h"
#include "print_page.h"
#include "printer.h"
#include "strip_outputs.h"
#include "tavrel_data.h"

using namespace classlib;
using tavrel::Component;

namespace tavrel_gui {

namespace {

// The parameters are taken from the shared area at the moment of output, together with the
// window's current run arrays.
tavrel::StripOutputData DataOf(const TFormTavrelStress& w) {
  const auto& s = tavrel::Shared();
  tavrel::StripOutputData d;
  d.component = w.component();
  d.nu = s.nu;
  d.za = s.za;
  d.xmax = s.xmax;
  d.tmax = s.tmax;
  d.colorTeX = s.colorTeX;
  d.showApprox = s.showApprox;
  d.npoints = w.npoints;
  d.xValues = w.run.xValues();
  d.exactValues = w.run.exactValues();
  d.approxValues = w.run.approxValues();
  d.finalApprox = w.run.finalApprox();
  return d;
}

// Gives the stress's name for the page title. Each enumerator has a case; the empty string is
// reached only by a value outside the enumeration.
const char* StressWords(Component c) {
  switch (c) {
    case Component::S: return "Isotropic";
    case Component::Sxx: return "Horizontal Normal";
    case Component::Sxz: return "Shear";
    case Component::Szz: return "Vertical Normal";
    case Component::T: return "Deviatoric";
  }
  return "";
}

}  // namespace

void SaveTeX(TFormTavrelStress& w) {
  // A cancelled TeX dialog writes nothing and says nothing; the table dialog reports its
  // cancellation.
  if (!w.SaveDialog2.Execute()) return;
  const std::string path = w.SaveDialog2.FileName;
  suite::WriteTextFile(path, tavrel::StripPictex(DataOf(w), path));
}

void SaveTable(TFormTavrelStress& w) {
  if (!w.SaveDialog3.Execute()) {
    ShowMessage("Datafile not saved");
    return;
  }
  const std::string path = w.SaveDialog3.FileName;
  // The table includes approximate values according to the check box as it stands.
  suite::WriteTextFile(path, tavrel::StripTable(DataOf(w), w.CheckBoxApprox->Checked()));
}

void DrawPrintedFigure(TFormTavrelStress& w, TCanvas& c, int pageWidth) {
  const auto& s = tavrel::Shared();
  const Component comp = w.component();
  // The wide layout has 20 grid lines instead of 10, value ticks closer to the axis, and a title
  // letter without a subscript.
  const bool wide = comp == Component::S || comp == Component::T;  // isotropic and deviatoric layout
  const TFont base = TFont::Make("Times New Roman", -12);
  const TFont italic = TFont::Make("Times New Roman", -13, true);
  const TFont symbol = TFont::Make("Symbol", -13, true);
  const TFont sub = TFont::Make("Times New Roman", comp == Component::Sxx ? -13 : -11, true);

  stress_windows::PrintPage page(c, pageWidth, s.xmax, base);
  const double xmax = s.xmax, cw = page.cw, ch = page.ch;
  page.FrameAndGrid(wide ? 20 : 10);

  // The left half mirrors the exact values (the shear stress negated, from
  // the middle line); the right half shows the approximation or the exact
  // values again.
  const auto& exact = w.run.exactValues();
  const auto& right = s.showApprox ? w.run.approxValues() : exact;
  // The shear stress is negated on the left half, and its first point on both halves is put on the
  // middle line.
  const double sign = comp == Component::Sxz ? -1.0 : 1.0;
  auto leftY = [&](int i) {
    if (i == 0 && comp == Component::Sxz) return 0.5;
    return 0.5 + sign * 0.5 * exact[i];
  };
  auto rightY = [&](int i) {
    // For the vertical stress, the right half's first point is always the exact value at x = 0.
    if (i == 0 && comp == Component::Szz) return 0.5 + 0.5 * exact[0];
    if (i == 0 && comp == Component::Sxz) return 0.5;
    return 0.5 + 0.5 * right[i];
  };
  page.Halves(w.npoints, w.run.xValues().data(), leftY, rightY, s.showApprox);

  page.Put(base, "0", xmax, 1, -0.5 * cw, 0);
  page.Put(base, std::to_string(int(xmax)), 2 * xmax, 1, -cw, 0);
  page.Put(base, std::to_string(int(-xmax)), 0, 1, -1.5 * cw, 0);
  page.Put(base, "-1", 0, 0, (wide ? -2 : -2.5) * cw, -0.5 * ch);
  page.Put(base, "0", 0, 0.5, (wide ? -1.5 : -2) * cw, -0.5 * ch);
  page.Put(base, "1", 0, 1, (wide ? -1.5 : -2) * cw, -0.5 * ch);
  page.Put(italic, "x/a", xmax, 1, -1.5 * cw, ch);
  if (wide) {
    page.Put(italic, " /q", 0, 0.5, -7 * cw, -0.5 * ch);
    page.Put(symbol, comp == Component::T ? "t" : "s", 0, 0.5, -8 * cw, -0.6 * ch);
  } else {
    // Only Sxx, Sxz and Szz reach this branch, so the last choice, "zz", is the vertical stress.
    const char* subscript = comp == Component::Sxx ? "xx" : comp == Component::Sxz ? "xz" : "zz";
    const double ws = page.TextWidth(symbol, "s"), wsub = page.TextWidth(sub, subscript);
    page.Put(symbol, "s", 0, 0.5, -10 * cw, -0.8 * ch);
    page.Put(sub, subscript, 0, 0.5, -10 * cw + ws, -0.3 * ch);
    page.Put(italic, "/q", 0, 0.5, -10 * cw + ws + 1.05 * wsub, -0.6 * ch);
  }

  page.BeginTitle();
  page.TitlePiece(base, std::string("Strip Load on Elastic Half Plane - ") + StressWords(comp) + " Stress; ", 0);
  page.TitlePiece(symbol, " n ", -0.125 * ch);
  page.TitlePiece(base, soil::CFormat("= %g, ", s.nu), 0);
  page.TitlePiece(italic, " z/a ", -0.125 * ch);
  page.TitlePiece(base, soil::CFormat("= %g, ", s.za), 0);
  page.TitlePiece(italic, " c", -0.125 * ch, 1.1);
  page.TitlePiece(sub, "s", 0.125 * ch, 1.1);
  page.TitlePiece(italic, "t/a ", -0.125 * ch);
  page.TitlePiece(base, soil::CFormat("= %g.", s.tmax), 0);
  c.Font = base;
}

void Print(TFormTavrelStress& w) {
  TPrintDialog dialog;
  if (!dialog.Execute()) return;
  TPrinter& p = Printer();
  p.BeginDoc();
  // If drawing throws, EndDoc still runs before the exception goes on, so the printer document is
  // not left open.
  try {
    DrawPrintedFigure(w, p.Canvas(), p.PageWidth());
  } catch (...) {
    p.EndDoc();
    throw;
  }
  p.EndDoc();
}

}  // namespace tavrel_gui
