#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "forms.h"
#include "gui_support.h"
#include "paint_support.h"

using namespace classlib;

namespace {

constexpr unsigned kNavy = 0x000080;

// Navy pixels along the bar's middle row.
int FilledColumns(const QImage& img, int left, int top, int width, int height) {
  int n = 0;
  for (int x = left; x < left + width; ++x) n += guitest::RgbAt(img, x, top + height / 2) == kNavy;
  return n;
}

TEST(ProgressBar, HoldsItsPositionWithinTheRangeAndFillsItsShare) {
  auto* form = Application().CreateForm<TForm>("ProgressBar");
  form->SetBounds(0, 0, 200, 60);
  TProgressBar bar(form, form, 10, 32, 103, 16);  // 101 pixels inside the border
  form->Show();
  guitest::Settle();
  struct Case {
    int min, max, pos;
    int shownMin, shownMax, shownPos, filled;
  };
  const Case cases[] = {
      {0, 100, 0, 0, 100, 0, 0},
      {0, 100, 50, 0, 100, 50, 50},
      {0, 100, 100, 0, 100, 100, 101},
      {0, 120, 60, 0, 120, 60, 50},
      {0, 10, -3, 0, 10, 0, 0},
      {0, 10, 25, 0, 10, 10, 101},
      {20, 30, 25, 20, 30, 25, 50},
      {7, 7, 7, 7, 7, 7, 0},
      {0, 2000000000, 1000000000, 0, 2000000000, 1000000000, 50},
  };
  for (const Case& c : cases) {
    bar.SetMin(0);
    bar.SetMax(c.max);
    bar.SetMin(c.min);
    bar.SetPosition(c.pos);
    EXPECT_EQ(bar.Min(), c.shownMin) << c.min << " " << c.max << " " << c.pos;
    EXPECT_EQ(bar.Max(), c.shownMax) << c.min << " " << c.max << " " << c.pos;
    EXPECT_EQ(bar.Position(), c.shownPos) << c.min << " " << c.max << " " << c.pos;
    // Painted at once: the surface shows it with no event let through.
    EXPECT_EQ(FilledColumns(guitest::ShownNow(form), 10, 32, 103, 16), c.filled)
        << c.min << " " << c.max << " " << c.pos;
  }
  // A limit set past the other moves it along, and the position with it.
  bar.SetMin(0);
  bar.SetMax(100);
  bar.SetPosition(80);
  bar.SetMax(30);
  EXPECT_EQ(bar.Position(), 30);
  bar.SetMin(50);
  EXPECT_EQ(bar.Max(), 50);
  EXPECT_EQ(bar.Position(), 50);
  // Hidden and shown as every control.
  bar.Hide();
  QImage img(form->size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  form->render(&img);
  EXPECT_EQ(FilledColumns(img, 10, 32, 103, 16), 0);
  bar.Show();
  Application().DestroyForms();
}

}  // namespace
