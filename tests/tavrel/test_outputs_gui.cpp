#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QImage>
#include <algorithm>
#include <array>
#include <clocale>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "c_format.h"
#include "case_names.h"
#include "kernel/impulse_quadrature.h"
#include "print_page.h"
#include "printer.h"
#include "tavrel_figure.h"
#include "tavrel_fixture.h"

using namespace classlib;

namespace {

using guitest::CountLines;
using guitest::ReadFile;

class Outputs : public TavrelProgram {
 protected:
  void SetUp() override {
    TavrelProgram::SetUp();
    dir = guitest::TempDir();
  }
  void TearDown() override {
    SetPrintHook(nullptr);
    Printer().SetLog(nullptr);
    TavrelProgram::TearDown();
  }
  // A short finished run of one window.
  TFormTavrelStress* Finished(int option) {
    FormTavrel->Options->SetItemIndex(option);
    auto* w = Window(option);
    w->EditTMAX->SetText("1");
    w->FieldTMAX->Commit();
    w->EditDTAU->SetText("0.1");
    w->FieldDTAU->Commit();
    RunToEnd(w);
    return w;
  }
  static std::vector<std::string> PrintLog(TFormTavrelStress* w, const std::string& pdf, int* pageWidth = nullptr) {
    return guitest::PrintLog(w, pdf, pageWidth);
  }
  std::string dir;
};

TEST_F(Outputs, PictureAndTableWriteTheFinishedRunAsItStands) {
  auto* w = Finished(0);  // the vertical-normal window
  const std::vector<double> before = w->run.exactValues();
  for (int k = 0; k < 2; ++k) guitest::Script().saveAnswers.push_back(dir + "/szz" + std::to_string(k) + ".tex");
  w->SpeedButtonTeX->Click();
  w->SpeedButtonTeX->Click();
  const std::string a = ReadFile(dir + "/szz0.tex");
  std::string b = ReadFile(dir + "/szz1.tex");
  EXPECT_FALSE(a.empty());
  b.replace(b.find("Fig:szz1"), 8, "Fig:szz0");
  EXPECT_TRUE(a == b);  // two saves of one state are identical but for the label
  EXPECT_EQ(w->run.exactValues(), before);
  EXPECT_NE(a.find(" \\label{Fig:szz0}\n"), std::string::npos);
  EXPECT_EQ(guitest::Script().saveRequests[0].fileName, "TVSzz");
  EXPECT_EQ(guitest::Script().saveRequests[0].filter, "TeX file (*.tex)|*.tex");

  guitest::Script().saveAnswers.push_back(dir + "/szz.txt");
  w->SpeedButtonTable->Click();
  const std::string t = ReadFile(dir + "/szz.txt");
  EXPECT_EQ(CountLines(t), 1009);
  EXPECT_EQ(t.rfind("Strip Load on Elastic Half Plane, Vertical Normal Stress\n\n", 0), 0u);
  EXPECT_EQ(t.find('\r'), std::string::npos);
}

// The curve a finished run shows, writes and prints is the one at the time
// it is labelled with: the table's rows hold the stress at the time of its
// time line, against the quadrature of the impulse solutions (independent of
// the time stepping). With dtau 0.1 the stress at x/a = 0 changes by about
// 0.03 a step at t = 1, so a curve one step off fails by a hundred times the
// tolerance. The window and its table are kept in SOIL_SNAPSHOT_DIR when it
// is set.
TEST_F(Outputs, TheLastCurveIsAtTheTimeItIsLabelledWith) {
  const char* where = std::getenv("SOIL_SNAPSHOT_DIR");
  const std::string d = where ? where : dir;
  const struct {
    const char* tmax;
    double t;  // the time of the last curve
    const char* shown;
  } cases[] = {{"1", 1.0, "       1.000"}, {"1.05", 1.05, "       1.050"}};
  for (const auto& k : cases) {
    FormTavrel->Options->SetItemIndex(3);
    auto* w = FormTavrelS;
    Type(w, w->EditTMAX, k.tmax);
    Type(w, w->EditDTAU, "0.1");
    Type(w, w->EditXMAX, "5");
    w->CheckBoxApprox->SetChecked(true);
    w->CheckBoxApproxClick();
    RunToEnd(w);
    EXPECT_EQ(w->EditTAU->Text(), k.shown) << k.tmax;
    const std::string name = std::string("TavrelS_dtau0.1_tmax") + k.tmax;
    guitest::Snapshot(w, d, name, {});
    guitest::Script().saveAnswers.push_back(d + "/" + name + ".txt");
    guitest::Script().saveAnswers.push_back(d + "/" + name + ".tex");
    w->SpeedButtonTable->Click();
    w->SpeedButtonTeX->Click();
    const std::string table = ReadFile(d + "/" + name + ".txt"), tex = ReadFile(d + "/" + name + ".tex");
    const std::string label = soil::CFormat("%g", k.t);
    EXPECT_NE(table.find("time        : cs*t/a = " + label + "\n\n"), std::string::npos) << k.tmax;
    EXPECT_NE(tex.find("c_{s}t/a=" + label + "$.}"), std::string::npos) << k.tmax;
    const auto log = PrintLog(w, dir + "/" + name + ".pdf");
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("|= " + label + ".|"), std::string::npos) << log.back();
    // Rows of x/a = 0, 0.5, 1.5 and 2.5 (x/a = i xmax/1000, xmax 5).
    std::istringstream rows(table);
    std::string line;
    for (int i = 0; i < 8; ++i) std::getline(rows, line);
    std::vector<std::array<double, 3>> r;
    while (std::getline(rows, line)) {
      std::array<double, 3> v{};
      std::istringstream(line) >> v[0] >> v[1] >> v[2];
      r.push_back(v);
    }
    ASSERT_EQ(r.size(), 1001u);
    for (int i : {0, 100, 300, 500}) {
      const double q = tavrel_test::QuadratureStress(tavrel_test::Stress::Iso, r[i][0], 1.0, k.t, 0.0);
      EXPECT_NEAR(r[i][1], q, 3e-4) << k.tmax << " x/a " << r[i][0];
    }
    w->Close();
  }
}

