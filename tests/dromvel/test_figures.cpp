#include <QApplication>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "c_format.h"
#include "canvas_log.h"
#include "dromvel_fixture.h"
#include "dromvel_picture.h"
#include "moving_load.h"
#include "printer.h"
#include "profile_figure.h"
#include "small_disk.h"
#include "text_files.h"

using namespace classlib;
using dromvel::FieldKind;
using dromvel::FigureCanvas;

namespace {

using guitest::ReadFile;

// The lines of a log drawn with the given pen width, as "x0 y0 x1 y1".
std::vector<std::string> LinesOfWidth(const std::vector<std::string>& log, int width) {
  std::vector<std::string> out;
  for (const auto& l : log) {
    std::istringstream in(l);
    std::string kind, colour, style;
    int a, b, c, d, wd;
    if (!(in >> kind) || kind != "line") continue;
    in >> a >> b >> c >> d >> colour >> wd >> style;
    if (wd == width && style == "solid")
      out.push_back(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d));
  }
  return out;
}

// The segments of a profile curve as the canvas logs them.
std::vector<std::string> Segments(const std::vector<dromvel::PixelPoint>& pts) {
  std::vector<std::string> out;
  for (size_t k = 1; k < pts.size(); ++k)
    out.push_back(std::to_string(pts[k - 1].x) + " " + std::to_string(pts[k - 1].y) + " " + std::to_string(pts[k].x) +
                  " " + std::to_string(pts[k].y));
  return out;
}

bool Contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

class DromvelFigure : public DromvelProgram {
 protected:
  std::vector<std::string> DrawLogged(int item) {
    std::vector<std::string> log;
    w->ImageSD->Canvas().SetLog(&log);
    w->RadioGroupOptions->SetItemIndex(item);
    w->ImageSD->Canvas().SetLog(nullptr);
    return log;
  }
  // Prints through the print button to a PDF file: an A4 page at 600 dots
  // per inch, 4961 pixels wide.
  std::vector<std::string> Print(const std::string& pdf) {
    std::vector<std::string> log;
    SetPrintHook([pdf](QPrinter& pr) {
      pr.setOutputFormat(QPrinter::PdfFormat);
      pr.setOutputFileName(QString::fromStdString(pdf));
      pr.setResolution(600);
      pr.setFullPage(true);
      pr.setPageSize(QPageSize(QPageSize::A4));
      return true;
    });
    Printer().SetLog(&log);
    w->SpeedButtonPrint->Click();
    Printer().SetLog(nullptr);
    SetPrintHook(nullptr);
    return log;
  }
  // Prints the displacement page to good.pdf, then, once full() has filled
  // the disk, to good.pdf and to new.pdf: each gives the box with the file
  // and the disk's reason, no PDF is left of either, the good one stays
  // byte for byte. With room() given back the next print is whole again.
  void PrintOnAFullDisk(const std::string& dir, const std::function<void()>& full, const std::function<void()>& room) {
    const std::string good = dir + "/good.pdf", fresh = dir + "/new.pdf";
    w->RadioGroupOptions->SetItemIndex(1);
    Print(good);
    ASSERT_TRUE(guitest::Script().errors.empty());
    const std::string goodBytes = guitest::Contents(good);
    ASSERT_GT(goodBytes.size(), 1000u);
    full();
    for (const std::string& path : {good, fresh}) {
      SCOPED_TRACE(path);
      guitest::Script().Clear();
      w->RadioGroupOptions->SetItemIndex(1);
      Print(path);
      EXPECT_EQ(guitest::Script().errors, std::vector<std::string>{"Cannot write file \"" + path +
                                                                   "\": " + qt_error_string(ENOSPC).toStdString() +
                                                                   "\nThe file has not been saved."});
      EXPECT_FALSE(Printer().Printing());
    }
    EXPECT_EQ(guitest::Contents(good), goodBytes);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    QStringList files = QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden);
    files.removeAll("filler");
    EXPECT_EQ(files, QStringList{"good.pdf"});
    room();
    guitest::Script().Clear();
    w->RadioGroupOptions->SetItemIndex(1);
    Print(fresh);
    EXPECT_TRUE(guitest::Script().errors.empty());
    const std::string again = guitest::Contents(fresh);
    EXPECT_EQ(again.size(), goodBytes.size());
    EXPECT_EQ(again.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(again.find("%%EOF", again.size() - 16), std::string::npos);
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
  }
};

}  // namespace

