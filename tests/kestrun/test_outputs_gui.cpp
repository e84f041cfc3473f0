#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "c_format.h"
#include "case_names.h"
#include "kestrun_figure.h"
#include "kestrun_fixture.h"
#include "print_page.h"
#include "printer.h"

using namespace classlib;

namespace {

using guitest::Count;
using guitest::CountLines;
using guitest::ReadFile;

class Outputs : public KestrunProgram {
 protected:
  void SetUp() override {
    KestrunProgram::SetUp();
    dir = guitest::TempDir();
  }
  void TearDown() override {
    SetPrintHook(nullptr);
    Printer().SetLog(nullptr);
    KestrunProgram::TearDown();
  }
  static std::vector<std::string> PrintLog(TFormKestrunStress* w, const std::string& pdf, int* pageWidth = nullptr) {
    return guitest::PrintLog(w, pdf, pageWidth);
  }
  std::string dir;
};

TEST_F(Outputs, PictureAndTableThroughTheDialogs) {
  auto* w = Finished(0);
  const auto before = w->run.exactValues();
  for (const char* name : {"/a.tex", "/a2.tex"}) guitest::Script().saveAnswers.push_back(dir + name);
  w->SpeedButtonTeX->Click();
  w->SpeedButtonTeX->Click();
  const std::string a = ReadFile(dir + "/a.tex");
  std::string b = ReadFile(dir + "/a2.tex");
  ASSERT_FALSE(a.empty());
  b.replace(b.find("Fig:a2}"), 7, "Fig:a}");
  EXPECT_TRUE(a == b);  // two saves of one state differ only in their labels
  EXPECT_EQ(w->run.exactValues(), before);
  EXPECT_NE(a.find(" \\label{Fig:a}\n\\end{figure}\n"), std::string::npos);
  // The caption names the frame shown, the last one.
  EXPECT_NE(a.find("\\caption{Line Load - Vertical Normal Stress, $\\nu=0,~c_{s}t/z=1$.}"), std::string::npos);
  const auto& request = guitest::Script().saveRequests[0];
  EXPECT_EQ(request.fileName, "KNSzz");
  EXPECT_EQ(request.filter, "TeX file (*.tex)|*.tex");
  EXPECT_EQ(request.defaultExt, "*.tex");

  guitest::Script().saveAnswers.push_back(dir + "/szz.txt");
  w->SpeedButtonTable->Click();
  const std::string t = ReadFile(dir + "/szz.txt");
  EXPECT_EQ(CountLines(t), 7 + 1001);
  EXPECT_EQ(t.rfind("Line Load on Elastic Half Plane, Vertical Normal Stress\n\n"
                    "Poisson's ratio : nu =        0.000\n"
                    "time        : cs*t/z =        1.000\n\n",
                    0),
            0u);
  // The rows hold the arrays of the frame shown.
  const auto& e = w->run.exactValues();
  const auto& ap = w->run.approxValues();
  EXPECT_NE(t.find(soil::CFormat(" %12.6f  ", 25.0) + soil::CFormat("%12.6f  ", e[500]) +
                   soil::CFormat("%12.6f \n", ap[500])),
            std::string::npos);
  EXPECT_EQ(t.find('\r'), std::string::npos);
  EXPECT_EQ(guitest::Script().saveRequests.back().filter, "Text file (*.txt)|*.txt");
  EXPECT_TRUE(guitest::Script().errors.empty());
}

// Every output of every window names the time of the frame it shows: with
// tmax 40 and dtau 0.3 the last frame is at 39.9 (133 steps; 40.2 would lie
// beyond tmax + dtau/2).
TEST_F(Outputs, EveryOutputNamesTheTimeOfItsFrame) {
  for (int option = 0; option < 5; ++option) {
    auto* w = Open(option);
    Type(w, w->EditDTAU, "0.3");
    RunToEnd(w);
    EXPECT_DOUBLE_EQ(w->FrameTau(), 133 * 0.3) << option;
    EXPECT_EQ(w->EditTAU->Text(), "      39.900") << option;
    guitest::Script().saveAnswers.push_back(dir + "/f.tex");
    guitest::Script().saveAnswers.push_back(dir + "/f.txt");
    w->SpeedButtonTeX->Click();
    w->SpeedButtonTable->Click();
    EXPECT_NE(ReadFile(dir + "/f.tex").find(",~c_{s}t/z=39.9$.}\n"), std::string::npos) << option;
    EXPECT_NE(ReadFile(dir + "/f.txt").find("time        : cs*t/z =       39.900\n\n"), std::string::npos) << option;
    const auto log = PrintLog(w, dir + "/f.pdf");
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("|= 39.9.|"), std::string::npos) << option << " " << log.back();
    w->Close();
  }
}

