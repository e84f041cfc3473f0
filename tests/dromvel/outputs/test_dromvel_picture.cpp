// The PiCTeX pictures of the depth profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "c_format.h"
#include "case_names.h"
#include "dromvel_picture.h"
#include "numparse.h"
#include "text_files.h"

namespace {

using dromvel::FieldKind;
using dromvel::Parameters;

using guitest::Lines;

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return lines.size();
}

TEST(Picture, DisplacementAtTheDefaults) {
  const std::string text = dromvel::DisplacementPicture(Parameters{}, "/home/me/v1.2/W.tex");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const auto lines = Lines(text);
  EXPECT_EQ(lines.size(), 3466u);
  EXPECT_EQ(lines[0], "% W");
  EXPECT_EQ(lines[1], "\\begin{figure}[htbp]");
  EXPECT_EQ(lines[2], " \\beginpicture");
  EXPECT_EQ(lines[3], "  \\setcoordinatesystem units <0.35pt,0.35pt> point at 0 0");
  EXPECT_EQ(lines[4], "  \\setplotarea x from -600 to 400, y from -450 to  60");
  EXPECT_EQ(lines[5], "  \\plot -400.0 -400.0 -400.0    0.0 /");
  EXPECT_EQ(lines[10], "  \\plot -400.0    0.0  400.0    0.0 /");
  EXPECT_EQ(lines[12], "  \\plot -400.0 -400.0  400.0 -400.0 /");
  EXPECT_EQ(lines[13], "  \\linethickness=0.1pt");
  EXPECT_EQ(lines[14], "  \\putrule from -380.0 -400.0 to -380.0    0.0");
  EXPECT_EQ(lines[49], "  \\putrule from  380.0 -400.0 to  380.0    0.0");
  EXPECT_EQ(lines[50], "  \\putrule from -400.0  -20.0 to  400.0  -20.0");
  EXPECT_EQ(lines[67], "  \\putrule from -400.0 -380.0 to  400.0 -380.0");
  EXPECT_EQ(lines[68], "  \\linethickness=0.4pt");
  // w(-0.1, 0) = 0.3635 at the defaults, 2.9 units below the surface (the
  // Fourier-transform solution gives 0.36349 at z 0.001 and 0.36345 at 0.002).
  EXPECT_EQ(lines[69], "  \\plot  -400.0   -2.9 -399.0   -2.9 -398.0   -2.9 -397.0   -2.9 -396.0   -2.9");
  EXPECT_EQ(lines[70].substr(0, 9), "         ");
  EXPECT_EQ(lines[70].substr(0, 8), "        ");
  // 801 items: 160 lines of five, then one item and the end.
  EXPECT_EQ(lines[69 + 160].size(), 8u + 14u + 2u);
  EXPECT_EQ(lines[69 + 160].substr(lines[69 + 160].size() - 2), " /");
  EXPECT_EQ(lines[69 + 161].substr(0, 10), "  \\plot  -");
  const std::size_t arrow = IndexOf(lines, "  \\arrow <4pt> [0.2,0.6] from -200.0 -450.0 to  200.0 -450.0");
  EXPECT_EQ(arrow, 69u + 21 * 161);
  const std::vector<std::string> tail(lines.begin() + arrow, lines.end());
  const std::vector<std::string> expected = {
      "  \\arrow <4pt> [0.2,0.6] from -200.0 -450.0 to  200.0 -450.0",
      "  \\arrow <4pt> [0.2,0.6] from  200.0 -450.0 to -200.0 -450.0",
      "  \\small",
      "   \\put {$(x-vt)/l$} [c] at    0.0   50.0",
      "   \\put {$z/l$} [r] at -450.0 -200.0",
      "   \\put {$w=50~P/\\mu$} [c] at    0.0 -430.0",
      "   \\put {$-0.1~$} [c] at -400.0   16.0",
      "   \\put {$0.0$} [c] at    0.0   16.0",
      "   \\put {$0.1$} [c] at  400.0   16.0",
      "   \\put {$ 0.0$} [r] at -420.0    0.0",
      "   \\put {$ 0.1$} [r] at -420.0 -400.0",
      "  \\normalsize",
      " \\endpicture",
      " \\caption{Moving point load, $w$:  $\\nu=0.0$, $\\zeta=0.01$, $v/c_{s}=2.0$.}",
      " \\label{Fig:W}",
      "\\end{figure}"};
  EXPECT_EQ(tail, expected);
}

