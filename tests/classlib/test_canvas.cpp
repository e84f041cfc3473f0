#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <csignal>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <vector>
#include <limits>
#include <sys/resource.h>

#include "canvas.h"
#include "draw.h"
#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

struct Board {
  QImage image{20, 10, QImage::Format_RGB32};
  TCanvas c{&image};
  Board() { image.fill(Qt::white); }
  bool Black(int x, int y) const { return c.Pixel(x, y) == clr::Black; }
  int CountBlack() const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += Black(x, y);
    return n;
  }
};

TEST(Canvas, LinePaintsStartPixelButNotEndPixel) {
  Board b;
  b.c.MoveTo(2, 3);
  b.c.LineTo(7, 3);
  for (int x = 2; x < 7; ++x) EXPECT_TRUE(b.Black(x, 3)) << x;
  EXPECT_FALSE(b.Black(7, 3));
  EXPECT_EQ(b.CountBlack(), 5);
  EXPECT_EQ(b.c.PenX(), 7);
  // Joined lines form a continuous polyline: the end pixel left out is the
  // start of the next line.
  b.c.LineTo(7, 8);
  EXPECT_TRUE(b.Black(7, 3));
  EXPECT_FALSE(b.Black(7, 8));
  EXPECT_EQ(b.CountBlack(), 10);
}

TEST(Canvas, ZeroLengthLinePaintsNothing) {
  Board b;
  b.c.MoveTo(4, 4);
  b.c.LineTo(4, 4);
  EXPECT_EQ(b.CountBlack(), 0);
}

TEST(Canvas, DottedPenIsOneOnOneOff) {
  Board b;
  b.c.Pen.Style = PenStyle::Dot;
  b.c.MoveTo(0, 0);
  b.c.LineTo(10, 0);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(b.Black(x, 0), x % 2 == 0) << x;
}

TEST(Canvas, RectangleCoversUpToButNotIncludingItsFarCorner) {
  Board b;
  b.c.Brush.Color = clr::Yellow;
  b.c.Rectangle(2, 1, 6, 5);
  EXPECT_TRUE(b.Black(2, 1));
  EXPECT_TRUE(b.Black(5, 4));
  EXPECT_FALSE(b.Black(6, 4));
  EXPECT_FALSE(b.Black(5, 5));
  EXPECT_EQ(b.c.Pixel(3, 2), clr::Yellow);
  EXPECT_EQ(b.c.Pixel(4, 3), clr::Yellow);
  EXPECT_EQ(b.CountBlack(), 12);  // the 4 x 4 outline
}

TEST(Canvas, EllipseFillsAndOutlinesItsBoxUpToButNotIncludingTheFarCorner) {
  // An inverted box is the same box.
  for (bool inverted : {false, true}) {
    Board b;
    std::vector<std::string> log;
    b.c.SetLog(&log);
    b.c.Brush.Color = clr::Yellow;
    if (inverted)
      b.c.Ellipse(9, 8, 2, 1);
    else
      b.c.Ellipse(2, 1, 9, 8);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("ellipse 2 1 9 8 ", 0), 0u) << log[0];
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x)
        if (b.Black(x, y)) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
    EXPECT_EQ(minX, 2);
    EXPECT_EQ(maxX, 8);
    EXPECT_EQ(minY, 1);
    EXPECT_EQ(maxY, 7);
    EXPECT_TRUE(b.Black(5, 1));   // top of the outline, in the middle
    EXPECT_TRUE(b.Black(2, 4));   // left
    EXPECT_FALSE(b.Black(2, 1));  // the corners stay outside
    EXPECT_FALSE(b.Black(8, 7));
    EXPECT_EQ(b.c.Pixel(5, 4), clr::Yellow);  // the brush inside
  }
  Board b;
  b.c.Ellipse(3, 3, 3, 8);  // an empty box draws nothing
  EXPECT_EQ(b.CountBlack(), 0);
  b.c.Ellipse(-1000000, -5, 1000000, 5000000);  // far outside, quickly
}

TEST(Canvas, PixelsOutsideTheImageAreIgnored) {
  Board b;
  b.c.SetPixel(-1, 0, clr::Black);
  b.c.SetPixel(20, 0, clr::Black);
  b.c.SetPixel(0, 10, clr::Black);
  EXPECT_EQ(b.CountBlack(), 0);
  EXPECT_EQ(b.c.Pixel(-5, -5), 0u);
}

