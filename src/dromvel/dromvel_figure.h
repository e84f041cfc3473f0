// The depth-profile figure of w or Szz, drawn by one procedure on the
// screen image, on the 1000 x 600 bitmap image or on a printed page; what
// differs between the three is a row of settings.
#pragma once

#include "canvas.h"
#include "colour_field.h"
#include "moving_load.h"
#include "profile_figure.h"

namespace dromvel {

struct FigureFonts {
  classlib::TFont normal, symbol, italic, small;
};

struct FigureSettings {
  FigureCanvas canvas;
  bool background;              // white rectangle over the whole canvas first
  classlib::PenStyle gridPen;   // dotted on screen and bitmap, solid on paper
  int curvePenWidth;            // 1, and 2 on paper
  bool printerLabels;           // numbers and label parts in the symbol font, offsets in cells
  double axisNameOffset;        // "(x-vt)/l" this many text heights above the top
};

const FigureSettings& SettingsOf(FigureCanvas canvas);

// The figure: background (screen, bitmap: the rectangle 0, 0 .. width,
// height), axis numbers and names, the 40 x 20 grid, the profiles of the
// load's solution, the scale arrow and its label.
void DrawProfileFigure(classlib::TCanvas& cv, FigureCanvas canvas, FieldKind kind, const FigureGeometry& g,
                       const MovingLoad& load, double factor, const FigureFonts& fonts, int width, int height);

}  // namespace dromvel