TEST(Picture, StressAtTheDefaults) {
  const auto lines = Lines(dromvel::StressPicture(Parameters{}, "C:\\work\\S.tex"));
  EXPECT_EQ(lines.size(), 8105u);
  EXPECT_EQ(lines[0], "% S");
  EXPECT_EQ(lines[69], "  \\plot  -400.0  -20.0 -399.6  -20.0 -399.2  -20.0 -398.8  -20.0 -398.4  -20.0");
  // 2001 items: 400 lines of five, then one item and the end; 20 profiles.
  EXPECT_EQ(lines[69 + 400].substr(lines[69 + 400].size() - 2), " /");
  EXPECT_EQ(lines[69 + 20 * 401], "  \\arrow <4pt> [0.2,0.6] from -200.0 -450.0 to  200.0 -450.0");
  // The arrow of 400 units at 0.4 units per P/l spans 1000 P/l.
  EXPECT_EQ(lines[69 + 20 * 401 + 5], "   \\put {$\\sigma_{zz}=1000~P/l$} [c] at    0.0 -430.0");
  EXPECT_EQ(lines[lines.size() - 3],
            " \\caption{Moving point load, $\\sigma_{zz}$:  $\\nu=0.0$, $\\zeta=0.01$, $v/c_{s}=2.0$.}");
  EXPECT_EQ(lines[lines.size() - 2], " \\label{Fig:S}");
}

struct LabelCase {
  double factor;
  int w, szz;
};

class PictureLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PictureLabel, ArrowLabelOfTheFactor) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(dromvel::PictureLabelNumber(FieldKind::Displacement, c.factor), c.w);
  EXPECT_EQ(dromvel::PictureLabelNumber(FieldKind::Stress, c.factor), c.szz);
  Parameters p;
  p.factor = c.factor;
  const auto w = Lines(dromvel::DisplacementPicture(p, "/t/W.tex"));
  EXPECT_EQ(w[69 + 21 * 161 + 5], "   \\put {$w=" + std::to_string(c.w) + "~P/\\mu$} [c] at    0.0 -430.0");
  const auto s = Lines(dromvel::StressPicture(p, "/t/S.tex"));
  EXPECT_EQ(s[69 + 20 * 401 + 5], "   \\put {$\\sigma_{zz}=" + std::to_string(c.szz) + "~P/l$} [c] at    0.0 -430.0");
}

INSTANTIATE_TEST_SUITE_P(Factors, PictureLabel,
                         ::testing::Values(LabelCase{1, 50, 1000}, LabelCase{3, 16, 333}, LabelCase{50, 1, 20},
                                           LabelCase{7, 7, 143}, LabelCase{0.01, 5000, 100000}),
                         [](const auto& info) {
                           return case_names::Name("factor", info.param.factor, "w", info.param.w);
                         });

