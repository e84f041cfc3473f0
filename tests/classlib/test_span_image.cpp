// The image drawn anew over a kept background: after every drawing it holds
// the background with the new foreground over it, as if both were drawn on a
// fresh image, and the window shows it after the next frame, which paints
// once the part that changed.
#include <gtest/gtest.h>

#include <QRegion>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "forms.h"
#include "gui_support.h"
#include "paint_support.h"

using namespace classlib;

namespace {

// However the columns of a band come in, the band's spans cover every
// column added, they are at most kBandSpans, and two of them lie more than
// kSpanGap columns apart; five far-apart pieces in one band make four spans.
TEST(SpanImageBandSpans, FiveOrMorePiecesInOneBandStayCoveredInFourSpans) {
  using Spans = TSpanImage::BandSpans;
  const int gap = TSpanImage::kSpanGap;
  const std::vector<std::vector<std::pair<int, int>>> cases = {
      {{0, 10}, {100, 110}, {200, 210}, {300, 310}, {400, 410}},
      {{400, 410}, {300, 310}, {200, 210}, {100, 110}, {0, 10}},
      {{0, 10}, {400, 410}, {100, 110}, {300, 310}, {200, 205}},
      {{0, 10}, {100, 110}, {200, 210}, {300, 310}, {150, 160}},
      {{0, 10}, {100, 110}, {200, 210}, {300, 310}, {400, 410}, {500, 510}, {30, 40}, {550, 559}},
      {{0, 5}, {5 + gap + 1, 30}, {60, 61}, {61 + gap, 90}, {200, 201}, {250, 251}, {555, 560}},
      {{0, 560}, {10, 20}, {300, 310}},
  };
  for (const auto& pieces : cases) {
    Spans b;
    std::vector<bool> added(600, false);
    std::string trace;
    for (const auto& [x1, x2] : pieces) {
      b.Add(x1, x2);
      for (int x = x1; x < x2; ++x) added[size_t(x)] = true;
      trace += " [" + std::to_string(x1) + "," + std::to_string(x2) + ")";
      SCOPED_TRACE(trace);
      ASSERT_GE(b.count, 1);
      ASSERT_LE(b.count, TSpanImage::kBandSpans);
      for (int x = 0; x < 600; ++x) {
        if (!added[size_t(x)]) continue;
        bool covered = false;
        for (int i = 0; i < b.count; ++i) covered |= b.span[size_t(i)].first <= x && x < b.span[size_t(i)].second;
        ASSERT_TRUE(covered) << "column " << x;
      }
      for (int i = 0; i < b.count; ++i)
        for (int j = 0; j < b.count; ++j) {
          if (i == j) continue;
          const auto s = b.span[size_t(i)], t = b.span[size_t(j)];
          EXPECT_TRUE(s.second + gap < t.first || t.second + gap < s.first) << i << " " << j;
        }
    }
  }
  // Spans a foreground leaves stay as they came, far apart.
  Spans b;
  for (int k = 0; k < 4; ++k) b.Add(100 * k, 100 * k + 20);
  EXPECT_EQ(b.count, 4);
}

// A shown window with a 300 x 203 span image (its height not a whole number
// of bands). The background is a grid with a text; the foreground of step k
// is a slanted line, six marks spread along one band (more pieces than a
// band keeps spans) and a box that runs off the right and bottom edges.
class SpanImage : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Application().CreateForm<TForm>("SpanImage");
    form->SetBounds(0, 0, 320, 240);
    image = std::make_unique<TSpanImage>(form, form);
    image->SetBounds(10, 20, 300, 203);
    form->Show();
    guitest::Settle();
  }
  void TearDown() override {
    image.reset();
    Application().DestroyForms();
  }
  static void Background(TCanvas& c) {
    c.Brush.Color = clr::White;
    c.FillRect(0, 0, c.Width(), c.Height());
    c.Pen.Color = clr::Gray;
    for (int x = 0; x < c.Width(); x += 25) {
      c.MoveTo(x, 0);
      c.LineTo(x, c.Height());
    }
    for (int y = 0; y < c.Height(); y += 25) {
      c.MoveTo(0, y);
      c.LineTo(c.Width(), y);
    }
    c.Font = TFont::Make("Times New Roman", -16);
    c.TextOut(40, 90, "background");
  }
  static void Foreground(TCanvas& c, int k) {
    c.Pen.Color = clr::Blue;
    c.MoveTo(20 + 7 * k % 250, 0);
    c.LineTo(60 + 3 * k % 200, c.Height());
    const int row = 3 + 11 * k % 190;
    for (int m = 0; m < 6; ++m) c.SetPixel(10 + 48 * m + k % 7, row, clr::Red);
    c.Brush.Color = clr::Lime;
    c.FillRect(250 + 5 * k % 70, 180 + 3 * k % 30, 330, 230);
  }
  // The background and step k's foreground drawn on a fresh image.
  QImage Whole(int k) const {
    QImage whole(image->Bitmap().size(), image->Bitmap().format());
    TCanvas c(&whole);
    Background(c);
    Foreground(c, k);
    return whole.convertToFormat(QImage::Format_RGB32);
  }
  void Draw(int k) {
    image->Draw([](TCanvas& c) { Background(c); }, [k](TCanvas& c) { Foreground(c, k); });
  }
  QImage OnScreen() const {
    const QImage window = guitest::ShownNow(form);
    return window.copy(QRect(image->Widget()->mapTo(form, QPoint(0, 0)), image->Widget()->size()))
        .convertToFormat(QImage::Format_RGB32);
  }
  TForm* form = nullptr;
  std::unique_ptr<TSpanImage> image;
};

