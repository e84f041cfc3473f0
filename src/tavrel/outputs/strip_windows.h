// What differs between the five stress windows of the strip-load program:
// their names and captions, fields, help lines, figure texts, picture and
// table, in one table indexed by the stress component.
#pragma once

#include "stress_picture.h"
#include "strip_component.h"

namespace tavrel {

// What differs between the printed figures of the five windows.
struct StripPageLayout {
  int grid;               // horizontal grid: Y = i/grid, i = 1 .. grid-1
  double minusOneDx;      // the value tick "-1", in widths of "a"
  double zeroOneDx;       // the value ticks "0" and "1"
  int subscriptHeight;    // the subscripts of the axis title and the title line
  bool firstOnMiddle;     // the first point of both halves lies on the middle line
  bool rightStartsExact;  // the right half starts from the exact value at x = 0
};

struct WindowTraits {
  Component component;
  const char* name;      // object name of the window
  const char* caption;   // caption of its title bar
  const char* fileName;  // default name of its save dialogs
  const char* nuLabel;
  int xmaxLabelLeft;
  double tmaxLower;
  // Tab order of the six focusable controls: 0 NU, 1 Z, 2 XMAX, 3 DTAU,
  // 4 TMAX, 5 the check box.
  int tabOrder[6];
  // Help: the first line, the lines that replace the second and third, and
  // whether the parameter lines carry the deviatoric window's spelling.
  const char* helpFirst;
  const char* helpSecond;
  const char* helpThird;
  bool deviatoricSpelling;
  // Screen figure: the letter of the axis title, its subscript, the height
  // of the subscript font, the sign of the left half and whether values are
  // held within -1.25 .. 1.25.
  const char* letter;
  const char* subscript;
  int subscriptHeight;
  double leftSign;
  bool held;
  // Without a subscript, "/q" follows the letter at this many letter widths.
  double slashAdvance;
  // The printed figure; its axis title is set as the screen's, with the
  // letter alone or with its subscript, and its left half shows
  // leftSign * v.
  StripPageLayout page;
  // The stress in the captions and titles of the picture, table and page.
  const char* stressWords;
  // The PiCTeX picture and the headers of the text table.
  soil::StressPictureLayout picture;
  const char* tableHeaderApprox;
  const char* tableHeader;
};

// Throws std::invalid_argument for a value outside the enumeration.
const WindowTraits& TraitsOf(Component c);

}  // namespace tavrel