TEST(Canvas, TextCellHasItsTopLeftAtThePointOnTheBrushColour) {
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas c(&image);
  c.Font = TFont::Make("Times New Roman", -13);
  c.Brush.Color = clr::Yellow;
  const int w = c.TextWidth("x/a"), h = c.TextHeight("x/a");
  EXPECT_GT(w, 5);
  EXPECT_GE(h, 13);
  c.TextOut(10, 20, "x/a");
  EXPECT_NE(c.Pixel(10, 20), clr::White);          // the cell starts at the point
  EXPECT_EQ(c.Pixel(9, 20), clr::White);           // and not before it
  EXPECT_EQ(c.Pixel(10 + w, 20 + h), clr::White);  // nor beyond its size
  bool ink = false;
  for (int y = 20; y < 20 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) ink |= c.Pixel(x, y) == clr::Black;
  EXPECT_TRUE(ink);
  // Only pure colours: no antialiasing.
  for (int y = 20; y < 20 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) EXPECT_TRUE(c.Pixel(x, y) == clr::Black || c.Pixel(x, y) == clr::Yellow);
}

TEST(Canvas, SymbolFontDrawsGreekLetters) {
  TFont f = TFont::Make("Symbol", -13, true);
  EXPECT_EQ(DisplayText(f, "s"), QString(QChar(0x03c3)));
  EXPECT_EQ(DisplayText(f, "t"), QString(QChar(0x03c4)));
  EXPECT_EQ(DisplayText(f, "n"), QString(QChar(0x03bd)));
  EXPECT_EQ(DisplayText(f, "p"), QString(QChar(0x03c0)));
  EXPECT_EQ(DisplayText(f, "m"), QString(QChar(0x03bc)));
  EXPECT_EQ(DisplayText(f, "z"), QString(QChar(0x03b6)));
  EXPECT_EQ(DisplayText(TFont::Make("Times New Roman", -13), "s"), QString("s"));
}

TEST(DrawLine, TruncatesTowardZero) {
  Board b;
  DrawLine(b.c, -0.7, 2.0, 3.9, 2.0);  // columns 0 .. 2, column 3 is the end pixel
  EXPECT_TRUE(b.Black(0, 2));
  EXPECT_TRUE(b.Black(2, 2));
  EXPECT_FALSE(b.Black(3, 2));
  EXPECT_EQ(b.c.PenX(), 3);
  Board d;
  DrawLine(d.c, 1.2, 1.9, 1.8, 1.1);  // both points in pixel (1, 1)
  EXPECT_EQ(d.CountBlack(), 0);
}

TEST(DrawLine, DottedPenStaysUntilTheNextSolidLine) {
  Board b;
  DrawDottedLine(b.c, 0, 0, 6, 0);
  EXPECT_EQ(b.c.Pen.Style, PenStyle::Dot);
  EXPECT_EQ(b.CountBlack(), 3);
  DrawLine(b.c, 0, 1, 6, 1);
  EXPECT_EQ(b.c.Pen.Style, PenStyle::Solid);
  EXPECT_EQ(b.CountBlack(), 9);
}

TEST(DrawLine, FarAndNonFinitePointsAreSafe) {
  Board b;
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  DrawLine(b.c, 0, 5, nan, 5);
  DrawLine(b.c, 0, 5, inf, 5);
  EXPECT_EQ(b.CountBlack(), 0);
  // A line towards a point far outside draws its visible part along the
  // true direction, and quickly.
  DrawLine(b.c, 0, 5, 1e12, 5);
  for (int x = 0; x < 20; ++x) EXPECT_TRUE(b.Black(x, 5)) << x;
  DrawLine(b.c, -1e15, -1e15, 1e15, 1e15);
  EXPECT_TRUE(b.Black(3, 3));
  EXPECT_TRUE(b.Black(9, 9));
}

// An image over rows longer than its pixels: what lies past the end of
// each row is a known pattern, so a pixel stored past the row shows.
struct PaddedImage {
  static constexpr int kPad = 12;  // bytes past every row
  static constexpr uchar kMark = 0xA5;
  PaddedImage(int w, int h, QImage::Format f)
      : bytesPerLine((w * (f == QImage::Format_RGB888 ? 3 : 4) + 3) / 4 * 4 + kPad),
        data(std::size_t(bytesPerLine) * h, kMark),
        image(data.data(), w, h, bytesPerLine, f) {
    for (int y = 0; y < h; ++y) {
      const int used = w * (f == QImage::Format_RGB888 ? 3 : 4);
      std::memset(data.data() + y * bytesPerLine, 0, std::size_t(used));  // clear: transparent black
    }
  }
  // The bytes past the pixels of each row are as they were.
  bool RowsEndWhereTheyShould() const {
    const int used = image.width() * (image.format() == QImage::Format_RGB888 ? 3 : 4);
    for (int y = 0; y < image.height(); ++y)
      for (int i = used; i < bytesPerLine; ++i)
        if (data[std::size_t(y * bytesPerLine + i)] != kMark) return false;
    return true;
  }
  int bytesPerLine;
  std::vector<uchar> data;
  QImage image;
};

