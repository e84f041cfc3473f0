#include "tavrel_outputs_gui.h"

#include <cmath>
#include <string>

#include "UnitTavrelStress.h"
#include "output_file.h"
#include "printer.h"
#include "strip_outputs.h"
#include "tavrel_data.h"

using namespace classlib;
using tavrel::Component;

namespace tavrel_gui {

namespace {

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
  suite::WriteTextFile(path, tavrel::StripTable(DataOf(w), w.CheckBoxApprox->Checked()));
}

PrintBox PrintBoxFor(int pageWidth) {
  const int m = int(0.1 * pageWidth);
  const int W = pageWidth - 2 * m;
  return {m, W, W / 2};
}

void DrawPrintedFigure(TFormTavrelStress& w, TCanvas& c, int pageWidth) {
  const auto& s = tavrel::Shared();
  const Component comp = w.component();
  const bool wide = comp == Component::S || comp == Component::T;  // isotropic and deviatoric layout
  const TFont base = TFont::Make("Times New Roman", -12);
  const TFont italic = TFont::Make("Times New Roman", -13, true);
  const TFont symbol = TFont::Make("Symbol", -13, true);
  const TFont sub = TFont::Make("Times New Roman", comp == Component::Sxx ? -13 : -11, true);
  const TFont red = TFont::Make("MS Sans Serif", -13, false, clr::Red);
  const TFont green = TFont::Make("MS Sans Serif", -13, false, clr::Green);

  c.Pen.Color = clr::Black;
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Width = 1;
  c.Font = base;
  const PrintBox box = PrintBoxFor(pageWidth);
  const double m = box.m, xmax = s.xmax;
  const double sx = box.W / (2 * xmax), sy = box.H / 1.0;
  const double cw = c.TextWidth("a"), ch = c.TextHeight("a");
  auto X = [&](double fx, double dx = 0) { return TruncPixel(m + sx * fx + dx); };
  auto Y = [&](double fy, double dy = 0) { return TruncPixel(m + sy * fy + dy); };

  c.Brush.Color = clr::White;
  c.Brush.Style = BrushStyle::Solid;
  c.Rectangle(int(m), int(m), X(2 * xmax), Y(1));

  c.Pen.Style = PenStyle::Dot;
  c.Pen.Color = clr::Blue;
  for (int i = 1; i <= 19; ++i) {
    c.MoveTo(X(i * 2 * xmax / 20), Y(0));
    c.LineTo(X(i * 2 * xmax / 20), Y(1));
  }
  const int n = wide ? 20 : 10;
  for (int i = 1; i < n; ++i) {
    c.MoveTo(X(0), Y(double(i) / n));
    c.LineTo(X(2 * xmax), Y(double(i) / n));
  }
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Width = 2;
  c.Pen.Color = clr::Red;

  const int N = w.npoints;
  const auto& x = w.run.xValues();
  const auto& exact = w.run.exactValues();
  const auto& approx = w.run.approxValues();
  const double sign = comp == Component::Sxz ? -1.0 : 1.0;
  c.MoveTo(X(xmax - x[0]), Y(comp == Component::Sxz ? 0.5 : 0.5 + 0.5 * exact[0]));
  for (int i = 1; i <= N; ++i) c.LineTo(X(xmax - x[i]), Y(0.5 + sign * 0.5 * exact[i]));

  if (s.showApprox) {
    c.Font = red;
    c.TextOut(X(0.1 * 2 * xmax), Y(0.1), "Exact solution");
    c.Font = green;
    c.TextOut(X(0.7 * 2 * xmax), Y(0.1), "Approximate solution");
    c.Font = base;
    c.Pen.Color = clr::Green;
  }
  const auto& right = s.showApprox ? approx : exact;
  double first = 0.5 + 0.5 * right[0];
  if (comp == Component::Szz) first = 0.5 + 0.5 * exact[0];
  if (comp == Component::Sxz) first = 0.5;
  c.MoveTo(X(xmax + x[0]), Y(first));
  for (int i = 1; i <= N; ++i) c.LineTo(X(xmax + x[i]), Y(0.5 + 0.5 * right[i]));

  c.Pen.Width = 1;
  c.Pen.Color = clr::Black;
  c.Brush.Color = clr::White;

  auto put = [&](const TFont& f, const std::string& t, double fx, double fy, double dx, double dy) {
    c.Font = f;
    c.TextOut(X(fx, dx), Y(fy, dy), t);
  };
  put(base, "0", xmax, 1, -0.5 * cw, 0);
  put(base, std::to_string(int(xmax)), 2 * xmax, 1, -cw, 0);
  put(base, std::to_string(int(-xmax)), 0, 1, -1.5 * cw, 0);
  put(base, "-1", 0, 0, (wide ? -2 : -2.5) * cw, -0.5 * ch);
  put(base, "0", 0, 0.5, (wide ? -1.5 : -2) * cw, -0.5 * ch);
  put(base, "1", 0, 1, (wide ? -1.5 : -2) * cw, -0.5 * ch);
  put(italic, "x/a", xmax, 1, -1.5 * cw, ch);
  if (wide) {
    put(italic, " /q", 0, 0.5, -7 * cw, -0.5 * ch);
    put(symbol, comp == Component::T ? "t" : "s", 0, 0.5, -8 * cw, -0.6 * ch);
  } else {
    c.Font = symbol;
    const double ws = c.TextWidth("s");
    const char* subscript = comp == Component::Sxx ? "xx" : comp == Component::Sxz ? "xz" : "zz";
    c.Font = sub;
    const double wsub = c.TextWidth(subscript);
    put(symbol, "s", 0, 0.5, -10 * cw, -0.8 * ch);
    put(sub, subscript, 0, 0.5, -10 * cw + ws, -0.3 * ch);
    put(italic, "/q", 0, 0.5, -10 * cw + ws + 1.05 * wsub, -0.6 * ch);
  }

  // The title line, piece by piece.
  const double yt = m + sy + 3 * ch;
  double px = m;
  auto piece = [&](const TFont& f, const std::string& t, double dy, double advance) {
    c.Font = f;
    c.TextOut(TruncPixel(px), TruncPixel(yt + dy), t);
    px += advance * c.TextWidth(t);
  };
  piece(base, std::string("Strip Load on Elastic Half Plane - ") + StressWords(comp) + " Stress; ", 0, 1.0);
  piece(symbol, " n ", -0.125 * ch, 1.0);
  piece(base, suite::Format("= %g, ", s.nu), 0, 1.0);
  piece(italic, " z/a ", -0.125 * ch, 1.0);
  piece(base, suite::Format("= %g, ", s.za), 0, 1.0);
  piece(italic, " c", -0.125 * ch, 1.1);
  piece(sub, "s", 0.125 * ch, 1.1);
  piece(italic, "t/a ", -0.125 * ch, 1.0);
  piece(base, suite::Format("= %g.", s.tmax), 0, 1.0);
  c.Font = base;
}

void Print(TFormTavrelStress& w) {
  TPrintDialog dialog;
  if (!dialog.Execute()) return;
  TPrinter& p = Printer();
  p.BeginDoc();
  try {
    DrawPrintedFigure(w, p.Canvas(), p.PageWidth());
  } catch (...) {
    p.EndDoc();
    throw;
  }
  p.EndDoc();
}

}  // namespace tavrel_gui
