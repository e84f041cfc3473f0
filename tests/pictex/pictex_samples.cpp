// Writes PiCTeX pictures of the strip-load and line-load stress windows and
// two LaTeX documents that include them into the folder given as the only
// argument:
//  - samples.tex: every window's picture on a page of its own, then a
//    reference to and a picture whose label comes from a file name full of
//    characters that TeX reads specially;
//  - colour.tex: a coloured picture of each program, each followed by body
//    text that starts with "Afterword" (checked by page_colours).
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "line_outputs.h"
#include "strip_outputs.h"

namespace {

// The file name whose base name "odd%#~^_&{}name" becomes the label of the
// last sample picture.
const char* const kOddPath = "/tmp/odd.dir/odd%#~^_&{}name.b.tex";
// Its label: each character that breaks a label replaced by 'x', ^ _ & kept.
const char* const kOddLabel = "Fig:oddxxx^_&xxname";

const char* const kPreamble =
    "\\documentclass{article}\n\\usepackage{color}\n\\usepackage{pictex}\n"
    "\\font\\pictplotfontc=cmr5 at 4pt\n\\begin{document}\n";

}  // namespace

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
  auto strip = [&](int c, bool color, bool showApprox, const std::string& path) {
    tavrel::StripOutputData d;
    d.component = static_cast<tavrel::Component>(c);
    d.nu = 0.25;
    d.colorTeX = color;
    d.showApprox = showApprox;
    d.xValues = x;
    d.exactValues = exact;
    d.approxValues = approx;
    d.finalApprox = approx;
    return tavrel::StripPictex(d, path);
  };
  auto line = [&](int c, bool color, bool showApprox, const std::string& path) {
    kestrun::LineOutputData d;
    d.component = static_cast<kestrun::Component>(c);
    d.nu = 0.25;
    d.tau = 40.1;
    d.dtau = 0.1;
    d.colorTeX = color;
    d.showApprox = showApprox;
    d.xValues = x;
    d.exactValues = exact;
    d.approxValues = approx;
    return kestrun::LinePictex(d, path);
  };
  auto save = [&](const std::string& name, const std::string& text) {
    std::ofstream out(dir + "/" + name + ".tex");
    out << text;
    return static_cast<bool>(out);
  };
  bool ok = true;

  std::ofstream doc(dir + "/samples.tex");
  doc << kPreamble;
  auto include = [&](const std::string& name, const std::string& text) {
    ok = save(name, text) && ok;
    doc << "\\input{" << name << "}\n\\clearpage\n";
  };
  const char* stripNames[] = {"TVS", "TVSxx", "TVSxz", "TVSzz", "TVT"};
  for (int c = 0; c < 5; ++c) include(stripNames[c], strip(c, c % 2 == 0, c != 3, dir + "/" + stripNames[c] + ".tex"));
  const char* lineNames[] = {"KNSzz", "KNSxx", "KNSxz", "KNS", "KNT"};
  for (int c = 0; c < 5; ++c) include(lineNames[c], line(c, c % 2 == 1, c != 2, dir + "/" + lineNames[c] + ".tex"));
  doc << "The odd label refers to figure \\ref{" << kOddLabel << "}.\n";
  include("odd", strip(2, true, true, kOddPath));
  doc << "\\end{document}\n";
  ok = static_cast<bool>(doc) && ok;

  std::ofstream colour(dir + "/colour.tex");
  colour << kPreamble;
  ok = save("colour-strip", strip(0, true, true, "colour-strip.tex")) && ok;
  ok = save("colour-line", line(1, true, true, "colour-line.tex")) && ok;
  colour << "\\input{colour-strip}\nAfterword set after the strip-load picture.\n\\clearpage\n"
            "\\input{colour-line}\nAfterword set after the line-load picture.\n\\clearpage\n\\end{document}\n";
  ok = static_cast<bool>(colour) && ok;
  return ok ? 0 : 1;
}
