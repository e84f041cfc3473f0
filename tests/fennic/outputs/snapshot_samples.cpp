// Writes snapshots of the vibrating mesh and a LaTeX document that includes
// them into the given folder, for typesetting with pdflatex.
#include <fstream>
#include <string>

#include "snapshot_picture.h"

// Takes the output folder as its only argument and returns 2 without it. For each of three samples
// (flexible plate at kappa 1, stiff plate at kappa 1 and 3), it computes a field from otherwise
// default parameters. It writes that field's snapshot picture at the sample's frame and drawing
// size under the name SnapshotFileName gives, then adds an \input and a figure reference for it to
// snapshots.tex. A failed picture stream returns 1 at once; a failed document stream returns 1 at
// the end.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string dir = argv[1];
  struct Sample {
    bool stiff;
    double kappa;
    int drawWidth, drawHeight, frame;
  } samples[] = {{false, 1.0, 800, 400, 96}, {true, 1.0, 800, 400, 48}, {true, 3.0, 400, 200, 0}};
  std::ofstream doc(dir + "/snapshots.tex", std::ios::binary);
  doc << "\\documentclass{article}\n\\usepackage{pictex}\n\\begin{document}\n";
  for (const Sample& s : samples) {
    fennic::PlateParameters p;
    p.stiff = s.stiff;
    p.kappa = s.kappa;
    const fennic::DisplacementField field(p);
    const std::string name = fennic::SnapshotFileName(field, s.frame);
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << fennic::SnapshotPicture(field, fennic::FrameGeometryFor(s.drawWidth, s.drawHeight), s.frame);
    if (!out) return 1;
    const std::string label = name.substr(0, name.find('.'));
    doc << "\\input{" << name << "}\nSee figure \\ref{Fig:" << label << "}.\n\\clearpage\n";
  }
  doc << "\\end{document}\n";
  return doc ? 0 : 1;
}
