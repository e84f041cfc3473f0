// Writes the three column pictures, plain and coloured, after default runs,
// Vendrisk's also with its block-length notice, and a LaTeX document that
// includes them all, into the folder given as the only argument. The Voruze
// picture names \pictplotfontc without defining it, so the document defines
// it.
#include <cstdio>
#include <fstream>
#include <string>

#include "analytic_column.h"
#include "column_pictures.h"
#include "numerical_column.h"
#include "pile_impact.h"
#include "pile_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::vector<double> curve = vendrisk::PressureCurve(vendrisk::Params());
  // The sensor at 0.6 m: the block is too short, and the picture says so.
  vendrisk::Params deep;
  deep.x = 0.6;
  const std::vector<double> deepCurve = vendrisk::PressureCurve(deep);
  const quillarn::Run run = quillarn::RunColumn(quillarn::Params());
  voruze::PileRun pile;
  pile.Start();
  for (int i = 0; i < 535; ++i) pile.Tick();  // mid-reflection: stress of both signs
  const std::vector<double> midRun = pile.Stress();
  while (!pile.Ended()) pile.Tick();

  struct Sample {
    const char* name;
    std::string text;
  };
  const Sample samples[] = {
      {"vendrisk", columns::VendriskPicture(curve, 0.0005, false, dir + "/vendrisk.tex")},
      {"vendrisk-colour", columns::VendriskPicture(curve, 0.0005, true, dir + "/vendrisk-colour.tex")},
      {"vendrisk-notice", columns::VendriskPicture(deepCurve, 0.0005, true, dir + "/vendrisk-notice.tex",
                                                   vendrisk::BlockLengthNotice(deep))},
      {"quillarn", columns::QuillarnPicture(run.record, run.timeStep, 0.0005, false, dir + "/quillarn.tex")},
      {"quillarn-colour",
       columns::QuillarnPicture(run.record, run.timeStep, 0.0005, true, dir + "/quillarn-colour.tex")},
      {"voruze", voruze::PilePicture(pile.Stress(), pile.Elements(), false, dir + "/voruze.tex")},
      {"voruze-colour", voruze::PilePicture(midRun, pile.Elements(), true, dir + "/voruze-colour.tex")},
  };
  std::string document =
      "\\documentclass{article}\n\\usepackage{color}\n\\usepackage{pictex}\n"
      "\\font\\pictplotfontc=cmr5 at 4pt\n\\begin{document}\n";
  for (const Sample& s : samples) {
    std::ofstream out(dir + "/" + s.name + ".tex", std::ios::binary);
    out << s.text;
    if (!out) return 1;
    document += "\\input{" + std::string(s.name) + ".tex}\n\\clearpage\n";
  }
  document += "Figures \\ref{Fig:vendrisk} and \\ref{Fig:voruze-colour}.\n\\end{document}\n";
  std::ofstream doc(dir + "/columns.tex", std::ios::binary);
  doc << document;
  return doc ? 0 : 1;
}