// After every drawing the image is the whole picture drawn anew, also after
// another drawing over it, after Forget and after a change of size; the
// frame that follows shows it.
TEST_F(SpanImage, EveryDrawingLeavesTheWholePictureDrawnAnew) {
  for (int k = 0; k < 60; ++k) {
    SCOPED_TRACE(k);
    if (k == 40) image->SetBounds(10, 20, 297, 197);
    Draw(k);
    const QImage whole = Whole(k);
    ASSERT_TRUE(whole == image->Bitmap().convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(image->FrameTimer->Enabled());
    image->FrameTimer->Tick();
    EXPECT_FALSE(image->FrameTimer->Enabled());
    ASSERT_TRUE(whole == OnScreen());
    if (k % 10 == 5) {
      TCanvas& c = image->Canvas();
      c.Brush.Color = clr::Black;
      c.FillRect(0, 150, 300, 160);
      c.SetPixel(299, 0, clr::Yellow);
    }
    if (k % 10 == 7) {
      // Pixels set in the bitmap behind the image's back, then Forget.
      image->Bitmap().setPixel(150, 100, qRgb(1, 2, 3));
      image->Forget();
    }
  }
}

// Many drawings between two frames are shown by one paint of the part they
// changed, far smaller than the image; a frame with nothing new paints
// nothing, and the frame timer runs at the screen's refresh (60 Hz offscreen).
TEST_F(SpanImage, OneFramePaintsWhatTheDrawingsChangedOnce) {
  auto Stroke = [this](int k) {
    image->Draw([](TCanvas& c) { Background(c); },
                [k](TCanvas& c) {
                  c.Pen.Color = clr::Blue;
                  c.MoveTo(100 + k, 30);
                  c.LineTo(110 + k, 60);
                });
  };
  Stroke(0);  // over the whole image: what it held is not known
  image->FrameTimer->Tick();
  guitest::PaintRecorder paints(image->Widget());
  const QImage before = image->Bitmap().copy();
  for (int k = 1; k <= 16; ++k) {
    Stroke(k);
    guitest::Settle();
    ASSERT_TRUE(image->FrameTimer->Enabled());
    EXPECT_EQ(image->FrameTimer->Interval(), 16);
  }
  EXPECT_EQ(paints.paints, 0);
  image->FrameTimer->Tick();
  ASSERT_EQ(paints.paints, 1);
  const QImage& now = image->Bitmap();
  for (int y = 0; y < now.height(); ++y) {
    for (int x = 0; x < now.width(); ++x) {
      if (now.pixel(x, y) != before.pixel(x, y)) {
        ASSERT_TRUE(paints.painted.contains(QPoint(x, y))) << x << " " << y;
      }
    }
  }
  EXPECT_LT(paints.painted.boundingRect().width(), now.width() / 2);
  image->PaintFrame();
  EXPECT_EQ(paints.paints, 1);
}

}  // namespace
