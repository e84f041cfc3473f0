/*
 * Holds the fixed traits of the five strip-load stress windows in a table at namespace scope, one
 * row per Component: S, Sxx, Sxz, Szz and T. TraitsOf finds a window's row by its component. The
 * text outputs read stressWords, the picture settings and the two table headers from the returned
 * row. Because the table lives for the whole program, the returned reference stays valid after the
 * call. The rows are plain data, so editing a caption or header here changes every text written
 * for that window.
 */
#include "strip_windows.h"

#include <limits>
#include <stdexcept>

namespace tavrel {

namespace {

// Picture y = 125 - 125 v: a stress of +q on the bottom edge, -q on the top.
// The shear stress is odd in x: the left half shows it negated. The strip
// pictures write the stresses unclipped.
constexpr double kDown = -125.0;
// Only the Sxz row uses kUp, in the place where every other row's picture data holds kDown twice.
// That row also carries -1.0 where the others carry 1.0.
constexpr double kUp = 125.0;
// No finite value exceeds infinity, so using it as the bound leaves every stress as it is.
constexpr double kNoClip = std::numeric_limits<double>::infinity();

// One row per window: the table reads across, as the windows compare.
// clang-format off
const WindowTraits kWindows[] = {
    {Component::S, "FormTavrelS", "Strip Load on Elastic Half Space : Isotropic Stress ", "TVS", "nu =  ", 26, 1.0,
     {0, 1, 2, 5, 3, 4}, "TavrelS\n\n", "This window shows the isotropic stress as a function of x/a, for\n",
     "increasing values of t.\n\n", false, "s", "", -13, 1.0, true, 1.0, {20, -2.0, -1.5, -11, false, false},
     "Isotropic",
     {"x from -150 to 500, y from  -30 to 260", false, {"$1.0$", "$0$", "$-1.0$"}, kDown, kDown, kNoClip, -11.0,
      "$x/a$", -30.0, "$\\sigma/q$", -25.0},
     "     x/a           S/q        Approximation", "     x/a           S/q"},
    {Component::Sxx, "FormTavrelSxx", "Strip Load on Elastic Half Space : Horizontal Normal Stress", "TVSxx", "nu = ",
     25, 0.1, {0, 1, 3, 2, 4, 5}, "TavrelSxx\n\n",
     "This window shows the horiontal normal stress as a function of x/a, for\n", "increasing values of t.\n\n",
     false, "s", "xx", -13, 1.0, false, 1.0, {10, -2.5, -2.0, -13, false, false}, "Horizontal Normal",
     {"x from -150 to 500, y from  -30 to 275", false, {"$1$", "$0$", "$-1$"}, kDown, kDown, kNoClip, -10.0, "$x/a$",
      -30.0, "$\\sigma_{xx}/q$", -35.0},
     "     x/a           Sxx/q      Approximation", "     x/a           Sxx/q"},
    {Component::Sxz, "FormTavrelSxz", "Strip Load on Elastic Half Space : Shear Stress ", "TVSxz", "nu = ", 25, 0.1,
     {0, 1, 3, 2, 4, 5}, "Tavrel : Sxz\n\n",
     "This window shows the shear stress as a function of x/a, for increasing\n", "values of t.\n\n", false, "s",
     "xz", -11, -1.0, false, 1.0, {10, -2.5, -2.0, -11, true, false}, "Shear",
     {"x from -150 to 500, y from  -30 to 275", false, {"$1$", "$0$", "$-1$"}, kUp, kDown, kNoClip, -10.0, "$x/a$",
      -30.0, "$\\sigma_{xz}/q$", -35.0},
     "     x/a           Sxz/q      Approximation", "     x/a           Sxz/q"},
    {Component::Szz, "FormTavrelSzz", "Strip Load on Elastic Half Space : Vertical Normal Stress ", "TVSzz", "nu = ",
     25, 0.1, {0, 1, 3, 2, 4, 5}, "TavrelSzz\n\n",
     "This window shows the vertical normal stress as a function of x/a, for\n", "increasing values of t.\n\n",
     false, "s", "zz", -11, 1.0, false, 1.0, {10, -2.5, -2.0, -11, false, true}, "Vertical Normal",
     {"x from -150 to 500, y from  -30 to 275", false, {"$1$", "$0$", "$-1$"}, kDown, kDown, kNoClip, -10.0, "$x/a$",
      -30.0, "$\\sigma_{zz}/q$", -35.0},
     "     x/a           Szz/q      Approximation", "     x/a           Szz/q"},
    {Component::T, "FormTavrelT", "Strip Load on Elastic Half Space : Deviatoric Stress ", "TVT", "nu =  ", 26, 1.0,
     {0, 1, 2, 3, 4, 5}, "TavrelT\n\n", "This window shows the deviatoric stress as a function of x/a, for\n",
     "increasing values of t.\n\n", true, "t", "", -13, 1.0, false, 1.2, {20, -2.0, -1.5, -11, false, false},
     "Deviatoric",
     {"x from -150 to 500, y from  -30 to 260", false, {"$1.0$", "$0$", "$-1.0$"}, kDown, kDown, kNoClip, -11.0,
      "$x/a$", -30.0, "$\\tau/q$", -25.0},
     "     x/a           T/q         Approximation", "     x/a           T/q"},
};
// clang-format on

}  // namespace

// Searches the five rows in order and returns the first row whose component matches. A Component
// value with no row, such as one cast from an out-of-range integer, throws std::invalid_argument,
// and StripPictex and StripTable pass that on to their callers.
const WindowTraits& TraitsOf(Component c) {
  for (const auto& w : kWindows)
    if (w.component == c) return w;
  throw std::invalid_argument("unknown stress component");
}

}  // namespace tavrel
