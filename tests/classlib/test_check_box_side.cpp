#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

// The columns where a check box looks different checked and unchecked:
// the box itself.
std::pair<int, int> BoxColumns(QWidget* w, QCheckBox* b) {
  auto shot = [&] {
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img);
    return img;
  };
  b->setChecked(false);
  const QImage off = shot();
  b->setChecked(true);
  const QImage on = shot();
  b->setChecked(false);
  int lo = w->width(), hi = -1;
  for (int y = 0; y < off.height(); ++y)
    for (int x = 0; x < off.width(); ++x)
      if (off.pixel(x, y) != on.pixel(x, y)) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  return {lo, hi};
}

TEST(CheckBoxSide, TheBoxStandsOnItsSideAndATooNarrowBoxGrowsAwayFromIt) {
  auto* form = Application().CreateForm<TForm>("CheckBoxSide");
  form->SetBounds(0, 0, 400, 100);
  struct Case {
    BoxSide side;
    int width;
    bool narrow;  // narrower than its text needs
  };
  const Case cases[] = {{BoxSide::Left, 200, false},
                        {BoxSide::Right, 200, false},
                        {BoxSide::Left, 30, true},
                        {BoxSide::Right, 30, true}};
  for (const Case& c : cases) {
    TCheckBox box(form, form, 150, 16, c.width, 17, "Color in Figures", form->FormFont(), c.side);
    const std::string what = std::string(c.side == BoxSide::Left ? "left" : "right") + " " + std::to_string(c.width);
    EXPECT_EQ(box.Side(), c.side) << what;
    QWidget* w = box.Widget();
    const auto [lo, hi] = BoxColumns(w, box.Box());
    ASSERT_LE(lo, hi) << what;
    if (c.side == BoxSide::Left) {
      EXPECT_LT(hi, 20) << what;
      EXPECT_EQ(w->x(), 150) << what;  // the box keeps its place
    } else {
      EXPECT_GT(lo, w->width() - 20) << what;
      EXPECT_EQ(w->x() + w->width(), 150 + c.width) << what;  // the box keeps its place
      if (!c.narrow) {
        EXPECT_EQ(w->x(), 150) << what;
      }
    }
    if (c.narrow) {
      EXPECT_GT(w->width(), c.width) << what;
    }
    // A click on the box ticks it.
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint((lo + hi) / 2, 8));
    EXPECT_TRUE(box.Checked()) << what;
    EXPECT_EQ(clicks, 1) << what;
  }
  // Without a side the box stands right of its text, as it always did.
  TCheckBox plain(form, form, 10, 60, 200, 17, "Use color in PiCTeX files", form->FormFont());
  EXPECT_EQ(plain.Side(), BoxSide::Right);
  Application().DestroyForms();
}

}  // namespace