// The printed grid keeps its size on paper like the curves: at 600 dots per
// inch (6.25 device pixels per screen pixel) a grid line is about 6 pixels
// wide with dots and gaps of about 6, one screen pixel each, read from the
// page as printed.
TEST_F(Outputs, PrintedGridLinesAndDotsScaleWithTheResolution) {
  auto* w = Finished(3);
  int pw = 0;
  const std::string pdf = dir + "/grid.pdf";
  const auto ops = guitest::ParseLog(PrintLog(w, pdf, &pw));
  const auto b = stress_windows::PrintBoxFor(pw);
  const guitest::Op* line = nullptr;
  for (const auto& o : ops)
    if (o.kind == "line" && o.colour == "0000ff" && o.a == o.c) {
      line = &o;
      break;
    }
  ASSERT_NE(line, nullptr);
  const int x0 = line->a - 20, y0 = b.m;
  const QImage page = guitest::RasterisePdf(pdf, dir, 600, x0, y0, 41, b.H);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  auto blue = [&](int x, int y) { return (page.pixel(x, y) | 0xFF000000u) == 0xFF0000FFu; };
  // The line's middle column: halfway across the columns that are mostly blue.
  std::vector<int> count(page.width(), 0);
  for (int x = 0; x < page.width(); ++x)
    for (int y = 0; y < page.height(); ++y) count[x] += blue(x, y);
  const int most = *std::max_element(count.begin(), count.end());
  int first = -1, last = -1;
  for (int x = 0; x < page.width(); ++x)
    if (2 * count[x] > most) last = x, first = first < 0 ? x : first;
  ASSERT_GT(most, 0);
  const int centre = (first + last) / 2;
  // Between the horizontal grid lines (20 rows of the isotropic window).
  std::vector<int> dots, widths;
  for (int k = 0; k < 20; ++k) {
    const int top = int(b.H * k / 20.0) + 12, bottom = int(b.H * (k + 1) / 20.0) - 12;
    for (int r : guitest::RunsDown(page, centre, top, bottom, 0xFF0000FFu)) dots.push_back(r);
    for (int y = top; y < bottom; ++y) {
      if (!blue(centre, y)) continue;
      int l = centre, r = centre;
      while (l > 0 && blue(l - 1, y)) --l;
      while (r + 1 < page.width() && blue(r + 1, y)) ++r;
      widths.push_back(r - l + 1);
    }
  }
  ASSERT_GE(dots.size(), size_t(100));
  ASSERT_GE(widths.size(), size_t(300));
  for (int d : dots) EXPECT_TRUE(d >= 5 && d <= 8) << d;
  for (int v : widths) EXPECT_TRUE(v >= 5 && v <= 8) << v;
}

TEST_F(Outputs, PrintWithApproximationHasTheLegendAndAGreenRightHalf) {
  auto* w = Finished(2);  // shear
  w->CheckBoxApprox->SetChecked(true);
  w->CheckBoxApproxClick();
  const auto log = PrintLog(w, dir + "/sxz.pdf");
  int green = 0, legend = 0, grid = 0;
  for (const auto& l : log) {
    green += l.find(" 008000 2 solid") != std::string::npos;
    legend += l.find("|Exact solution|") != std::string::npos || l.find("|Approximate solution|") != std::string::npos;
    grid += l.find(" 0000ff 1 dot") != std::string::npos;
  }
  EXPECT_EQ(green, 1000);
  EXPECT_EQ(legend, 2);
  EXPECT_EQ(grid, 28);  // 19 vertical, 9 horizontal
}

