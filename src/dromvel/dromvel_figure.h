// The moving-load program's figures: the depth-profile figure of w or Szz,
// drawn by one procedure on the screen image, on the 1000 x 600 bitmap image
// or on a printed page (what differs between the three is a row of
// settings), the header of the printed page, and the canvas parts of the
// colour field: its picture's frame and load, and the two legend bars.
#pragma once

#include "canvas.h"
#include "colour_field.h"
#include "moving_load.h"
#include "parameters.h"
#include "profile_figure.h"

namespace dromvel_gui {

struct FigureFonts {
  classlib::TFont normal, symbol, italic, small;
};

struct FigureSettings {
  dromvel::FigureCanvas canvas;
  bool background;             // white rectangle over the whole canvas first
  classlib::PenStyle gridPen;  // dotted on screen and bitmap, solid on paper
  int curvePenWidth;           // 1, and 2 on paper
  bool printerLabels;          // numbers and label parts in the symbol font, offsets in cells
  double axisNameOffset;       // "(x-vt)/l" this many text heights above the top
};

const FigureSettings& SettingsOf(dromvel::FigureCanvas canvas);

// The figure: background (screen, bitmap: the rectangle 0, 0 .. width,
// height), axis numbers and names, the 40 x 20 grid, the profiles of the
// load's solution, the scale arrow and its label.
void DrawProfileFigure(classlib::TCanvas& cv, dromvel::FigureCanvas canvas, dromvel::FieldKind kind,
                       const dromvel::FigureGeometry& g, const dromvel::MovingLoad& load, double factor,
                       const FigureFonts& fonts, int width, int height);

// The colour field's picture before its columns: the whole canvas cleared to
// white, the frame of the field, 2r x h, and the load's arrow, whose tip
// touches the surface at row 20 of column r.
void DrawFieldBackground(classlib::TCanvas& pic, int r, int h);

// A legend bar before its bands: white, framed, r x 5.
void DrawLegendFrame(classlib::TCanvas& bar, int r);

// The legend bands first .. last of the two bars, in the colours of the
// positive and of the negative values.
void DrawLegendBands(classlib::TCanvas& positive, classlib::TCanvas& negative, int first, int last, int r);

// The printed page's header above the profile figure, from the margin
// pageWidth / 10: the title and the quantity in the bold font, then nu, zeta
// and v/c of p with their values. Returns the y where the figure begins.
int DrawPrintHeader(classlib::TCanvas& cv, int pageWidth, dromvel::FieldKind kind, const dromvel::Parameters& p,
                    const classlib::TFont& bold, const FigureFonts& fonts);

}  // namespace dromvel_gui