// The maximum error is given in the unit of the figure and the table: in the
// deviatoric window (stored as tau pi z/(2F), shown and tabulated as
// tau pi z/F) it is the largest difference of the table's two columns.
TEST_F(Outputs, MaximumErrorInTheUnitOfTheTable) {
  for (int option : {4, 0}) {
    auto* w = Finished(option, true);
    ASSERT_TRUE(w->EditError->Visible());
    guitest::Script().saveAnswers.push_back(dir + "/e.txt");
    w->SpeedButtonTable->Click();
    std::istringstream rows(ReadFile(dir + "/e.txt"));
    std::string line;
    for (int i = 0; i < 7; ++i) std::getline(rows, line);
    double largest = 0;
    int n = 0;
    while (std::getline(rows, line)) {
      double x = 0, e = 0, a = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf", &x, &e, &a), 3) << line;
      largest = std::max(largest, std::fabs(e - a));
      ++n;
    }
    ASSERT_EQ(n, 1001);
    EXPECT_GT(largest, 0.01) << option;
    // The table rounds each column to 1e-6.
    EXPECT_NEAR(std::atof(w->EditError->Text().c_str()), largest, 2e-6) << option;
    w->Close();
  }
}

// The printed page's frame, grid and curves are those of the stress-window
// pattern; its title and axis label are the line-load program's.
TEST_F(Outputs, PrintedPageTitleAndAxis) {
  const struct {
    int option;
    const char* title;
  } cases[] = {{0, "|Line Load on Elastic Half Plane - Vertical Normal Stress, |"},
               {3, "|Line Load on Elastic Half Plane - Isotropic Stress, |"}};
  for (const auto& k : cases) {
    auto* w = Finished(k.option);
    const auto log = PrintLog(w, dir + "/p.pdf");
    EXPECT_EQ(Count(log, "|Exact solution|"), 0);
    EXPECT_EQ(Count(log, k.title), 1);
    EXPECT_EQ(Count(log, "|x/z|"), 1);
    w->Close();
  }
}

TEST_F(Outputs, PrintedPageWithTheApproximation) {
  auto* w = Finished(2, true);  // shear
  const auto log = PrintLog(w, dir + "/sxz.pdf");
  EXPECT_EQ(Count(log, " 008000 2 solid"), 1000);
  EXPECT_EQ(Count(log, " ff0000 2 solid"), 1000);
  EXPECT_EQ(Count(log, "|Exact solution|"), 1);
  EXPECT_EQ(Count(log, "|Approximate solution|"), 1);
  EXPECT_EQ(Count(log, "|xz|"), 1);
  EXPECT_EQ(Count(log, "|z/2F|"), 1);
}

// The value mapping and clipping of the page, on a small page drawn into an
// image: Y = 0.5 + 0.5 v held within 1.01 (normal and shear) or 1.25
// (isotropic); the deviatoric page Y = 0.5 - v; the first point of each half
// is not held within the clip range.
struct PageCase {
  kestrun::Component window;
  double stored;  // every value but the first
  double first;
  double Y, firstY;
};