TEST_F(DromvelFigure, ScreenGeometryAtBothLimitsOfTheWindow) {
  const struct {
    int width, height;
    int cw, W, left, right, c, ch, H, top, bottom, arrowY;
  } cases[] = {
      {1000, 800, 22, 880, 60, 940, 500, 23, 460, 277, 737, 783},
      {640, 520, 14, 560, 40, 600, 320, 12, 240, 265, 505, 529},
  };
  for (const auto& s : cases) {
    w->SetClientSize(s.width, s.height);
    const dromvel::FigureGeometry g = w->ScreenGeometry();
    EXPECT_EQ(g.cw, s.cw);
    EXPECT_EQ(g.W, s.W);
    EXPECT_EQ(g.left, s.left);
    EXPECT_EQ(g.right, s.right);
    EXPECT_EQ(g.c, s.c);
    EXPECT_EQ(g.ch, s.ch);
    EXPECT_EQ(g.H, s.H);
    EXPECT_EQ(g.top, s.top);
    EXPECT_EQ(g.bottom, s.bottom);
    EXPECT_EQ(g.arrowY, s.arrowY);
    const std::vector<std::string> log = DrawLogged(1);
    const auto ops = guitest::ParseLog(log);
    // The dotted grid's outer lines and the scale arrow, half the width long.
    const auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    EXPECT_TRUE(has(soil::CFormat("line %d %d %d %d 000000 1 dot", s.left, s.top, s.left, s.bottom)));
    EXPECT_TRUE(has(soil::CFormat("line %d %d %d %d 000000 1 dot", s.left, s.bottom, s.right, s.bottom)));
    EXPECT_TRUE(
        has(soil::CFormat("line %d %d %d %d 000000 1 solid", s.c - s.W / 4, s.arrowY, s.c + s.W / 4, s.arrowY)));
    EXPECT_TRUE(w->ImageSD->Visible());
    w->RadioGroupOptions->SetItemIndex(0);
    EXPECT_FALSE(w->ImageSD->Visible());
  }
}

TEST_F(DromvelFigure, ScreenCurvesAreTheKernelsProfilesAndTheLabelCarriesK) {
  const struct {
    const char* factor;
    int item;
    const char* number;  // the number written in the arrow's label
  } cases[] = {
      {"1", 1, "50"}, {"1", 2, " = 1000"}, {"50", 1, "1"}, {"50", 2, " = 20"}, {"0.01", 1, "5001"}, {"3", 2, " = 333"},
  };
  for (const auto& c : cases) {
    Type(w->EditFactor, c.factor);
    const std::vector<std::string> log = DrawLogged(c.item);
    const auto ops = guitest::ParseLog(log);
    EXPECT_NE(guitest::Text(ops, c.number), nullptr) << c.factor << " " << c.item;
    const FieldKind kind = c.item == 1 ? FieldKind::Displacement : FieldKind::Stress;
    const dromvel::MovingLoad load(w->p.nu, w->p.zeta, w->p.vc);
    const dromvel::ProfileRange range = dromvel::Profiles(kind, FigureCanvas::Screen);
    const std::vector<std::string> drawn = LinesOfWidth(log, 1);
    for (const int i : {range.first, 10, range.last})
      EXPECT_TRUE(Contains(drawn, Segments(dromvel::ProfileCurve(load, kind, FigureCanvas::Screen, w->ScreenGeometry(),
                                                                 w->p.factor, i))))
          << c.factor << " profile " << i;
    w->RadioGroupOptions->SetItemIndex(0);
  }
}

