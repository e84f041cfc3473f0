// Writes the two moving-load pictures at the default parameters, and one at
// large parameters, each into a document of its own, for the pdflatex check;
// the last once more under a name whose underscore stays in the label.
// Usage: dromvel_samples FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "dromvel_picture.h"

namespace {
bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

std::string Document(const std::string& name) {
  return "\\documentclass{article}\n\\usepackage{pictex}\n\\begin{document}\n\\input{" + name +
         "}\nFigure~\\ref{Fig:" + name + "} shows the profiles.\n\\end{document}\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dromvel_samples FOLDER\n";
    return 2;
  }
  const std::string dir = argv[1];
  dromvel::Parameters fast;
  fast.nu = 0.25;
  fast.zeta = 1e6;
  fast.vc = 1e6;
  fast.factor = 50;
  const bool ok = Write(dir + "/W.tex", dromvel::DisplacementPicture({}, dir + "/W.tex")) &&
                  Write(dir + "/S.tex", dromvel::StressPicture({}, dir + "/S.tex")) &&
                  Write(dir + "/F.tex", dromvel::DisplacementPicture(fast, dir + "/F.tex")) &&
                  Write(dir + "/docW.tex", Document("W")) && Write(dir + "/docS.tex", Document("S")) &&
                  Write(dir + "/docF.tex", Document("F")) &&
                  Write(dir + "/run_1.tex", dromvel::DisplacementPicture(fast, dir + "/run_1.tex")) &&
                  Write(dir + "/docR.tex", Document("run_1"));
  return ok ? 0 : 1;
}