// A one-pixel line up to the right or bottom edge of an image, along it, or
// towards a point beyond it paints the pixels of the line that lie in the
// image, opaque in every format, also on a clear (transparent) layer and in
// a colour given without alpha; a line just outside an edge paints nothing;
// nothing is stored past the end of a row (the sanitizers watch the last).
TEST(Canvas, OnePixelLinesAtTheRightAndBottomEdges) {
  const int w = 20, h = 10;
  struct Line {
    const char* what;
    int x0, y0, x1, y1;
    std::vector<QPoint> pixels;  // in the image
  };
  auto Run = [](int x0, int y0, int dx, int dy, int n) {
    std::vector<QPoint> p;
    for (int k = 0; k < n; ++k) p.emplace_back(x0 + k * dx, y0 + k * dy);
    return p;
  };
  const Line lines[] = {
      {"down the last column", w - 1, 0, w - 1, h, Run(w - 1, 0, 0, 1, h)},
      {"up the last column", w - 1, h - 1, w - 1, -1, Run(w - 1, h - 1, 0, -1, h)},
      {"along the last row", 0, h - 1, w, h - 1, Run(0, h - 1, 1, 0, w)},
      {"along the last row, leftwards", w - 1, h - 1, -1, h - 1, Run(w - 1, h - 1, -1, 0, w)},
      {"into the right edge", 5, 3, w, 3, Run(5, 3, 1, 0, w - 5)},
      {"far past the right edge", 5, 4, w + 1000, 4, Run(5, 4, 1, 0, w - 5)},
      {"far past the bottom edge", 7, 2, 7, h + 1000, Run(7, 2, 0, 1, h - 2)},
      {"far past the right edge, in the last row", 0, h - 1, 100000, h - 1, Run(0, h - 1, 1, 0, w)},
      {"to the bottom right corner and past it", w - 6, h - 6, w + 40, h + 40, Run(w - 6, h - 6, 1, 1, 6)},
      {"from far outside across the bottom right corner", w + 28, h - 30, w - 40, h + 38, Run(w - 1, h - 1, -1, 1, 1)},
      {"just past the right edge", w, 0, w, h, {}},
      {"just past the bottom edge", 0, h, w, h, {}},
      {"just past the bottom edge, from outside to outside", -1, h, w + 1, h, {}},
      {"just past the right edge, from far outside", w, -1000, w, h + 1000, {}},
      {"just above the top edge", 0, -1, w, -1, {}},
      {"just left of the left edge", -1, h, -1, -1, {}},
  };
  const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                    QImage::Format_RGB888};
  for (QImage::Format f : formats)
    for (TColor colour : {TColor(0xFF2040C0), TColor(0x002040C0)})
      for (const Line& l : lines) {
        SCOPED_TRACE(std::string(l.what) + ", format " + std::to_string(int(f)) + ", colour " +
                     std::to_string(colour >> 24));
        PaddedImage b(w, h, f);
        TCanvas c(&b.image);
        c.Pen.Color = colour;
        c.MoveTo(l.x0, l.y0);
        c.LineTo(l.x1, l.y1);
        EXPECT_TRUE(b.RowsEndWhereTheyShould());
        // The line's pixels in its colour, opaque; the others as cleared
        // (black in the formats without alpha, transparent in the others).
        const bool alpha = f != QImage::Format_RGB888 && f != QImage::Format_RGB32;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            const bool on = std::find(l.pixels.begin(), l.pixels.end(), QPoint(x, y)) != l.pixels.end();
            EXPECT_EQ(b.image.pixel(x, y), on ? 0xFF2040C0u : alpha ? 0u : 0xFF000000u) << x << " " << y;
          }
      }
}

TEST(ImageFile, BmpPixelsEqualTheImageAndFailureLeavesNoFile) {
  TForm form("FormImageTest");
  TImage image(&form, &form);
  image.SetBounds(0, 0, 37, 23);
  TCanvas& c = image.Canvas();
  c.Brush.Color = clr::Aqua;
  c.Rectangle(0, 0, 37, 23);
  c.SetPixel(5, 7, clr::Red);
  const std::string dir = guitest::TempDir();
  image.SaveToFile(dir + "/fig");  // no suffix: still a bitmap
  QImage back(QString::fromStdString(dir + "/fig"), "BMP");
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), QSize(37, 23));
  EXPECT_EQ(back.pixel(5, 7) | 0xFF000000u, clr::Red);
  EXPECT_EQ(back.pixel(0, 0) | 0xFF000000u, clr::Black);
  EXPECT_EQ(back.pixel(1, 1) | 0xFF000000u, clr::Aqua);
  QFile raw(QString::fromStdString(dir + "/fig"));
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_EQ(raw.read(2), QByteArray("BM"));
  EXPECT_THROW(image.SaveToFile(dir + "/missing/fig.bmp"), FileError);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + "/missing/fig.bmp")));
}

