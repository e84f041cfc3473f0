#include <gtest/gtest.h>

#include <QRegion>
#include <memory>

#include "forms.h"
#include "gui_support.h"
#include "paint_support.h"

using namespace classlib;

namespace {

// A shown window with a white 200 x 100 image, its paints recorded from
// the moment everything has settled.
class ImageRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Application().CreateForm<TForm>("ImageRepaint");
    form->SetBounds(0, 0, 200, 100);
    image = std::make_unique<TImage>(form, form);
    image->SetBounds(0, 0, 200, 100);
    image->Canvas();
    form->Show();
    guitest::Settle();
    recorder = std::make_unique<guitest::PaintRecorder>(image->Widget());
  }
  void TearDown() override {
    recorder.reset();
    image.reset();
    Application().DestroyForms();
  }
  TForm* form = nullptr;
  std::unique_ptr<TImage> image;
  std::unique_ptr<guitest::PaintRecorder> recorder;
};

// Only the rectangle asked for is painted again: a column costs a column.
TEST_F(ImageRepaint, InvalidatingARectanglePaintsThatPartOnly) {
  struct Case {
    int x1, y1, x2, y2;
    QRect painted;
  };
  const Case cases[] = {
      {5, 0, 6, 100, {5, 0, 1, 100}},          // one column
      {6, 20, 2, 10, {2, 10, 4, 10}},          // corners given the other way round
      {190, 90, 260, 150, {190, 90, 10, 10}},  // cut at the image's edge
      {5, 5, 5, 50, {}},                       // empty
  };
  for (const Case& c : cases) {
    recorder->Clear();
    image->InvalidateRect(c.x1, c.y1, c.x2, c.y2);
    guitest::Settle();
    EXPECT_EQ(recorder->painted, QRegion(c.painted)) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
  // Pixels set in the bitmap itself show after the call.
  QImage& bmp = image->Bitmap();
  for (int y = 0; y < 100; ++y) bmp.setPixel(40, y, qRgb(0, 0, 255));
  image->InvalidateRect(40, 0, 41, 100);
  const QImage shown = guitest::Shown(form);
  EXPECT_EQ(guitest::RgbAt(shown, 40, 50), 0x0000FFu);
  EXPECT_EQ(guitest::RgbAt(shown, 41, 50), 0xFFFFFFu);
}

// Drawing through a canvas the program keeps shows without any call, and
// a column of single pixels is painted as that column.
TEST_F(ImageRepaint, DrawingThroughTheCanvasShowsWhatItDrew) {
  TCanvas& c = image->Canvas();
  guitest::Settle();
  recorder->Clear();
  for (int y = 0; y < 100; ++y) c.SetPixel(70, y, clr::Red);
  guitest::Settle();
  EXPECT_EQ(recorder->painted, QRegion(70, 0, 1, 100));
  c.Pen.Color = clr::Blue;
  c.MoveTo(10, 30);
  c.LineTo(60, 30);
  c.Brush.Color = clr::Lime;
  c.Rectangle(100, 60, 120, 80);
  const QImage shown = guitest::Shown(form);
  EXPECT_EQ(guitest::RgbAt(shown, 70, 99), 0xFF0000u);
  EXPECT_EQ(guitest::RgbAt(shown, 30, 30), 0x0000FFu);
  EXPECT_EQ(guitest::RgbAt(shown, 110, 70), 0x00FF00u);
  EXPECT_EQ(guitest::RgbAt(shown, 150, 50), 0xFFFFFFu);
}

}  // namespace