// The arrow measured against a curve of known value: for a slow load the
// solution is Flamant's, Szz = -2/(pi z) and w = [ln((1 + z^2)/z^2) + 1/(1 + z^2)]
// /(2 pi) (nu 0) under the load, x = 1e-6. The drawn deflection d of the
// curve's point there from its grid line is that value at the figure's
// scale; the arrow's length A in the same pixels stands for A |value| / |d|
// units, which the label must give, on the screen, the bitmap and the page
// and for several factors.
namespace {
double FlamantUnderTheLoad(FieldKind kind, double z) {
  const double x = 1e-6, r0 = x * x + z * z, r1 = (x + 1) * (x + 1) + z * z;
  if (kind == FieldKind::Stress) return -2 * z * z * z / (M_PI * r0 * r0);
  return (std::log(r1 / r0) + z * z / r0 - z * z / r1) / (2 * M_PI);
}

struct Measured {
  double implied;  // the units the arrow stands for
  int label;       // the number its label gives
  int deflection;  // of the curve used, in pixels
};

// From a figure's log: profiles first .. last of 2N + 1 segments each in the
// curve pen, then the arrow in the same pen, then the label's texts.
Measured MeasureArrow(const std::vector<std::string>& log, FieldKind kind, FigureCanvas canvas,
                      const dromvel::FigureGeometry& g, int curveWidth) {
  const auto ops = guitest::ParseLog(log);
  std::vector<guitest::Op> curves;
  for (size_t k = 0; k < log.size(); ++k)
    if (ops[k].kind == "line" && log[k].find(" " + std::to_string(curveWidth) + " solid") != std::string::npos)
      curves.push_back(ops[k]);
  const dromvel::ProfileRange range = dromvel::Profiles(kind, canvas);
  const int n = range.pointsPerHalf, profiles = range.last - range.first + 1;
  EXPECT_EQ(curves.size(), size_t(profiles * (2 * n + 1) + 5));
  if (curves.size() != size_t(profiles * (2 * n + 1) + 5)) return {0, 0, 0};
  const guitest::Op& arrow = curves[profiles * (2 * n + 1)];
  EXPECT_EQ(arrow.b, arrow.d);
  const int A = arrow.c - arrow.a;
  // The deepest-reaching curve that stays within half the figure's width.
  Measured best{0, 0, 0};
  for (int i = range.first; i <= range.last; ++i) {
    const guitest::Op& at = curves[(i - range.first) * (2 * n + 1) + n];  // ends at x = 1e-6
    EXPECT_EQ(at.c, g.c);
    const double z = dromvel::ProfileDepth(kind, canvas, i, g.ch);
    const int base = canvas == FigureCanvas::Printer ? int(g.top + g.sx * z) : g.top + i * g.ch;
    const int d = at.d - base;
    if (std::abs(d) > g.W / 2 || std::abs(d) <= std::abs(best.deflection)) continue;
    best = {A * std::fabs(FlamantUnderTheLoad(kind, z)) / std::abs(d), 0, d};
  }
  // The label's number: the part after "w = ", or " = K" of the stress.
  for (size_t k = 0; k + 1 < ops.size(); ++k) {
    if (ops[k].kind != "text") continue;
    if (kind == FieldKind::Displacement && ops[k].text == "w = ") best.label = std::stoi(ops[k + 1].text);
    if (kind == FieldKind::Stress && ops[k].text.rfind(" = ", 0) == 0) best.label = std::stoi(ops[k].text.substr(3));
  }
  return best;
}
}  // namespace

TEST_F(DromvelFigure, TheArrowSpansWhatItsLabelGives) {
  Type(w->EditZeta, "0");
  Type(w->EditVC, "0");
  const std::string dir = guitest::TempDir();
  for (const char* factor : {"1", "3", "7", "50"})
    for (const int item : {1, 2}) {
      const FieldKind kind = item == 1 ? FieldKind::Displacement : FieldKind::Stress;
      Type(w->EditFactor, factor);
      auto check = [&](const char* canvas, const Measured& m) {
        // Within the truncation of the deflection (a pixel) and of the arrow.
        EXPECT_GE(std::abs(m.deflection), 25) << canvas << " factor " << factor << " item " << item;
        EXPECT_NEAR(m.implied, m.label, m.label * (1.5 / std::max(std::abs(m.deflection), 1) + 0.01))
            << canvas << " factor " << factor << " item " << item << ": deflection " << m.deflection;
      };
      check("screen", MeasureArrow(DrawLogged(item), kind, FigureCanvas::Screen, w->ScreenGeometry(), 1));
      // The bitmap of the same figure.
      std::vector<std::string> log;
      w->ImageBMP->Canvas().SetLog(&log);
      guitest::Script().saveAnswers.push_back(dir + "/arrow.bmp");
      w->ButtonBMP->Click();
      w->ImageBMP->Canvas().SetLog(nullptr);
      check("bitmap", MeasureArrow(log, kind, FigureCanvas::Bitmap, dromvel::BitmapFigureGeometry(), 1));
      // The printed page; its figure starts below the header's last line.
      w->RadioGroupOptions->SetItemIndex(item);
      const std::vector<std::string> page = Print(dir + "/arrow.pdf");
      const auto ops = guitest::ParseLog(page);
      const guitest::Op* vc = guitest::Text(ops, "v/c");
      const guitest::Op* zeta = guitest::Text(ops, " = 0.000");
      ASSERT_NE(vc, nullptr);
      ASSERT_NE(zeta, nullptr);
      const dromvel::FigureGeometry g = dromvel::PrintFigureGeometry(Printer().PageWidth(), 2 * vc->b - zeta->b);
      check("page", MeasureArrow(page, kind, FigureCanvas::Printer, g, 2));
    }
}

