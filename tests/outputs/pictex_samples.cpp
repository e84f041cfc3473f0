// Writes a PiCTeX picture of every stress window of the strip-load and
// line-load programs, and a LaTeX document that includes them all, into the
// folder given as the only argument.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "line_outputs.h"
#include "strip_outputs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const int n = 1000;
  std::vector<double> x, exact, approx;
  for (int i = 0; i <= n; ++i) {
    const double xi = i * 50.0 / n;
    x.push_back(xi);
    // A pulse moving out from the load and the static part beneath it, with
    // values beyond the box near the centre.
    exact.push_back(-1.1 * std::exp(-xi * xi / 8.0) + 0.6 * std::exp(-(xi - 30) * (xi - 30) / 4.0));
    approx.push_back(-1.0 * std::exp(-xi * xi / 9.0) + 0.5 * std::exp(-(xi - 31) * (xi - 31) / 5.0));
  }
  std::ofstream doc(dir + "/samples.tex");
  doc << "\\documentclass{article}\n\\usepackage{color}\n\\usepackage{pictex}\n"
         "\\font\\pictplotfontc=cmr5 at 4pt\n\\begin{document}\n";
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir + "/" + name + ".tex") << text;
    doc << "\\input{" << name << "}\n\\clearpage\n";
  };
  const char* strip[] = {"TVS", "TVSxx", "TVSxz", "TVSzz", "TVT"};
  for (int c = 0; c < 5; ++c) {
    tavrel::StripOutputData d;
    d.component = static_cast<tavrel::Component>(c);
    d.nu = 0.25;
    d.colorTeX = c % 2 == 0;
    d.showApprox = c != 3;
    d.xValues = x;
    d.exactValues = exact;
    d.approxValues = approx;
    d.finalApprox = approx;
    write(strip[c], tavrel::StripPictex(d, dir + "/" + strip[c] + ".tex"));
  }
  const char* line[] = {"KNSzz", "KNSxx", "KNSxz", "KNS", "KNT"};
  for (int c = 0; c < 5; ++c) {
    kestrun::LineOutputData d;
    d.window = static_cast<kestrun::LineWindow>(c);
    d.nu = 0.25;
    d.tau = 40.1;
    d.dtau = 0.1;
    d.colorTeX = c % 2 == 1;
    d.showApprox = c != 2;
    d.xValues = x;
    d.exactValues = exact;
    d.approxValues = approx;
    write(line[c], kestrun::LinePictex(d, dir + "/" + line[c] + ".tex"));
  }
  doc << "\\end{document}\n";
  return doc ? 0 : 1;
}
