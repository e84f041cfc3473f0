#include "tavrel_outputs_gui.h"

#include "UnitTavrelStress.h"

namespace tavrel_gui {
// The picture, the table and the printed figure come with their writers.
void SaveTeX(TFormTavrelStress&) {}
void SaveTable(TFormTavrelStress&) {}
void Print(TFormTavrelStress&) {}
}  // namespace tavrel_gui