TEST_F(DromvelFigure, FiguresReadTheTypedParametersClampedWithoutWritingThemBack) {
  // Texts typed and not committed, then the figure: each is read as a commit
  // would read it, and the field keeps the typed text.
  const struct {
    const char* field;
    const char* typed;
    double nu, zeta, vc;
  } cases[] = {
      {"vc", "0", 0.0, 0.01, 1e-6},   {"nu", "1", 0.499999, 0.01, 2.0}, {"zeta", "0", 0.0, 1e-6, 2.0},
      {"vc", "abc", 0.0, 0.01, 1e-6}, {"zeta", "1e400", 0.0, 1e6, 2.0}, {"nu", "0.1234567", 0.1234567, 0.01, 2.0},
  };
  for (const auto& c : cases) {
    const std::string f = c.field;
    TEdit* e = f == "nu" ? w->EditNu : f == "zeta" ? w->EditZeta : w->EditVC;
    const std::string before = e->Text();
    e->SetText(c.typed);
    w->RadioGroupOptions->SetItemIndex(2);
    EXPECT_EQ(w->p.nu, c.nu) << f << " " << c.typed;
    EXPECT_EQ(w->p.zeta, c.zeta) << f << " " << c.typed;
    EXPECT_EQ(w->p.vc, c.vc) << f << " " << c.typed;
    EXPECT_EQ(e->Text(), c.typed);
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 2);  // no reset
    w->RadioGroupOptions->SetItemIndex(0);
    Type(e, before);
  }
}

