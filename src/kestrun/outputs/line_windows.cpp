/*
 * Holds the one table that tells the five line-load stress windows apart, and the lookup into it.
 * Each row gives a component's window name, caption, save-file name, field captions, help lines,
 * screen and page figure layout, PiCTeX picture layout, table factor and header, and the figures,
 * picture and table read only that row. The screen figure maps a stored value v to Y = screenScale
 * * v: -125 in four rows and 250 in the deviatoric row, so there a stored 0.5 lands at Y = 125,
 * and tableFactor 2 shows it as 1. The left half is negated only in the shear row.
 */
#include "line_windows.h"

#include <stdexcept>

namespace kestrun {

namespace {

// Picture y = 125 - 125 v: a stored value of +1 on the bottom edge, -1 on the
// top; stored values are first held within -1.25 .. 1.25.
constexpr double kDown = -125.0;
// The shear row is the only one that passes kUp where the others pass kDown; the deviatoric row
// passes 250 in both places.
constexpr double kUp = 125.0;
// Every row's picture passes this same bound.
constexpr double kClip = 1.25;

// One row per window: the table reads across, as the windows compare.
// clang-format off
const WindowTraits kWindows[] = {
    {Component::Szz, "FormKestrunSzz", "Line Load on Elastic Half Space : Vertical Normal Stress", "KNSzz", "nu = ", 19,
     false, "KestrunSzz\n\n", "This window shows the vertical normal stress as a function of x/z, for\n",
     "  Show approximate solution in right half.\n\n", false, "Vertical Normal",
     {{{F5, "s", -60, 1.35, 0.6}, {F2, "zz", kFollow, 1.2, 0.3}, {F5, "p", kFollow, 1.3, 0.6},
       {F4, "z/2F", kFollow, 0, 0.6}},
      4, {"1", "0", "-1"}, 1.0, -125.0, -11,
      1.01, 10, 0.5, true, "-1", "1", -2, -1.5, -1.5, "zz", nullptr, 1.14, -11},
     {"x from -150 to 500, y from -30 to 260", true, {"$1$", "$0$", "$-1$"}, kDown, kDown, kClip, -10.0, "$x/z$",
      -30.0, "$\\sigma_{zz} \\pi z/2F$", -35.0},
     1.0, "     x/z         Szz*pi*z/2*F  Approximation"},
    {Component::Sxx, "FormKestrunSxx", "Line Load on Elastic Half Space : Horizontal Normal Stress ", "KNSxx", "nu = ",
     19, true, "KestrunSxx\n\n", "This window shows the horizontal normal stress as a function of x/z, for\n",
     "  Show approximate solution in right half.\n\n", true, "Horizontal Normal",
     {{{F5, "s", -60, 1.35, 0.6}, {F2, "xx", kFollow, 1.2, 0.3}, {F5, "p", kFollow, 1.3, 0.6},
       {F4, "z/2F", kFollow, 0, 0.6}},
      4, {"1", "0", "-1"}, 1.0, -125.0, -11,
      1.01, 10, 0.5, false, "-1", "1", -2, -1.5, -1.5, "xx", nullptr, 1.14, -11},
     {"x from -150 to 500, y from -30 to 260", true, {"$1$", "$0$", "$-1$"}, kDown, kDown, kClip, -10.0, "$x/z$",
      -30.0, "$\\sigma_{xx} \\pi z/2F$", -35.0},
     1.0, "     x/z         Sxx*pi*z/2*F  Approximation"},
    // The shear stress is odd in x: the left halves show it negated.
    {Component::Sxz, "FormKestrunSxz", "Line Load on Elastic Half Space : Shear Stress", "KNSxz", "nu = ", 18, false,
     "KestrunSxz\n\n", "This window shows the shear stress as a function of x/z, for\n",
     "  Show approximate solution in right half.\n\n", true, "Shear",
     {{{F5, "s", -60, 1.35, 0.6}, {F2, "xz", kFollow, 1.2, 0.3}, {F5, "p", kFollow, 1.3, 0.6},
       {F4, "z/2F", kFollow, 0, 0.6}},
      4, {"1", "0", "-1"}, -1.0, -125.0, -13,
      1.01, 10, 0.5, false, "-1", "1", -2, -1.5, -1.5, "xz", nullptr, 1.14, -13},
     {"x from -150 to 500, y from -30 to 260", true, {"$1$", "$0$", "$-1$"}, kUp, kDown, kClip, -10.0, "$x/z$",
      -30.0, "$\\sigma_{xz} \\pi z/2F$", -35.0},
     1.0, "     x/z         Sxz*pi*z/2*F  Approximation"},
    {Component::S, "FormKestrunS", "Line Load on Elastic Half Space : Isotropic Stress ", "KNS", "nu =  ", 19, true,
     "KestrunS\n\n", "This window shows the isotropic stress as a function of x/z, for\n",
     "  Show approximate solution in right half.\n\n", false, "Isotropic",
     {{{F5, "sp", -51, 0, 0.6}, {F4, "z/F", -40, 0, 0.6}},
      2, {"1", "0", "-1"}, 1.0, -125.0, -11,
      1.25, 20, 0.5, false, "-1", "1", -3, -2, -2, nullptr, "sp", 1.13, -11},
     {"x from -150 to 500, y from  -30 to 260", true, {"$1$", "$0$", "$-1$"}, kDown, kDown, kClip, -10.0, "$x/z$",
      -30.0, "$\\sigma \\pi z/F$", -35.0},
     1.0, "     x/z           S*pi*z/F    Approximation"},
    // The deviatoric stress is stored as tau pi z/(2F) and shown as
    // tau pi z/F, upwards.
    {Component::T, "FormKestrunT", "Line Load on Elastic Half Space : Deviatoric Stress ", "KNT", "nu =  ", 19, true,
     "KestrunT\n\n", "This window shows the deviatoric stress as a function of x/z, for\n",
     "  Include approximate solution by dots.\n\n", false, "Deviatoric",
     {{{F5, "t", -51, 0, 0.6}, {F5, "p", -46, 0, 0.6}, {F4, "z/F", -39, 0, 0.6}},
      3, {"-1", "0", "1"}, 1.0, 250.0, -11,
      1.25, 20, -1.0, false, "1", "-1", -2, -2, -2, nullptr, "tp", 1.13, -11},
     {"x from -150 to 500, y from  -30 to 260", true, {"$-1$", "$0$", "$1$"}, 250.0, 250.0, kClip, -10.0, "$x/z$",
      -25.0, "$\\tau \\pi z/F$", -35.0},
     2.0, "     x/z           T*pi*z/F    Approximation"},
};
// clang-format on

}  // namespace

// A linear search returning the first matching row; the reference points into the static table, so
// it stays valid for the program's life and may be kept, as each stress window keeps it in
// traits_.
const WindowTraits& TraitsOf(Component c) {
  for (const auto& w : kWindows)
    if (w.component == c) return w;
  // Reached only for a Component value that has no row, such as one cast from an integer outside
  // the enumeration.
  throw std::invalid_argument("unknown stress component");
}

}  // namespace kestrun
