// The output buttons of a stress window: PiCTeX picture, text table, print.
#pragma once

class TFormTavrelStress;

namespace tavrel_gui {
void SaveTeX(TFormTavrelStress& w);
void SaveTable(TFormTavrelStress& w);
void Print(TFormTavrelStress& w);
}  // namespace tavrel_gui