std::string SaveError(TImage& image, const std::string& path) {
  try {
    image.SaveToFile(path);
  } catch (const FileError& e) {
    return e.what();
  }
  return "";
}

// The message of a failed write names what the system said, and no file
// or partial file stays behind.
TEST(ImageFile, AFailedWriteSaysWhy) {
  TForm form("FormImageFailure");
  TImage image(&form, &form);
  image.SetBounds(0, 0, 300, 200);  // 180 kB of bitmap
  image.Canvas().Rectangle(0, 0, 300, 200);
  const std::string dir = guitest::TempDir();
  const std::string plain = dir + "/plain";
  {
    QFile f(QString::fromStdString(plain));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A path under a regular file cannot be created, also for root.
  const std::string under = SaveError(image, plain + "/fig.bmp");
  EXPECT_NE(under.find("Cannot create file \"" + plain + "/fig.bmp\""), std::string::npos) << under;
  EXPECT_NE(under.find(std::strerror(ENOTDIR)), std::string::npos) << under;

  // A write that fails on the way: files may grow to 4 kB only, so the
  // bitmap's data are refused by the system after the file was opened.
  const std::string big = dir + "/big.bmp";
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto* oldSignal = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string during = SaveError(image, big);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_NE(during.find("Cannot write file \"" + big + "\""), std::string::npos) << during;
  EXPECT_NE(during.find(std::strerror(EFBIG)), std::string::npos) << during;
  EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files), QStringList{"plain"});
}

// A printer canvas keeps the size of lines as it keeps the size of fonts:
// 4 device pixels per screen pixel (384 dpi) make a 1-pixel pen 4 device
// pixels wide, a 2-pixel pen 8, and a dotted pen 4 wide with dots and gaps of
// 4 (one screen pixel on, one off).
TEST(PrinterCanvas, PensAndDotsScaleWithTheResolution) {
  QImage page(200, 120, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing, false);
    TCanvas c(&p, 200, 120, 4.0);
    c.MoveTo(10, 20);
    c.LineTo(190, 20);
    c.Pen.Width = 2;
    c.MoveTo(10, 60);
    c.LineTo(190, 60);
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Dot;
    c.MoveTo(10, 100);
    c.LineTo(190, 100);
    c.MoveTo(196, 10);  // a dotted line down the page, right of the others
    c.LineTo(196, 110);
  }
  auto black = [&](int x, int y) { return (page.pixel(x, y) | 0xFF000000u) == clr::Black; };
  auto thickness = [&](int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += black(x, y);
    return n;
  };
  EXPECT_EQ(thickness(100, 0, 40), 4);
  EXPECT_EQ(thickness(100, 40, 80), 8);
  int dotted = 0;
  for (int x = 96; x < 104; ++x) dotted = std::max(dotted, thickness(x, 80, 120));
  EXPECT_EQ(dotted, 4);
  // The runs of dots and gaps along the horizontal line's middle row and
  // down the vertical line's middle column, away from their ends.
  int row = -1, column = -1;
  for (int y = 80; y < 120 && row < 0; ++y)
    for (int x = 96; x < 104; ++x)
      if (black(x, y)) row = y + 1;
  for (int x = 192; x < 200 && column < 0; ++x)
    for (int y = 36; y < 44; ++y)
      if (black(x, y)) column = x + 1;
  ASSERT_GE(row, 0);
  ASSERT_GE(column, 0);
  // The lengths of the runs of equal pixels, without the two cut by the ends
  // of the range; none where the range holds fewer than three runs.
  auto runs = [](const std::vector<bool>& on) {
    std::vector<int> r;
    for (size_t i = 0; i < on.size(); ++i) {
      if (i == 0 || on[i] != on[i - 1]) r.push_back(0);
      ++r.back();
    }
    if (r.size() < 3) return std::vector<int>{};
    return std::vector<int>(r.begin() + 1, r.end() - 1);
  };
  std::vector<bool> across, down;
  for (int x = 20; x < 180; ++x) across.push_back(black(x, row));
  for (int y = 12; y < 108; ++y) down.push_back(black(column, y));
  for (const auto& line : {runs(across), runs(down)}) {
    ASSERT_GE(line.size(), 4u);
    for (int n : line) EXPECT_EQ(n, 4);
  }
}

}  // namespace
