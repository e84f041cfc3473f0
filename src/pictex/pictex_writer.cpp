/*
 * Builds the text of a picture by appending to text_. Each method first writes its prefix and then
 * ends the line through Line, which adds the line feed. A curve spans three kinds of call that
 * share curveItems_ and continuation_. BeginCurve writes the head with no line feed, CurvePoint
 * appends items, and EndCurve closes the \plot. They must come in that order, with no other writes
 * in between.
 */
#include "pictex_writer.h"

#include "filenames.h"

namespace soil {

void PictexWriter::Line(std::string_view literal) {
  text_.append(literal);
  text_.push_back('\n');
}

void PictexWriter::Head(std::string_view placement) {
  // The placement follows directly with no blank, so "[htb]" gives "\begin{figure}[htb]".
  text_.append("\\begin{figure}").append(placement).push_back('\n');
  Line(" \\beginpicture");
}

void PictexWriter::Units(std::string_view unit) {
  text_.append("  \\setcoordinatesystem units <").append(unit).append(",").append(unit);
  Line("> point at 0 0");
}

void PictexWriter::PlotArea(std::string_view limits) {
  text_.append("  \\setplotarea ");
  Line(limits);
}

void PictexWriter::Rule(double x1, double y1, double x2, double y2) {
  // The two formats differ only in the trailing blank, which the options choose.
  Line(CFormat(ruleTrailingBlank_ ? "  \\putrule from %6.1f %6.1f to %6.1f %6.1f "
                                  : "  \\putrule from %6.1f %6.1f to %6.1f %6.1f",
               x1, y1, x2, y2));
}

void PictexWriter::FrameRules(double x0, double y0, double x1, double y1) {
  Rule(x0, y0, x1, y0);
  Rule(x0, y0, x0, y1);
  Rule(x0, y1, x1, y1);
  Rule(x1, y0, x1, y1);
}

void PictexWriter::Plot(double x1, double y1, double x2, double y2) {
  Line(CFormat("  \\plot %6.1f %6.1f %6.1f %6.1f /", x1, y1, x2, y2));
}

void PictexWriter::Dots() { Line("  \\setdots <1.5pt> "); }
void PictexWriter::Dashes() { Line("  \\setdashes <3pt> "); }
void PictexWriter::Solid() { Line("  \\setsolid "); }

void PictexWriter::PlotSymbol(std::string_view colour) {
  // Without colour nothing is written at all, so callers may call this unconditionally.
  if (!color_) return;
  text_.append("  \\setplotsymbol({{\\color{").append(colour);
  Line("}\\pictplotfontc .}}) ");
}

void PictexWriter::BeginCurve() { BeginCurve(defaultContinuation_); }

void PictexWriter::BeginCurve(std::string_view continuation) {
  text_.append(curveHead_);
  // The count restarts, so the continuation falls after items 5, 10, and so on of this curve
  // alone.
  curveItems_ = 0;
  continuation_.assign(continuation);
}

void PictexWriter::CurvePoint(double x, double y) {
  text_.append(CFormat(" %6.1f %6.1f", x, y));
  // With 12 points the continuation follows the 5th and 10th items. With exactly 10 it also
  // follows the last, so the closing " /" starts a new line under the default continuation.
  if (++curveItems_ % 5 == 0) text_.append(continuation_);
}

void PictexWriter::EndCurve() {
  Line(" /");
  curveItems_ = 0;
}

void PictexWriter::Put(std::string_view text, std::string_view align, double x, double y) {
  PutColored({}, text, align, x, y);
}

void PictexWriter::PutColored(std::string_view colour, std::string_view text, std::string_view align, double x,
                              double y) {
  // An empty colour, or a writer without colour, gives exactly the Put form.
  const bool coloured = color_ && !colour.empty();
  text_.append("   \\put {");
  if (coloured) text_.append("{\\color{").append(colour).append("}");
  text_.append(text);
  if (coloured) text_.push_back('}');
  // The alignment is copied as given, between brackets, and "at" is followed by the formatted
  // coordinates.
  text_.append("} [").append(align).append("] at");
  Line(CFormat(" %6.1f %6.1f", x, y));
}

void PictexWriter::EndPicture() { Line(" \\endpicture"); }

void PictexWriter::Caption(std::string_view text) {
  text_.append(" \\caption{").append(text);
  Line("}");
}

std::string LabelName(std::string_view name) {
  std::string safe(name);
  for (char& c : safe)
    if (std::string_view("%#~\\{}").find(c) != std::string_view::npos) c = kLabelStandIn;
  return safe;
}

void PictexWriter::Label(std::string_view name) {
  text_.append(" \\label{Fig:").append(LabelName(name));
  Line("}");
}

void PictexWriter::LabelFromPath(std::string_view path) { Label(FileBaseLabel(path)); }

void PictexWriter::EndFigure() { Line("\\end{figure}"); }

}  // namespace soil
