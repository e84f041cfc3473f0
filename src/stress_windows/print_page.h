// The printed page of the stress programs: a box twice as wide as high with
// margins of a tenth of the page width, figure coordinates X across the box
// (0 .. 2 xmax) and Y down it (0 .. 1), a dotted blue grid, the curve in two
// halves mirrored about the centre, an optional legend, and texts placed by
// offsets in multiples of the width and height of "a" in the base font.
#pragma once

#include <functional>
#include <string>

#include "canvas.h"

namespace stress_windows {

struct PrintBox {
  int m, W, H;
};
PrintBox PrintBoxFor(int pageWidth);

class PrintPage {
 public:
  // Selects the base font and measures cw and ch.
  PrintPage(classlib::TCanvas& c, int pageWidth, double xmax, const classlib::TFont& base);

  int X(double fx, double dx = 0) const;
  int Y(double fy, double dy = 0) const;

  // The white box with its black frame and the grid: 19 vertical lines and
  // n - 1 horizontal ones.
  void FrameAndGrid(int n);
  // The two halves with a red pen of width 2, the left one through
  // X = xmax - x_i, the right one through X = xmax + x_i; with the legend the
  // right half is green. leftY and rightY give the Y of point i.
  void Halves(int N, const double* x, const std::function<double(int)>& leftY, const std::function<double(int)>& rightY,
              bool legend);
  // A text with its top-left corner at the figure point plus offsets.
  void Put(const classlib::TFont& f, const std::string& text, double fx, double fy, double dx, double dy);
  double TextWidth(const classlib::TFont& f, const std::string& text);

  // The title line three character heights below the box: pieces one after
  // another, each advancing by its width times the given factor.
  void BeginTitle();
  void TitlePiece(const classlib::TFont& f, const std::string& text, double dy, double advance = 1.0);

  double cw = 0, ch = 0;

 private:
  classlib::TCanvas& c_;
  classlib::TFont base_;
  double m_, sx_, sy_, xmax_;
  double titleX_ = 0;
};

}  // namespace stress_windows