TEST_F(DromvelFigure, PrintedPageHeaderAndFigure) {
  const std::string dir = guitest::TempDir();
  const struct {
    int item;
    const char* title;
  } cases[] = {{1, "Vertical displacement"}, {2, "Vertical normal stress"}};
  for (const auto& c : cases) {
    w->RadioGroupOptions->SetItemIndex(c.item);
    // v/c typed as 0 and not committed: the header shows the value held
    // before, the figure the value the field would commit, 1e-6.
    w->EditVC->SetText("0");
    const std::string pdf = dir + "/page" + std::to_string(c.item) + ".pdf";
    const std::vector<std::string> log = Print(pdf);
    const int pageWidth = Printer().PageWidth();  // A4 at 600 dots per inch
    EXPECT_NEAR(pageWidth, 4961, 4);
    const auto ops = guitest::ParseLog(log);
    const dromvel::PrintLayout layout = dromvel::PrintPageLayout(pageWidth);
    const auto* head = guitest::Text(ops, "POINT LOAD MOVING ON AN ELASTIC HALF PLANE WITH HYSTERETIC DAMPING");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->a, layout.m);
    EXPECT_EQ(head->b, layout.m);
    EXPECT_NE(guitest::Text(ops, c.title), nullptr);
    EXPECT_NE(guitest::Text(ops, " = 0.00"), nullptr);
    EXPECT_NE(guitest::Text(ops, " = 0.010"), nullptr);
    EXPECT_NE(guitest::Text(ops, " = 2.000"), nullptr);
    const auto* vc = guitest::Text(ops, "v/c");
    ASSERT_NE(vc, nullptr);
    EXPECT_EQ(vc->a, layout.m);
    EXPECT_EQ(w->p.vc, 1e-6);
    // The figure below the header: its top 10 cells under the header's last
    // line, its left edge at 3/20 of the page.
    const int lh = vc->b - guitest::Text(ops, " = 0.010")->b;
    const dromvel::FigureGeometry g = dromvel::PrintFigureGeometry(pageWidth, vc->b + lh);
    EXPECT_EQ(g.left, layout.left);
    EXPECT_EQ(g.cw, layout.g);
    const FieldKind kind = c.item == 1 ? FieldKind::Displacement : FieldKind::Stress;
    const dromvel::MovingLoad load(0.0, 0.01, 1e-6);
    const std::vector<std::string> drawn = LinesOfWidth(log, 2);
    for (const std::string& l : drawn) {
      std::istringstream in(l);
      int v;
      while (in >> v) ASSERT_LT(std::abs(v), 100000) << l;  // every point finite, on the page
    }
    const dromvel::ProfileRange range = dromvel::Profiles(kind, FigureCanvas::Printer);
    for (const int i : {range.first, range.last}) {
      const auto pts = dromvel::ProfileCurve(load, kind, FigureCanvas::Printer, g, 1.0, i);
      EXPECT_TRUE(Contains(drawn, Segments(pts))) << i;
      EXPECT_EQ(pts.size(), size_t(2 * range.pointsPerHalf + 2));
    }
    // The grid in solid lines of width 1 on paper.
    EXPECT_TRUE(std::find(log.begin(), log.end(),
                          soil::CFormat("line %d %d %d %d 000000 1 solid", g.left, g.top, g.left, g.bottom)) !=
                log.end());
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
    EXPECT_FALSE(w->SpeedButtonPrint->Visible());
    Type(w->EditVC, "2");
  }
}

TEST(DromvelPrintLayout, MarginCellAndLeftEdgeOfAPage) {
  // m = width / 10, g = trunc(0.75 width) / 40, left = 3 width / 20.
  const struct { int width, m, g, left; } cases[] = {{4961, 496, 93, 744}, {4958, 495, 92, 743}, {640, 64, 12, 96}};
  for (const auto& c : cases) {
    const dromvel::PrintLayout l = dromvel::PrintPageLayout(c.width);
    EXPECT_EQ(l.m, c.m) << c.width;
    EXPECT_EQ(l.g, c.g) << c.width;
    EXPECT_EQ(l.left, c.left) << c.width;
  }
}

TEST_F(DromvelFigure, PrintingNeedsAFigureAndAConfirmedDialog) {
  const std::string dir = guitest::TempDir();
  // Item 0: nothing is printed.
  const std::vector<std::string> none = Print(dir + "/none.pdf");
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(std::filesystem::exists(dir + "/none.pdf"));
  // A cancelled dialog: only the reset step.
  w->RadioGroupOptions->SetItemIndex(1);
  SetPrintHook([](QPrinter&) { return false; });
  w->SpeedButtonPrint->Click();
  SetPrintHook(nullptr);
  EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
  EXPECT_FALSE(w->ImageSD->Visible());
}

