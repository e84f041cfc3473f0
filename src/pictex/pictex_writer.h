// The text of a PiCTeX picture inside a LaTeX figure environment, built line by
// line with the conventions that every program of the suite shares:
//  - every line ends with a line feed; leading and trailing blanks are kept;
//  - picture commands carry two leading blanks, text labels three, the picture
//    head and tail, caption and label one, the figure lines none;
//  - computed coordinates are written "%6.1f", in the C locale;
//  - a curve is one \plot over several lines, five points to a line;
//  - colour commands appear only when the picture is made with colour; such a
//    picture names \pictplotfontc and \color, which the including document
//    must provide (the file loads and defines nothing). Every \color stands in
//    a group of its own: PiCTeX boxes the plot symbol and a \put text, so
//    without that group the colour would be switched on inside the box and
//    restored outside it, and colour the rest of the document.
// Coordinates must be finite; the writer prints what it is given.
#pragma once

#include <string>
#include <string_view>

#include "c_format.h"

namespace soil {

// The letter that stands in a figure label for each printable character
// that breaks a \label or the \ref to it: % # ~ \ { }. All others (the
// blank, _ ^ & $ among them) pass through both unchanged.
inline constexpr char kLabelStandIn = 'x';

// name with every such character replaced by kLabelStandIn, one for one, so
// that "50%_done" gives "50x_done"; all other bytes are kept.
std::string LabelName(std::string_view name);

// Variants of the line forms for the programs whose pictures differ from the
// common ones; the defaults give the common forms.
struct PictexOptions {
  // What a curve begins with, before its first item.
  std::string_view curveHead = "  \\plot";
  // What follows every fifth item of a curve (BeginCurve() without argument).
  std::string_view continuation = "\n ";
  // Whether a \putrule line ends with a blank.
  bool ruleTrailingBlank = true;
};

class PictexWriter {
 public:
  explicit PictexWriter(bool color, PictexOptions options = {})
      : color_(color),
        curveHead_(options.curveHead),
        ruleTrailingBlank_(options.ruleTrailingBlank),
        continuation_(options.continuation),
        defaultContinuation_(options.continuation) {}

  bool Color() const { return color_; }
  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

  // One literal line; the line feed is added.
  void Line(std::string_view literal);

  // "\begin{figure}" + placement, then " \beginpicture".
  void Head(std::string_view placement = "[htb]");
  // "  \setcoordinatesystem units <unit,unit> point at 0 0".
  void Units(std::string_view unit);
  // "  \setplotarea " + limits, e.g. "x from -150 to 500, y from  -30 to 260".
  void PlotArea(std::string_view limits);

  // "  \putrule from %6.1f %6.1f to %6.1f %6.1f " (the trailing blank unless
  // the options leave it out).
  void Rule(double x1, double y1, double x2, double y2);
  // The four rules of a box: bottom, left, top, right, in that order.
  void FrameRules(double x0, double y0, double x1, double y1);
  // A straight line: "  \plot %6.1f %6.1f %6.1f %6.1f /".
  void Plot(double x1, double y1, double x2, double y2);

  void Dots();    // "  \setdots <1.5pt> "
  void Dashes();  // "  \setdashes <3pt> "
  void Solid();   // "  \setsolid "
  // "  \setplotsymbol({{\color{NAME}\pictplotfontc .}}) ", only with colour.
  void PlotSymbol(std::string_view colour);

  // A curve: the curve head ("  \plot" unless the options give another), one
  // item " %6.1f %6.1f" per point, the continuation after every fifth item
  // (a line feed and one blank unless the options or the call ask for
  // another), " /" and a line feed at the end.
  void BeginCurve();
  void BeginCurve(std::string_view continuation);
  void CurvePoint(double x, double y);
  void EndCurve();

  // "   \put {TEXT} [ALIGN] at %6.1f %6.1f"; align is r, l, c ...
  void Put(std::string_view text, std::string_view align, double x, double y);
  // With colour "   \put {{\color{NAME}TEXT}} [ALIGN] at ...", else as Put.
  void PutColored(std::string_view colour, std::string_view text, std::string_view align, double x, double y);

  void EndPicture();                    // " \endpicture"
  void Caption(std::string_view text);  // " \caption{TEXT}"
  // " \label{Fig:NAME}" with NAME made safe by LabelName.
  void Label(std::string_view name);
  // The label of a chosen file: the name after the last '/' or '\', up to its
  // first full stop, at most 24 characters, made safe by LabelName.
  void LabelFromPath(std::string_view path);
  void EndFigure();  // "\end{figure}"

 private:
  bool color_;
  std::string curveHead_;
  bool ruleTrailingBlank_;
  std::string text_;
  int curveItems_ = 0;
  std::string continuation_;
  std::string defaultContinuation_;
};

}  // namespace soil
