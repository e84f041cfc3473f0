/*
 * Builds the PiCTeX text of a moving-load depth-profile figure as one string. ProfilePicture
 * clamps the parameters and derives a label-safe base name from the file name. One PictexWriter
 * then takes, in this order, the frame and grid, the curves, and the labels, caption and figure
 * end, and Take hands back the text. The curves come from a MovingLoad built from nu, zeta and
 * v/c: one per depth row, each drawn at its depth plus the scaled field value.
 */
#include "dromvel_picture.h"

#include <cmath>

#include "c_format.h"
#include "filenames.h"
#include "moving_load.h"
#include "numparse.h"
#include "pictex_writer.h"

namespace dromvel {

namespace {

// Picture units per unit of x/l and of z/l: the box of 800 x 400 units spans
// x/l from -0.1 to 0.1 and z/l from 0 to 0.1.
constexpr double kUnitsPerLength = 400 / 0.1;

// "NAME=%3.1f" narrowed to two, three or four decimals below 0.1, 0.01 and
// 0.001 (the last test that applies decides).
std::string Narrowed(const char* name, double v, const char* tail) {
  const char* format = "%s=%3.1f%s";
  // The tests add up rather than exclude one another. For v = 0.05 only this one applies, giving
  // 0.05. For v = 0.0005 all three apply and the four-decimal format stands, giving 0.0005. For v
  // = 0.5 none applies and the text is 0.5.
  if (v < 0.1) format = "%s=%4.2f%s";
  if (v < 0.01) format = "%s=%5.3f%s";
  if (v < 0.001) format = "%s=%6.4f%s";
  return soil::CFormat(format, name, v, tail);
}

// Heavy lines every 200 units: five verticals from x = -400 to 400 and three horizontals from y =
// 0 down to -400. Then thin rules every 20 units between them; j runs 1 to 9, so no thin rule
// falls on a heavy line.
void WriteFrame(soil::PictexWriter& out, std::string_view base) {
  out.Line(std::string("% ").append(base));
  out.Head("[htbp]");
  out.Units("0.35pt");
  out.PlotArea("x from -600 to 400, y from -450 to  60");
  for (int i = -2; i <= 2; ++i) out.Plot(200 * i, -400, 200 * i, 0);
  for (int i = 0; i <= 2; ++i) out.Plot(-400, -200 * i, 400, -200 * i);
  out.Line("  \\linethickness=0.1pt");
  for (int i = -2; i <= 1; ++i)
    for (int j = 1; j <= 9; ++j) out.Rule(200 * i + 20 * j, -400, 200 * i + 20 * j, 0);
  for (int i = 0; i <= 1; ++i)
    for (int j = 1; j <= 9; ++j) out.Rule(-400, -200 * i - 20 * j, 400, -200 * i - 20 * j);
  out.Line("  \\linethickness=0.4pt");
}

// The displacement has 21 curves at z = 0, 0.005, ..., 0.1, each of 801 points spaced 0.00025 in
// x. The stress leaves out the surface row (20 curves from z = 0.005), each of 2001 points spaced
// 0.0001.
void WriteCurves(soil::PictexWriter& out, FieldKind kind, const Parameters& p) {
  const MovingLoad load(p.nu, p.zeta, p.vc);
  const bool w = kind == FieldKind::Displacement;
  // Picture units per unit of the value: w drawn downward, Szz upward.
  const double scale = w ? p.factor * 400 * 0.02 : p.factor * 400 * 0.001;
  const int first = w ? 0 : 1;
  const int half = w ? 400 : 1000;
  for (int i = first; i <= 20; ++i) {
    const double z = i * 0.1 / 20;
    out.BeginCurve();
    for (int k = -half; k <= half; ++k) {
      double x = k * 0.1 / half;
      // The displacement is not evaluated at x exactly 0; that point is taken at x = 1e-6 instead.
      if (w && k == 0) x = 1e-6;
      // Each curve sits on its depth line: z = 0.05 puts the baseline at -200 units. w is
      // subtracted, so it is drawn downward; Szz is added. With factor 1 a w of 1 moves the curve
      // 8 units, and an Szz of 1 moves it 0.4 units.
      const double y = w ? -kUnitsPerLength * z - scale * load.W(x, z) : -kUnitsPerLength * z + scale * load.Szz(x, z);
      out.CurvePoint(kUnitsPerLength * x, y);
    }
    out.EndCurve();
  }
}

void WriteLabels(soil::PictexWriter& out, FieldKind kind, const Parameters& p, std::string_view base) {
  out.Line("  \\arrow <4pt> [0.2,0.6] from -200.0 -450.0 to  200.0 -450.0");
  out.Line("  \\arrow <4pt> [0.2,0.6] from  200.0 -450.0 to -200.0 -450.0");
  out.Line("  \\small");
  out.Line("   \\put {$(x-vt)/l$} [c] at    0.0   50.0");
  out.Line("   \\put {$z/l$} [r] at -450.0 -200.0");
  // For factor 3, w gives trunc(16.67) = 16 and Szz gives trunc(333.83) = 333.
  const int label = PictureLabelNumber(kind, p.factor);
  if (kind == FieldKind::Displacement)
    out.Line(soil::CFormat("   \\put {$w=%d~P/\\mu$} [c] at    0.0 -430.0", label));
  else
    out.Line(soil::CFormat("   \\put {$\\sigma_{zz}=%d~P/l$} [c] at    0.0 -430.0", label));
  out.Line("   \\put {$-0.1~$} [c] at -400.0   16.0");
  out.Line("   \\put {$0.0$} [c] at    0.0   16.0");
  out.Line("   \\put {$0.1$} [c] at  400.0   16.0");
  out.Line("   \\put {$ 0.0$} [r] at -420.0    0.0");
  out.Line("   \\put {$ 0.1$} [r] at -420.0 -400.0");
  out.Line("  \\normalsize");
  out.EndPicture();
  out.Caption(PictureCaption(kind, p));
  out.Label(base);
  out.EndFigure();
}

// The parameters as the fields hold them, so that every value is finite.
Parameters Clamped(Parameters p) {
  // Each value goes through its field's clamp, as the parameter fields would hold it.
  p.nu = ClampField(Field::Nu, p.nu);
  p.zeta = ClampField(Field::Zeta, p.zeta);
  p.vc = ClampField(Field::Vc, p.vc);
  p.factor = ClampField(Field::Factor, p.factor);
  return p;
}

}  // namespace

std::string PictureCaption(FieldKind kind, const Parameters& p) {
  std::string caption = kind == FieldKind::Displacement ? "Moving point load, $w$:  "
                                                        : "Moving point load, $\\sigma_{zz}$:  ";
  // nu is printed as typed; zeta and v/c get only as many decimals as Narrowed picks from their
  // size.
  caption += "$\\nu=" + ShortestDecimal(p.nu) + "$, ";
  caption += Narrowed("$\\zeta", p.zeta, "$, ");
  caption += Narrowed("$v/c_{s}", p.vc, "$.");
  return caption;
}

int PictureLabelNumber(FieldKind kind, double factor) {
  return static_cast<int>(kind == FieldKind::Displacement ? 50 / factor : 1000 / factor + 0.5);
}

std::string ShortestDecimal(double v) {
  // Starting at one decimal makes 0 come out as 0.0. Each pass only adds digits, so the first text
  // that reads back exactly is the shortest one.
  for (int decimals = 1; decimals <= 17; ++decimals) {
    std::string text = soil::CFormat("%.*f", decimals, v);
    if (soil::ParseReal(text) == v) return text;
  }
  // Reached when even 17 fixed decimals do not read back, for example a value far below 1e-17 that
  // prints as zeros.
  return soil::CFormat("%.17g", v);
}

std::string ProfilePicture(FieldKind kind, const Parameters& given, std::string_view fileName) {
  // Clamping first keeps every value the curves and caption use finite.
  const Parameters p = Clamped(given);
  // The comment line and the label carry the same name, safe in a label.
  const std::string base = soil::LabelName(soil::FileBaseName(fileName));
  soil::PictexOptions options;
  options.curveHead = "  \\plot ";
  options.continuation = "\n        ";
  options.ruleTrailingBlank = false;
  soil::PictexWriter out(false, options);
  WriteFrame(out, base);
  WriteCurves(out, kind, p);
  WriteLabels(out, kind, p, base);
  return out.Take();
}

std::string DisplacementPicture(const Parameters& p, std::string_view fileName) {
  return ProfilePicture(FieldKind::Displacement, p, fileName);
}

std::string StressPicture(const Parameters& p, std::string_view fileName) {
  return ProfilePicture(FieldKind::Stress, p, fileName);
}

}  // namespace dromvel