class PageValues : public Outputs, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageValues, MappingAndClip) {
  const PageCase& k = GetParam();
  const int N = 10, pw = 1000;
  std::vector<double> x(N + 1), v(N + 1, k.stored);
  for (int i = 0; i <= N; ++i) x[i] = i * 5.0 / N;
  v[0] = k.first;
  kestrun::LineOutputData d;
  d.component = k.window;
  d.npoints = N;
  d.xmax = 5;
  d.xValues = x;
  d.exactValues = v;
  d.approxValues = v;
  QImage img(pw, 1414, QImage::Format_RGB32);
  TCanvas c(&img);
  std::vector<std::string> log;
  c.SetLog(&log);
  kestrun_gui::DrawPrintedFigure(c, pw, d);
  const auto b = stress_windows::PrintBoxFor(pw);
  auto row = [&](double Y) { return classlib::TruncPixel(b.m + b.H * Y); };
  std::vector<std::pair<int, int>> red;  // start and end rows
  for (const auto& l : log)
    if (l.find(" ff0000 2 solid") != std::string::npos) {
      std::istringstream in(l);
      std::string kind;
      int x0, y0, x1, y1;
      in >> kind >> x0 >> y0 >> x1 >> y1;
      red.emplace_back(y0, y1);
    }
  ASSERT_EQ(red.size(), size_t(2 * N));
  const bool shear = k.window == kestrun::Component::Sxz;
  const double leftY = shear ? 1.0 - k.Y : k.Y;  // the shear stress is odd: its left half is negated
  EXPECT_EQ(red[0].first, row(k.firstY));
  EXPECT_EQ(red[N].first, row(k.firstY));
  for (int j = 0; j < N; ++j) {
    EXPECT_EQ(red[j].second, row(leftY)) << j;
    EXPECT_EQ(red[N + j].second, row(k.Y)) << j;
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
INSTANTIATE_TEST_SUITE_P(
    Windows, PageValues,
    ::testing::Values(PageCase{kestrun::Component::Szz, 2.0, 1.1, 0.5 + 0.5 * 1.01, 0.5 + 0.5 * 1.1},
                      PageCase{kestrun::Component::Sxx, -2.0, -1.3, 0.5 - 0.5 * 1.01, 0.5 - 0.5 * 1.3},
                      PageCase{kestrun::Component::Sxz, 2.0, 0.0, 0.5 + 0.5 * 1.01, 0.5},
                      PageCase{kestrun::Component::S, 2.0, 1e6, 0.5 + 0.5 * 1.25, 0.5 + 0.5 * 100},
                      PageCase{kestrun::Component::T, 0.5, kInf, 0.0, 0.5 - 100},
                      PageCase{kestrun::Component::T, 3.0, 0.25, 0.5 - 1.25, 0.25}),
    ([](const auto& info) {
      static const char* const kNames[] = {"Szz", "Sxx", "Sxz", "S", "T"};
      return case_names::Name(kNames[static_cast<int>(info.param.window)], "stored", info.param.stored);
    }));

TEST_F(Outputs, PageTicksAndTitleTimes) {
  auto* w = Open(4);
  Type(w, w->EditXMAX, "2.5");
  Type(w, w->EditTMAX, "0.5");
  Type(w, w->EditDTAU, "0.3");
  RunToEnd(w);
  const auto log = PrintLog(w, dir + "/t.pdf");
  EXPECT_EQ(Count(log, "|2.5|"), 1);
  EXPECT_EQ(Count(log, "|-2.5|"), 1);
  EXPECT_EQ(Count(log, "|tp|"), 1);
  EXPECT_NE(log.back().find("|= 0.6.|"), std::string::npos);  // the last frame, at 0.6
  auto* s = Open(3);
  Type(s, s->EditTMAX, "0.5");
  Type(s, s->EditDTAU, "0.3");
  RunToEnd(s);
  // The isotropic page too names its last frame (0.6), not tmax.
  EXPECT_NE(PrintLog(s, dir + "/s.pdf").back().find("|= 0.6.|"), std::string::npos);
}

// Every window rendered as the user sees it (into SOIL_SNAPSHOT_DIR when it
// is set): the main window, and each stress window in the middle and at the
// end of a run with the approximation, with its lime bar, red exact curve
// and green approximation.
TEST_F(Outputs, SnapshotsOfTheWindows) {
  const char* where = std::getenv("SOIL_SNAPSHOT_DIR");
  const std::string d = where ? where : dir;
  QSize size;
  const auto main = guitest::Snapshot(FormKestrun, d, "FormKestrun", {0x00ff00, 0xff0000}, &size);
  EXPECT_EQ(size, QSize(FormKestrun->Width(), FormKestrun->Height()));
  EXPECT_GT(main[0], 1000);  // the title bar
  for (int option = 0; option < 5; ++option) {
    auto* w = Open(option);
    w->CheckBoxApprox->SetChecked(true);
    w->CheckBoxApproxClick();
    for (int i = 0; i < 30; ++i) w->Timer->Tick();
    const auto mid = guitest::Snapshot(w, d, w->Name() + "-mid", {0x00ff00, 0xff0000, 0x008000}, &size);
    EXPECT_EQ(size, QSize(w->Width(), w->Height())) << w->Name();
    RunToEnd(w);
    const auto end = guitest::Snapshot(w, d, w->Name() + "-end", {0x00ff00, 0xff0000, 0x008000});
    for (const auto& counts : {mid, end}) {
      EXPECT_GT(counts[0], 1000) << w->Name();  // the bar
      EXPECT_GT(counts[1], 100) << w->Name();   // the exact curve and legend
      EXPECT_GT(counts[2], 100) << w->Name();   // the approximation and legend
    }
    w->Close();
  }
}

}  // namespace
