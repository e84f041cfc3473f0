// What differs between the five stress windows of the line-load program:
// their names and captions, fields, help lines, screen and printed figures,
// picture and table, in one table indexed by the stress component.
#pragma once

#include "line_load.h"
#include "stress_picture.h"

namespace kestrun {

// Font holders of the figures: 1 tick labels, 2 subscripts, 3 base font of
// the page, 4 italic texts, 5 Greek letters, 6 numbers of the page title.
enum FontHolder { F1 = 1, F2, F3, F4, F5, F6 };

// One piece of the screen title: its font, its text, and either the plot
// unit X where it starts or, with kFollow, the end of the previous piece,
// which lies advance times the previous piece's width further on.
inline constexpr double kFollow = -1e9;
struct TitlePiece {
  FontHolder font;
  const char* text;
  double x;
  double advance;
  double rise;  // the top lies rise times the Greek letters' height above the centre line
};

struct FigureLayout {
  // Screen.
  TitlePiece title[4];
  int titlePieces;
  const char* valueTicks[3];  // at Y = 0, 125, 250
  double leftSign;            // the left half shows sign * v (the shear stress is odd in x)
  double screenScale;         // Y = screenScale * v, in both halves
  int smallHeight;            // height of the tick and subscript fonts
  // Page.
  double printClip;                // held within -printClip .. printClip after the first point
  int printGrid;                   // horizontal grid: Y = i/n, i = 1 .. n-1
  double printScale;               // Y = 0.5 + printScale * v
  bool rightStartsExact;           // the right half starts from the exact value at x = 0
  const char* topTick;             // at (0, 0)
  const char* bottomTick;          // at (0, 1)
  double topDx, zeroDx, bottomDx;  // in widths of "a"
  const char* subscript;           // sigma with a subscript, or
  const char* greekPair;           // a pair of Greek letters before "z/F"
  double cAdvance;                 // advance after " c" in the title line
  int printSubscriptHeight;        // the subscripts of the axis title and the title line
};

struct WindowTraits {
  Component component;
  const char* name;      // object name of the window
  const char* caption;   // caption of its title bar
  const char* fileName;  // default name of its save dialogs
  const char* nuLabel;
  int dtauLabelLeft;
  bool tauHint;
  const char* helpFirst;
  const char* helpSecond;
  const char* helpOption;
  // The approximation check box computes the frame again (else it redraws).
  bool recomputeOnApprox;
  // The stress in the captions and titles of the picture, table and page.
  const char* stressWords;
  FigureLayout figure;
  // The PiCTeX picture and the text table.
  soil::StressPictureLayout picture;
  // Stored value times this is the value in the unit of the figure and the
  // table (the maximum error included).
  double tableFactor;
  const char* tableHeader;
};

// Throws std::invalid_argument for a value outside the enumeration.
const WindowTraits& TraitsOf(Component c);

}  // namespace kestrun
