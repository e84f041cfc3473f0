// What the screens of the column programs share: the figure of the pore
// pressure p/p0 against time over the time range of the two poroelastic
// columns (a square frame with a 10 x 10 grid, the curve and the axis texts),
// its two curves, and the copy of a figure onto a window. The pile's figure
// is Voruze's own (voruze_figure).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "canvas.h"

namespace column_windows {

// The frame of the pressure figure in a W x H image: 10 % margins, integer
// pixels.
struct FigureFrame {
  int left, right, top, bottom, w, h;
  FigureFrame(int W, int H);
};

// Clears the W x H image to white within a black outline (a solid black pen
// of width 1, which stays the pen).
void ClearOutlined(classlib::TCanvas& c, int W, int H);

// Clears the W x H figure, draws the frame and grid (blue with colour, else
// black), sets the pen for the curve (red with colour), lets curve draw it,
// and writes the axis texts in black with the time range T. A notice, when
// not empty, is one more line in black, centred over the figure in the
// margin above the frame, where nothing else is drawn.
void DrawPressureFigure(classlib::TCanvas& c, int W, int H, bool color, double T,
                        const std::function<void(classlib::TCanvas&, const FigureFrame&)>& curve,
                        const std::string& notice = {});

// The series curve: point i of 0..100 at x = left + (i w) / 100 (whole
// pixels), y = bottom - h curve[i].
void DrawSeriesCurve(classlib::TCanvas& c, const FigureFrame& f, const std::vector<double>& curve);

// The recorded pressure of the finite-difference run: point i at
// x = left + (i w) dt / T, y = bottom - h record[i], for i = 0..3999; the
// curve ends after the first point right of the frame.
void DrawRecordCurve(classlib::TCanvas& c, const FigureFrame& f, const std::vector<double>& record, double dt,
                     double T);

}  // namespace column_windows

namespace classlib {
class TForm;
}

namespace column_windows {

// Copies the W x H top-left rectangle of image onto the window with its
// top-left corner at (left, top).
void CopyToWindow(classlib::TForm& form, const QImage& image, int W, int H, int left, int top);

}  // namespace column_windows
