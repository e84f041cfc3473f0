#include "column_pictures.h"

#include <cmath>
#include <cstddef>

#include "c_format.h"
#include "pictex_writer.h"

namespace columns {

namespace {

// What the analytic and the numerical picture do not share.
struct PressurePicture {
  std::string_view caption;
};

constexpr PressurePicture kVendrisk{"Shock wave in a porous medium - Analytical solution."};
constexpr PressurePicture kQuillarn{"Shock wave in a porous medium - Numerical solution."};

// The frame, 400 x 400 in units of 0.35 pt, with its dotted 10 x 10 grid.
void Frame(soil::PictexWriter& w) {
  w.Head();
  w.Units("0.35pt");
  w.PlotArea("x from -400 to 400, y from -40 to 400");
  if (w.Color()) {
    w.Line("  \\font\\pictplotfontc=cmr5 at 4pt ");
    w.PlotSymbol("blue");
  }
  w.Plot(0.0, 0.0, 0.0, 0.0);
  w.FrameRules(0.0, 0.0, 400.0, 400.0);
  w.Dots();
  for (int i = 1; i <= 9; ++i) w.Plot(40.0 * i, 0.0, 40.0 * i, 400.0);
  for (int i = 1; i <= 9; ++i) w.Plot(0.0, 40.0 * i, 400.0, 40.0 * i);
  w.Solid();
}

// The axis labels, the caption and the label of the file.
void Labels(soil::PictexWriter& w, const PressurePicture& kind, double T, std::string_view path,
            std::string_view notice = {}) {
  w.PlotSymbol("black");
  w.Line("  \\begin{scriptsize}");
  w.Put("$0$", "r", -12.0, 0.0);
  w.Put("$0$", "r", -3.0, -12.0);
  w.Put("$1$", "r", -10.0, 400.0);
  w.Put(soil::CFormat("%12.6g", std::isfinite(T) ? T : 0.0), "c", 400.0, -12.0);
  w.Put("$t~$(s)", "c", 197.5, -22.0);
  w.Line("   \\put {$p/p_{0}$} [r] at  -30.0  200");
  if (!notice.empty()) w.Put(notice, "c", 200.0, 420.0);
  w.Line("  \\end{scriptsize}");
  w.EndPicture();
  w.Caption(kind.caption);
  w.LabelFromPath(path);
  w.EndFigure();
}

}  // namespace

std::string VendriskPicture(const std::vector<double>& curve, double T, bool color, std::string_view path,
                            std::string_view notice) {
  soil::PictexWriter w(color);
  Frame(w);
  w.PlotSymbol("red");
  w.BeginCurve();
  for (std::size_t i = 0; i < curve.size(); ++i)
    if (std::isfinite(curve[i])) w.CurvePoint(400.0 * static_cast<double>(i) / 100.0, 400.0 * curve[i]);
  w.EndCurve();
  Labels(w, kVendrisk, T, path, notice);
  return w.Take();
}

std::string QuillarnPicture(const std::vector<double>& record, double dt, double T, bool color, std::string_view path) {
  soil::PictexWriter w(color);
  Frame(w);
  w.PlotSymbol("red");
  w.BeginCurve();
  // Items i = 0 .. 3999 (the record's last value is not drawn), ending after
  // the first item beyond the right edge of the frame.
  const std::size_t last = record.empty() ? 0 : record.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    const double x = 400.0 * static_cast<double>(i) * dt / T;
    if (!std::isfinite(x)) break;
    if (std::isfinite(record[i])) w.CurvePoint(x, 400.0 * record[i]);
    if (x > 400.0) break;
  }
  w.EndCurve();
  Labels(w, kQuillarn, T, path);
  return w.Take();
}

}  // namespace columns
