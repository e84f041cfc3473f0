// The output buttons of a stress window: PiCTeX picture, text table and
// printed figure. None of them computes: they write the finished run as it
// stands, so two outputs of one state are identical.
#pragma once

#include "canvas.h"

class TFormTavrelStress;

namespace tavrel_gui {

void SaveTeX(TFormTavrelStress& w);
void SaveTable(TFormTavrelStress& w);
void Print(TFormTavrelStress& w);

// The printed figure on a canvas of page width pageWidth (device pixels).
void DrawPrintedFigure(TFormTavrelStress& w, classlib::TCanvas& c, int pageWidth);

}  // namespace tavrel_gui