TEST_F(DromvelFigure, PrintingToAFullTmpfsGivesTheBoxAndKeepsTheOldPdf) {
  guitest::SmallDisk disk(4 * 1024 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Why();
  PrintOnAFullDisk(
      disk.Dir(), [&] { disk.Fill(); }, [&] { disk.Free(); });
}

// The same where no file system can be mounted: the writer's seam takes
// the first 8 KB of a print and refuses the rest.
TEST_F(DromvelFigure, PrintingToADiskThatFillsUpGivesTheBoxAndKeepsTheOldPdf) {
  std::unique_ptr<guitest::WriteSeamGuard> seam;
  PrintOnAFullDisk(
      guitest::TempDir(), [&] { seam = std::make_unique<guitest::WriteSeamGuard>(guitest::RefuseAfter(8192, ENOSPC)); },
      [&] { seam.reset(); });
}

TEST_F(DromvelFigure, BitmapFileHoldsTheImagesPixels) {
  const std::string dir = guitest::TempDir();
  const struct {
    int item;
    const char* defaultName;
    const char* file;
  } cases[] = {{1, "W.bmp", "w.bmp"}, {2, "S.bmp", "s.bmp"}};
  for (const auto& c : cases) {
    w->RadioGroupOptions->SetItemIndex(c.item);
    const std::string path = dir + "/" + c.file;
    guitest::Script().saveAnswers.push_back(path);
    std::vector<std::string> log;
    w->ImageBMP->Canvas().SetLog(&log);
    w->ButtonBMP->Click();
    w->ImageBMP->Canvas().SetLog(nullptr);
    ASSERT_FALSE(guitest::Script().saveRequests.empty());
    const SaveRequest& rq = guitest::Script().saveRequests.back();
    EXPECT_EQ(rq.fileName, c.defaultName);
    EXPECT_EQ(rq.filter, "BitMapFile (*.bmp)|*.bmp");
    EXPECT_EQ(rq.defaultExt, "*.bmp");
    // The bitmap's figure: 20-pixel cells from (100, 100), the arrow at 540.
    const dromvel::FigureGeometry g = dromvel::BitmapFigureGeometry();
    EXPECT_EQ(g.arrowY, 540);
    EXPECT_NE(std::find(log.begin(), log.end(), "line 300 540 700 540 000000 1 solid"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "line 100 100 100 500 000000 1 dot"), log.end());
    const QImage file(QString::fromStdString(path));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.width(), 1000);
    EXPECT_EQ(file.height(), 600);
    const QImage shown = w->ImageBMP->Bitmap().convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB888), shown);
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
    EXPECT_FALSE(w->ButtonBMP->Visible());
    if (const char* d = SnapshotDir())
      std::filesystem::copy_file(path, std::string(d) + "/dromvel_" + c.file,
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

// A bitmap saved from a screen figure drawn at the bitmap's own horizontal
// scale (client width 900: cells of 20 pixels, 4000 pixels per unit of x/l,
// the centre at 450, not 500) or at its own centre (width 1000) is the
// bitmap saved from the smallest window's figure, pixel for pixel.
TEST_F(DromvelFigure, ABitmapIsTheSameAfterAnyScreenFigure) {
  const std::string dir = guitest::TempDir();
  for (const int item : {1, 2}) {
    QImage reference;
    for (const int width : {640, 900, 1000}) {
      // A figure of another scale first, then the one at this width.
      w->SetClientSize(700, 800);
      w->RadioGroupOptions->SetItemIndex(item);
      w->RadioGroupOptions->SetItemIndex(0);
      w->SetClientSize(width, 800);
      w->RadioGroupOptions->SetItemIndex(item);
      ASSERT_TRUE(w->ImageSD->Visible());
      if (width == 900) {
        EXPECT_EQ(w->ScreenGeometry().sx, dromvel::BitmapFigureGeometry().sx);
        EXPECT_NE(w->ScreenGeometry().c, dromvel::BitmapFigureGeometry().c);
      }
      const std::string path = dir + "/f" + std::to_string(item) + "_" + std::to_string(width) + ".bmp";
      guitest::Script().saveAnswers.push_back(path);
      w->ButtonBMP->Click();
      const QImage saved = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
      ASSERT_FALSE(saved.isNull()) << path;
      if (reference.isNull())
        reference = saved;
      else
        EXPECT_EQ(saved, reference) << "after the screen figure at " << width << ", item " << item;
    }
  }
}

TEST_F(DromvelFigure, AFileThatCannotBeWrittenGivesTheErrorBoxAndNoFile) {
  const std::string missing = guitest::TempDir() + "/no/such/folder";
  const struct {
    const char* button;
    const char* name;
    bool figureStays;
  } cases[] = {{"bmp", "W.bmp", true}, {"tex", "W.tex", false}};
  for (const auto& c : cases) {
    guitest::Script().Clear();
    w->RadioGroupOptions->SetItemIndex(1);
    const std::string path = missing + "/" + c.name;
    guitest::Script().saveAnswers.push_back(path);
    if (std::string(c.button) == "bmp")
      w->ButtonBMP->Click();
    else
      w->ButtonTeX->Click();
    EXPECT_EQ(guitest::Script().errors.size(), 1u) << c.button;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), c.figureStays ? 1 : 0) << c.button;
    EXPECT_EQ(w->ImageSD->Visible(), c.figureStays) << c.button;
    EXPECT_EQ(w->ButtonTeX->Visible(), c.figureStays) << c.button;
    w->RadioGroupOptions->SetItemIndex(0);
  }
}

