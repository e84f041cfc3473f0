// What differs between the five stress windows of the strip-load program:
// their names and captions, fields, help lines, figure texts, picture and
// table, in one table indexed by the stress component.
#pragma once

#include "stress_picture.h"
#include "strip_component.h"

namespace tavrel {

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
