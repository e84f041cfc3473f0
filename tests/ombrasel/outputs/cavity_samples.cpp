// Writes cavity pictures and a LaTeX document that includes them into the
// given folder, for typesetting with pdflatex.
#include <fstream>
#include <iostream>
#include <string>

#include "cavity_picture.h"

// Needs the output folder as its argument and returns 2 without it. Each picture is written with
// its own path, from which CavityPicture takes the figure label the document refers to.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string dir = argv[1];
  struct Sample {
    const char* name;
    // Values follow CavityParams member order: N, cT/a, ctmax/a, r/a and ν; empty braces take the
    // defaults.
    ombrasel::CavityParams p;
    bool color;
  } samples[] = {
      {"cavity-default", {}, true},
      {"cavity-plain", {}, false},
      {"cavity-wall", {1000, 500, 20, 1.0, 0.49}, true},
      {"cavity-far", {1000, 1, 1000, 1000.0, 0.0}, true},
      {"cavity-two-terms", {2, 500, 20, 2.0, 0.0}, false},
  };
  std::ofstream doc(dir + "/cavity.tex");
  doc << "\\documentclass{article}\n\\usepackage{color}\n\\usepackage{pictex}\n"
         "\\font\\pictplotfontc=cmr5 at 4pt\n\\begin{document}\n";
  for (const auto& s : samples) {
    const std::string file = dir + "/" + s.name + ".tex";
    std::ofstream out(file, std::ios::binary);
    out << ombrasel::CavityPicture(s.p, s.color, file);
    // A failed picture write ends the run with 1; the document's stream is checked only at the
    // end.
    if (!out) return 1;
    doc << "\\input{" << s.name << "}\nSee figure \\ref{Fig:" << s.name << "}.\n\\clearpage\n";
  }
  doc << "\\end{document}\n";
  return doc ? 0 : 1;
}