TEST_F(DromvelFigure, PictexFileIsTheOutputsPicture) {
  const std::string dir = guitest::TempDir();
  const struct {
    int item;
    const char* defaultName;
    size_t lines;
    const char* firstCurve;
  } cases[] = {
      {1, "W.tex", 3466, "  \\plot  -400.0   -2.9 -399.0   -2.9 -398.0   -2.9 -397.0   -2.9 -396.0   -2.9"},
      {2, "S.tex", 8105, "  \\plot  -400.0  -20.0 -399.6  -20.0 -399.2  -20.0 -398.8  -20.0 -398.4  -20.0"},
  };
  for (const auto& c : cases) {
    w->RadioGroupOptions->SetItemIndex(c.item);
    const std::string path = dir + "/" + c.defaultName;
    guitest::Script().saveAnswers.push_back(path);
    w->ButtonTeX->Click();
    const SaveRequest& rq = guitest::Script().saveRequests.back();
    EXPECT_EQ(rq.fileName, c.defaultName);
    EXPECT_EQ(rq.filter, "TeXFile (*.tex)|*.tex");
    const std::string text = ReadFile(path);
    const FieldKind kind = c.item == 1 ? FieldKind::Displacement : FieldKind::Stress;
    EXPECT_EQ(text, dromvel::ProfilePicture(kind, w->p, path));
    EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '\n')), c.lines);
    EXPECT_NE(text.find(std::string("\n") + c.firstCurve + "\n"), std::string::npos);
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
    EXPECT_FALSE(w->ButtonTeX->Visible());
  }
  // A cancelled dialog writes nothing and resets.
  w->RadioGroupOptions->SetItemIndex(1);
  w->ButtonTeX->Click();
  EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
  // The factor and a nu typed with more decimals than the field shows: the
  // picture takes the factor and the nu the field shows.
  Type(w->EditFactor, "3");
  Type(w->EditNu, "0.1234567");
  w->EditX->SetFocus();  // leaving x changes no option
  w->RadioGroupOptions->SetItemIndex(2);
  guitest::Script().saveAnswers.push_back(dir + "/f3.tex");
  w->ButtonTeX->Click();
  const std::string text = ReadFile(dir + "/f3.tex");
  EXPECT_NE(text.find("   \\put {$\\sigma_{zz}=333~P/l$} [c] at    0.0 -430.0\n"), std::string::npos);
  EXPECT_NE(text.find("$\\nu=0.123457$"), std::string::npos);
  EXPECT_EQ(w->p.nu, 0.123457);
}

TEST_F(DromvelFigure, AClickAfterTheCommitHidTheButtonIsDropped) {
  w->RadioGroupOptions->SetItemIndex(1);
  w->EditNu->SetFocus();
  w->EditNu->SetText("0.2");
  QTest::mouseClick(w->ButtonTeX->Widget(), Qt::LeftButton);
  EXPECT_EQ(w->p.nu, 0.2);  // the edit's exit ran first and reset the window
  EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
  EXPECT_TRUE(guitest::Script().saveRequests.empty());
}

// Focus in a field left as it was: the click on the button from there
// commits the field, which changes nothing, and reaches the button.
TEST_F(DromvelFigure, AClickFromAFieldLeftAsItWasReachesTheButton) {
  const std::string dir = guitest::TempDir();
  const struct {
    TEdit* field;
    const char* typed;  // nullptr: the text as the field wrote it
    TButton* button;
    const char* file;
  } cases[] = {
      {w->EditNu, nullptr, w->ButtonTeX.get(), "a.tex"},
      {w->EditFactor, nullptr, w->ButtonBMP.get(), "b.bmp"},
      {w->EditZeta, "0.0100", w->ButtonTeX.get(), "c.tex"},
      {w->EditVC, "2", w->ButtonBMP.get(), "d.bmp"},
  };
  for (const auto& c : cases) {
    guitest::Script().Clear();
    w->RadioGroupOptions->SetItemIndex(1);
    c.field->SetFocus();
    if (c.typed) c.field->SetText(c.typed);
    guitest::Script().saveAnswers.push_back(dir + "/" + c.file);
    QTest::mouseClick(c.button->Widget(), Qt::LeftButton);
    EXPECT_EQ(guitest::Script().saveRequests.size(), 1u) << c.file;
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + c.file)) << c.file;
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0) << c.file;  // the button's own reset step
  }
}

