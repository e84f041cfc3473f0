/*
 * Fills the two program tables, built on the stress-window pattern, that the shared tests run
 * over. Each entry reaches a program's own forms and shared area, and adapts the pattern's generic
 * window type to that program's form type so the tests can read its time edits and exact values.
 * The program-specific image width and five-tick case close each table.
 */
#include "stress_programs.h"

#include "UnitKestrun.h"
#include "UnitKestrunS.h"
#include "UnitKestrunSxx.h"
#include "UnitKestrunSxz.h"
#include "UnitKestrunSzz.h"
#include "UnitKestrunT.h"
#include "UnitTavrel.h"
#include "UnitTavrelS.h"
#include "UnitTavrelSxx.h"
#include "UnitTavrelSxz.h"
#include "UnitTavrelSzz.h"
#include "UnitTavrelT.h"
#include "kestrun_shared_area.h"
#include "tavrel_shared_area.h"

namespace stresstest {

namespace {

// Unchecked cast: only a window taken from this program's own table may be passed, never one from
// the other program.
TFormKestrunStress* K(stress_windows::TStressForm* w) { return static_cast<TFormKestrunStress*>(w); }
TFormTavrelStress* T(stress_windows::TStressForm* w) { return static_cast<TFormTavrelStress*>(w); }

}  // namespace

// The reset lambda assigns a default-built shared area, so each test starts from the program's
// default parameters.
const StressProgram kKestrun = {
    "Kestrun",
    [] { CreateKestrunForms(); },
    [] { kestrun::Shared() = kestrun::SharedArea{}; },
    []() -> stress_windows::TOptionsForm* { return FormKestrun; },
    [](int option) -> stress_windows::TStressForm* {
      // The order must match the option index, 0 Szz to 4 T, and the option must lie in 0 to 4.
      TFormKestrunStress* w[] = {FormKestrunSzz, FormKestrunSxx, FormKestrunSxz, FormKestrunS, FormKestrunT};
      return w[option];
    },
    [](stress_windows::TStressForm* w) { return K(w)->EditTMAX; },
    [](stress_windows::TStressForm* w) { return K(w)->EditDTAU; },
    [](stress_windows::TStressForm* w) -> const std::vector<double>& { return K(w)->run.exactValues(); },
    "KNSxz",
    655,
    2,
    0.4,
};

const StressProgram kTavrel = {
    "Tavrel",
    [] { CreateTavrelForms(); },
    [] { tavrel::Shared() = tavrel::SharedArea{}; },
    []() -> stress_windows::TOptionsForm* { return FormTavrel; },
    [](int option) -> stress_windows::TStressForm* {
      // The same order as Kestrun's list, so one option index opens the matching window in either
      // program.
      TFormTavrelStress* w[] = {FormTavrelSzz, FormTavrelSxx, FormTavrelSxz, FormTavrelS, FormTavrelT};
      return w[option];
    },
    [](stress_windows::TStressForm* w) { return T(w)->EditTMAX; },
    [](stress_windows::TStressForm* w) { return T(w)->EditDTAU; },
    [](stress_windows::TStressForm* w) -> const std::vector<double>& { return T(w)->run.exactValues(); },
    "TVSxz",
    737,
    3,
    0.04,
};

}  // namespace stresstest