TEST_F(Outputs, FilesKeepFullStopsUnderACommaLocale) {
  auto* w = Finished(3);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale";
  guitest::Script().saveAnswers.push_back(dir + "/s.tex");
  guitest::Script().saveAnswers.push_back(dir + "/s.txt");
  w->SpeedButtonTeX->Click();
  w->SpeedButtonTable->Click();
  std::setlocale(LC_NUMERIC, "C");
  const std::string tex = ReadFile(dir + "/s.tex"), table = ReadFile(dir + "/s.txt");
  EXPECT_NE(tex.find("  \\putrule from    0.0    0.0 to  500.0    0.0 \n"), std::string::npos);
  EXPECT_NE(table.find("\n     0.000000 "), std::string::npos);
  const std::regex decimalComma("[0-9],[0-9]");
  EXPECT_FALSE(std::regex_search(table, decimalComma));
  EXPECT_FALSE(std::regex_search(tex, decimalComma));
}

// The first point of each printed half: the shear stress starts both halves
// on the middle line, the vertical normal stress starts its right half from
// the exact value also when the approximation is shown; every other point
// is 0.5 + 0.5 v, the shear stress negated on the left.
struct PageCase {
  tavrel::Component component;
  double leftFirstY, rightFirstY;  // with exact[0] = 0.4, approx[0] = -0.6
  double leftY, rightY;            // with exact = 0.2, approx = -0.3 elsewhere
};

class PageFirstPoints : public Outputs, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageFirstPoints, FollowTheWindowsRules) {
  const PageCase& k = GetParam();
  const int N = 10, pw = 1000;
  std::vector<double> x(N + 1), exact(N + 1, 0.2), approx(N + 1, -0.3);
  for (int i = 0; i <= N; ++i) x[i] = i * 5.0 / N;
  exact[0] = 0.4;
  approx[0] = -0.6;
  tavrel::StripOutputData d;
  d.component = k.component;
  d.npoints = N;
  d.xmax = 5;
  d.showApprox = true;
  d.xValues = x;
  d.exactValues = exact;
  d.approxValues = approx;
  QImage img(pw, 1414, QImage::Format_RGB32);
  TCanvas c(&img);
  std::vector<std::string> log;
  c.SetLog(&log);
  tavrel_gui::DrawPrintedFigure(c, pw, d);
  const auto b = stress_windows::PrintBoxFor(pw);
  auto row = [&](double Y) { return classlib::TruncPixel(b.m + b.H * Y); };
  const auto ops = guitest::ParseLog(log);
  std::vector<guitest::Op> left, right;
  for (const auto& o : guitest::Lines(ops, guitest::kRed))
    if (o.a != o.c) left.push_back(o);  // the legend's samples are drawn apart
  for (const auto& o : guitest::Lines(ops, guitest::kGreen))
    if (o.a != o.c) right.push_back(o);
  ASSERT_GE(left.size(), size_t(N));
  ASSERT_GE(right.size(), size_t(N));
  EXPECT_EQ(left[0].b, row(k.leftFirstY));
  EXPECT_EQ(right[0].b, row(k.rightFirstY));
  for (int j = 0; j < N; ++j) {
    EXPECT_EQ(left[j].d, row(k.leftY)) << j;
    EXPECT_EQ(right[j].d, row(k.rightY)) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PageFirstPoints,
                         ::testing::Values(PageCase{tavrel::Component::S, 0.7, 0.2, 0.6, 0.35},
                                           PageCase{tavrel::Component::Sxx, 0.7, 0.2, 0.6, 0.35},
                                           PageCase{tavrel::Component::Sxz, 0.5, 0.5, 0.4, 0.35},
                                           PageCase{tavrel::Component::Szz, 0.7, 0.7, 0.6, 0.35},
                                           PageCase{tavrel::Component::T, 0.7, 0.2, 0.6, 0.35}),
                         ([](const auto& info) {
                           static const char* const kNames[] = {"S", "Sxx", "Sxz", "Szz", "T"};
                           return std::string(kNames[static_cast<int>(info.param.component)]);
                         }));

// The tick labels of the screen figure: the values 1.0, 0, -1.0 (a positive
// stress lies below the centre line) and the whole-number x/a range.
TEST_F(Outputs, ScreenTickLabels) {
  const int N = 10;
  std::vector<double> v(N + 1, 0.0);
  tavrel::StripOutputData d;
  d.component = tavrel::Component::Sxx;
  d.npoints = N;
  d.xmax = 7;
  d.exactValues = v;
  QImage img(737, 368, QImage::Format_RGB32);
  TCanvas c(&img);
  std::vector<std::string> log;
  c.SetLog(&log);
  EXPECT_FALSE(tavrel_gui::DrawScreenFigure(c, 737, 368, d, 0.0).has_value());
  const auto ops = guitest::ParseLog(log);
  for (const char* t : {"1.0", "0", "-1.0", "-7", "7", "x/a", "s", "xx", "/q"})
    EXPECT_NE(guitest::Text(ops, t), nullptr) << t;
  const guitest::Op* one = guitest::Text(ops, "1.0");
  const guitest::Op* minusOne = guitest::Text(ops, "-1.0");
  ASSERT_TRUE(one && minusOne);
  EXPECT_GT(one->b, minusOne->b);
  EXPECT_LT(guitest::Text(ops, "-7")->a, guitest::Text(ops, "7")->a);
}

}  // namespace