// An activation that changes nothing (the focus back from another window,
// from the help box, from the error box of a failed save) keeps a finished
// figure, pixel for pixel, and its buttons.
TEST_F(DromvelFigure, ActivationsKeepAFinishedFigure) {
  const std::string missing = guitest::TempDir() + "/no/such/folder/W.bmp";
  const struct {
    const char* how;
    std::function<void()> activate;
  } cases[] = {
      {"another window and back",
       [this] {
         Application().SetActive(nullptr);
         QEvent back(QEvent::WindowActivate);
         QApplication::sendEvent(w, &back);
       }},
      {"the help box", [this] { w->SpeedButtonHelp->Click(); }},
      {"a failed save",
       [&] {
         guitest::Script().saveAnswers.push_back(missing);
         w->ButtonBMP->Click();
         Application().SetActive(nullptr);
         Application().SetActive(w);
       }},
  };
  for (const int item : {1, 2})
    for (const auto& c : cases) {
      guitest::Script().Clear();
      w->RadioGroupOptions->SetItemIndex(item);
      const QImage shown = w->ImageSD->Bitmap().copy();
      int activations = 0;
      const std::function<void()> activate = w->OnActivate;
      w->OnActivate = [&] {
        ++activations;
        activate();
      };
      c.activate();
      w->OnActivate = activate;
      EXPECT_GE(activations, 1) << c.how;
      EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), item) << c.how;
      EXPECT_TRUE(w->ImageSD->Visible()) << c.how;
      EXPECT_EQ(w->ImageSD->Bitmap(), shown) << c.how;
      for (TControl* b :
           std::initializer_list<TControl*>{w->SpeedButtonPrint.get(), w->ButtonTeX.get(), w->ButtonBMP.get()})
        EXPECT_TRUE(b->Visible()) << c.how;
      w->RadioGroupOptions->SetItemIndex(0);
    }
}

TEST_F(DromvelFigure, Snapshots) {
  if (!SnapshotDir()) GTEST_SKIP() << "SOIL_SNAPSHOT_DIR not set";
  for (const auto& size : {std::pair{1000, 800}, std::pair{640, 520}}) {
    w->SetClientSize(size.first, size.second);
    const std::string tag = std::to_string(size.first) + "x" + std::to_string(size.second);
    for (const int item : {1, 2}) {
      w->RadioGroupOptions->SetItemIndex(item);
      Snapshot(std::string(item == 1 ? "dromvel_fig_w_" : "dromvel_fig_s_") + tag);
      w->RadioGroupOptions->SetItemIndex(0);
    }
  }
  w->SetClientSize(1000, 800);
  w->RadioGroupOptions->SetItemIndex(1);
  Print(std::string(SnapshotDir()) + "/dromvel_print_w.pdf");
}

// A slow load in a solid of Poisson's ratio 0.25: both screen figures and
// both bitmaps.
TEST_F(DromvelFigure, SnapshotsOfASlowLoad) {
  if (!SnapshotDir()) GTEST_SKIP() << "SOIL_SNAPSHOT_DIR not set";
  Type(w->EditNu, "0.25");
  Type(w->EditVC, "0.5");
  for (const int item : {1, 2}) {
    const std::string name = item == 1 ? "w" : "s";
    w->RadioGroupOptions->SetItemIndex(item);
    Snapshot("dromvel_fig_" + name + "_nu025_vc05");
    guitest::Script().saveAnswers.push_back(std::string(SnapshotDir()) + "/dromvel_bmp_" + name + "_nu025_vc05.bmp");
    w->ButtonBMP->Click();
    w->ImageBMP->Bitmap().save(
        QString::fromStdString(std::string(SnapshotDir()) + "/dromvel_bmp_" + name + "_nu025_vc05.png"));
  }
}