// The arrow measured against a curve of known value: for a slow load the
// solution is Flamant's, under the load (x = 0 for Szz, 1e-6 for w, nu 0)
// Szz = -2/(pi z) and w = [ln((1 + z^2)/z^2) + 1/(1 + z^2)]/(2 pi). The
// curve's point there lies d units off its grid line -4000 z; the arrow's 400
// units stand for 400 |value| / |d| units of the value, which its label
// must give.
TEST(Picture, TheArrowSpansWhatItsLabelGives) {
  for (const double factor : {1.0, 3.0, 7.0, 50.0})
    for (const FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
      Parameters p;
      p.zeta = 1e-6;
      p.vc = 1e-6;
      p.factor = factor;
      const auto lines = Lines(dromvel::ProfilePicture(kind, p, "/t/A.tex"));
      // The curves: each \plot with its continued lines, as numbers.
      std::vector<std::vector<double>> curves;
      for (std::size_t i = 69; i < lines.size() && lines[i].rfind("  \\plot ", 0) == 0;) {
        std::string all = lines[i].substr(8);
        for (++i; i < lines.size() && lines[i].rfind("        ", 0) == 0; ++i) all += lines[i];
        std::istringstream in(all);
        std::vector<double> v;
        double d;
        while (in >> d) v.push_back(d);
        curves.push_back(v);
      }
      const bool w = kind == FieldKind::Displacement;
      ASSERT_EQ(curves.size(), w ? 21u : 20u);
      // The label's number.
      const std::string head = w ? "   \\put {$w=" : "   \\put {$\\sigma_{zz}=";
      int label = -1;
      for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) label = std::stoi(l.substr(head.size()));
      ASSERT_GT(label, 0);
      // The deepest-reaching curve that stays within 400 units of its line.
      double implied = 0, deflection = 0;
      for (std::size_t c = 0; c < curves.size(); ++c) {
        const int i = int(c) + (w ? 0 : 1);
        const int centre = w ? 400 : 1000;
        ASSERT_EQ(curves[c].size(), std::size_t(2 * (2 * centre + 1)));
        EXPECT_EQ(curves[c][2 * centre], 0.0);
        const double z = i * 0.1 / 20, x = w ? 1e-6 : 0.0;
        const double d = curves[c][2 * centre + 1] + 4000 * z;
        if (std::fabs(d) > 400 || std::fabs(d) <= std::fabs(deflection)) continue;
        const double r0 = x * x + z * z, r1 = (x + 1) * (x + 1) + z * z;
        const double value = w ? (std::log(r1 / r0) + z * z / r0 - z * z / r1) / (2 * M_PI)
                               : 2 * z * z * z / (M_PI * r0 * r0);
        deflection = d;
        implied = 400 * value / std::fabs(d);
      }
      EXPECT_GE(std::fabs(deflection), 20) << factor;
      // Within the rounding of the written points (0.05) and the label's
      // whole number (w's is truncated, Szz's rounded).
      EXPECT_NEAR(implied, label, label * (0.06 / std::fabs(deflection) + 1e-3) + 1.0)
          << (w ? "w" : "Szz") << " factor " << factor << ": deflection " << deflection;
    }
}

struct CaptionCase {
  double nu, zeta, vc;
  std::string caption;
};

class PictureCaption : public ::testing::TestWithParam<CaptionCase> {};

