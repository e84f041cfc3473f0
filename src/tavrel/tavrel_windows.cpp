/*
 * Holds the traits of the five stress windows in one table and finds an entry by linear search on
 * its component. Each entry sets the window's name, caption and file name, its nu label and label
 * offsets, the lower bound of tmax, its tab order, help lines and axis-title text.
 */
#include "tavrel_windows.h"

namespace tavrel {

namespace {

// Only the shear entry carries -1.0 for the mirrored left half, only the isotropic entry clamps
// values, and only the deviatoric entry uses "t" and the deviatoric spelling. The isotropic and
// deviatoric entries have no subscript and allow tmax from 1.0 instead of 0.1.
const WindowTraits kWindows[] = {
    {Component::S, "FormTavrelS", "Strip Load on Elastic Half Space : Isotropic Stress ", "TVS", "nu =  ", 26, 1.0,
     {0, 1, 2, 5, 3, 4}, "TavrelS\n\n", "This window shows the isotropic stress as a function of x/a, for\n",
     "increasing values of t.\n\n", false, "s", "", -13, 1.0, true, "Isotropic"},
    {Component::Sxx, "FormTavrelSxx", "Strip Load on Elastic Half Space : Horizontal Normal Stress", "TVSxx", "nu = ",
     25, 0.1, {0, 1, 3, 2, 4, 5}, "TavrelSxx\n\n",
     "This window shows the horiontal normal stress as a function of x/a, for\n", "increasing values of t.\n\n",
     false, "s", "xx", -13, 1.0, false, "Horizontal Normal"},
    {Component::Sxz, "FormTavrelSxz", "Strip Load on Elastic Half Space : Shear Stress ", "TVSxz", "nu = ", 25, 0.1,
     {0, 1, 3, 2, 4, 5}, "Tavrel : Sxz\n\n",
     "This window shows the shear stress as a function of x/a, for increasing\n", "values of t.\n\n", false, "s",
     "xz", -11, -1.0, false, "Shear"},
    {Component::Szz, "FormTavrelSzz", "Strip Load on Elastic Half Space : Vertical Normal Stress ", "TVSzz", "nu = ",
     25, 0.1, {0, 1, 3, 2, 4, 5}, "TavrelSzz\n\n",
     "This window shows the vertical normal stress as a function of x/a, for\n", "increasing values of t.\n\n",
     false, "s", "zz", -11, 1.0, false, "Vertical Normal"},
    {Component::T, "FormTavrelT", "Strip Load on Elastic Half Space : Deviatoric Stress ", "TVT", "nu =  ", 26, 1.0,
     {0, 1, 2, 3, 4, 5}, "TavrelT\n\n", "This window shows the deviatoric stress as a function of x/a, for\n",
     "increasing values of t.\n\n", true, "t", "", -13, 1.0, false, "Deviatoric"},
};

}  // namespace

// The search goes through five entries; a value that matches none returns the first, isotropic
// entry.
const WindowTraits& TraitsOf(Component c) {
  for (const auto& w : kWindows)
    if (w.component == c) return w;
  return kWindows[0];
}

}  // namespace tavrel
