/*
 * Checks the pictex figure text that `ostrem::PictureText` builds for a Poisson's ratio and a
 * target path, line by line and as a whole, and checks that it compiles with pdflatex when that
 * tool is installed. The window tests drive the TeX and Save buttons through `guitest::Script()`,
 * whose queued `saveAnswers` play the file dialogs in click order. They then read back
 * `saveRequests`, `errors`, `messages` and the written files.
 */
#include <QFile>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "c_format.h"
#include "ostrem_fixture.h"
#include "point_load_picture.h"
#include "text_files.h"

namespace {

using guitest::Lines;
using guitest::ReadFile;

// Used to prove that a failed save leaves no file behind.
bool Exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }

}  // namespace

TEST(OstremPicture, GoldenLines) {
  const std::string text = ostrem::PictureText(0.25, "/home/u/my.dir/fig.tex");
  const auto lines = Lines(text);
  ASSERT_GT(lines.size(), 440u);
  EXPECT_EQ(lines[0], "\\begin{figure}[htb]");
  EXPECT_EQ(lines[2], "  \\setcoordinatesystem units <0.75pt,0.75pt> point at 0 0");
  EXPECT_EQ(lines[3], "  \\setplotarea x from -120 to 400, y from -25 to 200");
  EXPECT_EQ(lines[4], "  \\putrule from    0.0    0.0 to  400.0    0.0 ");
  EXPECT_EQ(lines[7], "  \\putrule from  400.0    0.0 to  400.0  200.0 ");
  EXPECT_EQ(lines[8], "  \\setdots <1.5pt> ");
  EXPECT_EQ(lines[9], "  \\plot   20.0    0.0   20.0  200.0 /");
  EXPECT_EQ(lines[36], "  \\plot    0.0  180.0  400.0  180.0 /");
  EXPECT_EQ(lines[37], "  \\setsolid ");
  EXPECT_EQ(lines[38], "  \\setsolid ");
  // The curve: 2000 items, five to a line, the first at tau = 0.001 (the
  // compression wave arrives at tau = 0.577).
  EXPECT_EQ(lines[39], "  \\plot    0.2  100.0    0.4  100.0    0.6  100.0    0.8  100.0    1.0  100.0");
  int curveLines = 0;
  size_t last = 39;
  // Counts lines from the first curve line up to the lone "  /" that closes the plot; 2000 items
  // at five per line gives 400 lines.
  for (size_t i = 39; i < lines.size() && lines[i] != "  /"; ++i, ++curveLines) last = i;
  EXPECT_EQ(curveLines, 400);
  EXPECT_EQ(lines[last + 1], "  /");
  // The spike at the Rayleigh arrival (tau 1.083 .. 1.087) is cut at the top
  // edge; the next item lies past the arrival, at the static value
  // (1 - nu)/(2 pi) of the closed-form solution: 100 - 200 * 0.119366.
  const std::string curve = text.substr(text.find("  \\plot    0.2"));
  // Each of these items sits at y = 200.0, the top edge of the plot area, so the spike is clipped
  // rather than drawn off the box.
  for (const char* x : {"  216.6  200.0", "  216.8  200.0", "  217.0  200.0", "  217.2  200.0", "  217.4  200.0"})
    EXPECT_NE(curve.find(x), std::string::npos) << x;
  // The last clipped item and the first one past the arrival are neighbours on the same line, so
  // nothing lies between the spike and the static value.
  EXPECT_NE(curve.find("  217.4  200.0  217.6   76.1"), std::string::npos);
  EXPECT_NE(text.find("   \\put {$0.5$} [r] at   -5.0    0.0\n"), std::string::npos);
  EXPECT_NE(text.find("   \\put {$c_{s} t/r$} [c] at  197.5  -24.0\n"), std::string::npos);
  EXPECT_NE(text.find("   \\put {$w \\mu r/P$} [r] at  -25.0  100.0\n"), std::string::npos);
  const size_t n = lines.size();
  EXPECT_EQ(lines[n - 5], "  \\end{small}");
  EXPECT_EQ(lines[n - 4], " \\endpicture");
  EXPECT_EQ(lines[n - 3], " \\caption{Vertical displacement, $\\nu$ = 0.25.}");
  EXPECT_EQ(lines[n - 2], " \\label{Fig:fig}");
  EXPECT_EQ(lines[n - 1], "\\end{figure}");
  // The figure has no colour commands, and no value was printed as nan.
  EXPECT_EQ(text.find("color"), std::string::npos);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(OstremPicture, CaptionAndLabelOfTheChosenFile) {
  const struct {
    double nu;
    const char* path;
    const char* caption;
    const char* label;
  } cases[] = {{0.0001, "C:\\work\\fig.a.tex", " \\caption{Vertical displacement, $\\nu$ = 0.0001.}",
                " \\label{Fig:fig}"},
               {0.5, "/tmp/a_very_long_name_of_a_picture_file_indeed.tex",
                " \\caption{Vertical displacement, $\\nu$ = 0.5.}", " \\label{Fig:a_very_long_name_of_a_pi}"}};
  // The label comes from the base name only: the directory, even one with a dot, and everything
  // from the name's first dot on are dropped, and a long name keeps its first 24 characters.
  for (const auto& c : cases) {
    const std::string text = ostrem::PictureText(c.nu, c.path);
    EXPECT_NE(text.find(std::string(c.caption) + "\n"), std::string::npos) << c.path;
    EXPECT_NE(text.find(std::string(c.label) + "\n"), std::string::npos) << c.path;
  }
}

TEST_F(OstremProgram, SavesPictureAndBitmap) {
  const std::string dir = guitest::TempDir() + "/my.dir";
  // The quotes keep the shell from splitting the temporary path.
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
  Type("0.5");
  // Answers are consumed in click order, so the .tex path serves the TeX button and the .bmp path
  // the Save button.
  guitest::Script().saveAnswers.push_back(dir + "/fig.tex");
  guitest::Script().saveAnswers.push_back(dir + "/fig.bmp");
  w->SpeedButtonTeX->Click();
  w->SpeedButtonSave->Click();
  EXPECT_TRUE(guitest::Script().errors.empty());
  ASSERT_EQ(guitest::Script().saveRequests.size(), 2u);
  EXPECT_EQ(guitest::Script().saveRequests[0].fileName, "Ostrem.tex");
  EXPECT_EQ(guitest::Script().saveRequests[0].filter, "TeX file (*.tex)|*.tex");
  EXPECT_EQ(guitest::Script().saveRequests[1].fileName, "Ostrem.bmp");
  EXPECT_EQ(guitest::Script().saveRequests[1].filter, "Bitmap (*.bmp)|*.bmp");
  // The saved text equals the picture built for the chosen path, so its label follows the name
  // picked in the dialog, not the suggested "Ostrem.tex".
  EXPECT_EQ(ReadFile(dir + "/fig.tex"), ostrem::PictureText(0.5, dir + "/fig.tex"));
  const std::string bmp = ReadFile(dir + "/fig.bmp");
  // An 800 x 528 image needs more than one byte per pixel, so a smaller file cannot hold the whole
  // figure.
  ASSERT_GT(bmp.size(), 800u * 528u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
}

TEST_F(OstremProgram, CancelledDialogsWriteNothing) {
  // An empty answer plays a cancelled dialog; neither an error nor a message may follow.
  guitest::Script().saveAnswers.push_back(std::nullopt);
  guitest::Script().saveAnswers.push_back(std::nullopt);
  w->SpeedButtonTeX->Click();
  w->SpeedButtonSave->Click();
  EXPECT_TRUE(guitest::Script().errors.empty());
  EXPECT_TRUE(guitest::Script().messages.empty());
}

TEST_F(OstremProgram, UnwritableFolderGivesTheErrorAndNoFile) {
  // The parent folder "missing" is never created, so both writes must fail.
  const std::string bad = guitest::TempDir() + "/missing/out";
  guitest::Script().saveAnswers.push_back(bad + ".tex");
  guitest::Script().saveAnswers.push_back(bad + ".bmp");
  w->SpeedButtonTeX->Click();
  w->SpeedButtonSave->Click();
  ASSERT_EQ(guitest::Script().errors.size(), 2u);
  EXPECT_NE(guitest::Script().errors[0].find("out.tex"), std::string::npos);
  EXPECT_NE(guitest::Script().errors[1].find("out.bmp"), std::string::npos);
  EXPECT_FALSE(Exists(bad + ".tex"));
  EXPECT_FALSE(Exists(bad + ".bmp"));
}

TEST(OstremPicture, CompilesWithPdflatex) {
  if (std::system("command -v pdflatex > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdflatex not installed";
  const std::string dir = guitest::TempDir();
  for (const double nu : {0.0001, 0.25, 0.5}) {
    // The names give ostrem1, ostrem2500 and ostrem5000, which the \input lines below expect.
    const std::string name = soil::CFormat("ostrem%d", int(nu * 10000));
    std::ofstream(dir + "/" + name + ".tex") << ostrem::PictureText(nu, dir + "/" + name + ".tex");
  }
  std::ofstream(dir + "/doc.tex") << "\\documentclass{article}\n\\usepackage{pictex}\n\\begin{document}\n"
                                     "\\input{ostrem1}\n\\input{ostrem2500}\n\\input{ostrem5000}\n"
                                     "Figure~\\ref{Fig:ostrem2500}.\n\\end{document}\n";
  // pdflatex runs twice so that the \ref to Fig:ostrem2500 resolves on the second pass.
  const std::string cmd = "cd '" + dir +
                          "' && pdflatex -interaction=nonstopmode -halt-on-error doc.tex < /dev/null > out.txt 2>&1"
                          " && pdflatex -interaction=nonstopmode -halt-on-error doc.tex < /dev/null > out.txt 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadFile(dir + "/out.txt");
  const std::string log = ReadFile(dir + "/doc.log");
  // A line starting with "! " marks a TeX error; "undefined" would flag an unresolved reference.
  EXPECT_EQ(log.find("\n! "), std::string::npos);
  EXPECT_EQ(log.find("undefined"), std::string::npos);
  EXPECT_TRUE(Exists(dir + "/doc.pdf"));
}