// nu as typed: the shortest text with at least one decimal that reads back
// as its value. zeta and v/c: one decimal, two below 0.1, three below 0.01,
// four below 0.001; any size is written whole.
TEST_P(PictureCaption, DecimalsFollowTheSize) {
  const CaptionCase& c = GetParam();
  Parameters p;
  p.nu = c.nu;
  p.zeta = c.zeta;
  p.vc = c.vc;
  EXPECT_EQ(dromvel::PictureCaption(FieldKind::Displacement, p), "Moving point load, $w$:  " + c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PictureCaption,
    ::testing::Values(CaptionCase{0.0, 0.01, 2.0, "$\\nu=0.0$, $\\zeta=0.01$, $v/c_{s}=2.0$."},
                      CaptionCase{0.25, 0.005, 0.5, "$\\nu=0.25$, $\\zeta=0.005$, $v/c_{s}=0.5$."},
                      CaptionCase{0.3, 0.0005, 0.09, "$\\nu=0.3$, $\\zeta=0.0005$, $v/c_{s}=0.09$."},
                      CaptionCase{0.04, 0.01, 2.0, "$\\nu=0.04$, $\\zeta=0.01$, $v/c_{s}=2.0$."},
                      CaptionCase{0.123457, 0.01, 2.0, "$\\nu=0.123457$, $\\zeta=0.01$, $v/c_{s}=2.0$."},
                      CaptionCase{1e-6, 0.01, 2.0, "$\\nu=0.000001$, $\\zeta=0.01$, $v/c_{s}=2.0$."},
                      CaptionCase{0.499999, 1e-6, 1e-6, "$\\nu=0.499999$, $\\zeta=0.0000$, $v/c_{s}=0.0000$."},
                      CaptionCase{0.0, 0.1, 0.001, "$\\nu=0.0$, $\\zeta=0.1$, $v/c_{s}=0.001$."},
                      CaptionCase{0.0, 1e6, 1e6, "$\\nu=0.0$, $\\zeta=1000000.0$, $v/c_{s}=1000000.0$."},
                      CaptionCase{0.0, 123456.789, 0.0099, "$\\nu=0.0$, $\\zeta=123456.8$, $v/c_{s}=0.010$."}),
    [](const auto& info) {
      return case_names::Name("nu", info.param.nu, "zeta", info.param.zeta, "vc", info.param.vc);
    });

// Every nu a field can show: the caption carries the field's text less its
// blanks and its trailing zeros (one decimal kept), which reads back as the
// value.
TEST(Picture, NuAsTheFieldShowsIt) {
  for (int n = 0; n <= 499999; n += 7) {
    const std::string shown = soil::CFormat("%15.6f", n / 1e6);
    const double nu = soil::ParseReal(shown);
    std::string typed = shown.substr(shown.find_first_not_of(' '));
    while (typed.back() == '0' && typed[typed.size() - 2] != '.') typed.pop_back();
    ASSERT_EQ(dromvel::ShortestDecimal(nu), typed) << shown;
    ASSERT_EQ(soil::ParseReal(dromvel::ShortestDecimal(nu)), nu) << shown;
  }
}

// Every number in the file is finite, at the limits of the parameters too.
TEST(Picture, FiniteAtTheLimits) {
  struct Case {
    double nu, zeta, vc, factor;
  };
  for (const Case c : {Case{0.0, 1e-6, 1e-6, 50}, Case{0.499999, 1e6, 1e6, 0.01}, Case{0.25, 1e-6, 0.919, 50},
                       Case{0.0, 1e-6, 1e6, 1}}) {
    Parameters p;
    p.nu = c.nu;
    p.zeta = c.zeta;
    p.vc = c.vc;
    p.factor = c.factor;
    for (FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
      const std::string text = dromvel::ProfilePicture(kind, p, "/t/W.tex");
      EXPECT_EQ(text.find("nan"), std::string::npos) << c.nu << " " << c.zeta << " " << c.vc;
      EXPECT_EQ(text.find("inf"), std::string::npos) << c.nu << " " << c.zeta << " " << c.vc;
    }
  }
}

TEST(Picture, CommentAndLabelCarryTheBaseName) {
  const auto lines = Lines(dromvel::StressPicture(Parameters{}, "/data/run.2.tex"));
  EXPECT_EQ(lines[0], "% 2");
  EXPECT_EQ(lines[lines.size() - 2], " \\label{Fig:2}");
}

TEST(Picture, CommentAndLabelCarryTheSameNameWithOnlyWhatBreaksALabelReplaced) {
  // The characters that break a \label or its \ref (% # ~ \ { }, as pdflatex
  // shows) become x in both lines; every other one stays, in both.
  const struct {
    const char* file;
    const char* name;
  } cases[] = {
      {"/data/run_1.tex", "run_1"},
      {"C:\\work\\W.tex", "W"},
      {"/data/run.2.tex", "2"},
      {"/data/50%done.tex", "50xdone"},
      {"/data/a#b~c{d}e.tex", "axbxcxdxe"},
      {"/data/p^2&q$ r.tex", "p^2&q$ r"},
      {"/data/mix$@!-+=,;|'[]().tex", "mix$@!-+=,;|'[]()"},
  };
  for (const auto& c : cases)
    for (const FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
      const auto lines = Lines(dromvel::ProfilePicture(kind, Parameters{}, c.file));
      EXPECT_EQ(lines[0], std::string("% ") + c.name) << c.file;
      EXPECT_EQ(lines[lines.size() - 2], std::string(" \\label{Fig:") + c.name + "}") << c.file;
    }
}

}  // namespace
