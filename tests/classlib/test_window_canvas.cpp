#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <string>

#include "forms.h"
#include "gui_support.h"
#include "paint_support.h"

using namespace classlib;

namespace {

// A white window with a green image over its client area, a red panel
// across the top and an edit on the window itself, as the programs lay
// out a picture under their input panels.
class WindowLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Application().CreateForm<TForm>("WindowLayer");
    form->SetBounds(0, 0, 300, 200);
    form->SetColor(clr::White);
    image = std::make_unique<TImage>(form, form);
    image->SetBounds(0, 0, 300, 200);
    Fill(image->Canvas(), clr::Lime, 300, 200);
    panel = std::make_unique<TPanel>(form, form, " ", clr::Red, form->FormFont());
    panel->SetBounds(0, 0, 300, 40);
    edit = std::make_unique<TEdit>(form, form, 200, 150, 80, 21);
    block = QImage(100, 100, QImage::Format_RGB32);
    block.fill(QColor(0, 0, 255));
    form->Show();
    guitest::Settle();
  }
  void TearDown() override {
    edit.reset();
    panel.reset();
    image.reset();
    Application().DestroyForms();
  }
  static void Fill(TCanvas& c, TColor colour, int w, int h) {
    c.Brush.Color = colour;
    c.Pen.Color = colour;
    c.Rectangle(0, 0, w, h);
  }
  // The window drawn anew from its controls.
  QImage Render() const {
    QImage img(form->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    form->render(&img);
    return img;
  }
  // What the window shows on the screen once its repaints are done.
  QImage Shown() const { return guitest::Shown(form); }
  static unsigned At(const QImage& img, int x, int y) { return guitest::RgbAt(img, x, y); }
  TForm* form = nullptr;
  std::unique_ptr<TImage> image;
  std::unique_ptr<TPanel> panel;
  std::unique_ptr<TEdit> edit;
  QImage block;
};

constexpr unsigned kBlue = 0x0000FF, kGreen = 0x00FF00, kRed = 0xFF0000;

TEST_F(WindowLayer, LiesAboveTheImagesAndBelowThePanelsAndClearElsewhere) {
  // An image made after the layer lies under it too.
  TCanvas& c = form->Canvas();
  TImage late(form, form);
  late.SetBounds(150, 100, 150, 100);
  late.Show();  // a control made on a shown window
  Fill(late.Canvas(), clr::Yellow, 150, 100);
  c.CopyRect(10, 10, 110, 110, block, 0, 0, 100, 100);
  c.Pen.Color = clr::Blue;
  c.Brush.Color = clr::Blue;
  c.Rectangle(180, 120, 260, 190);  // over the late image and the edit
  c.SetPixel(5, 150, clr::Blue);
  struct Case {
    int x, y;
    unsigned colour;
    const char* what;
  };
  const Case cases[] = {
      {50, 20, kRed, "the panel lies above the layer"},
      {50, 80, kBlue, "the layer lies above the image"},
      {250, 80, kGreen, "the layer is clear where nothing was drawn"},
      {190, 130, kBlue, "above an image made after the layer"},
      {160, 105, 0xFFFF00, "the later image shows where the layer is clear"},
      {5, 150, kBlue, "a single pixel"},
      {6, 150, kGreen, "only that pixel"},
  };
  for (const QImage& img : {Render(), Shown()})
    for (const Case& k : cases) EXPECT_EQ(At(img, k.x, k.y), k.colour) << k.what << " at " << k.x << ", " << k.y;
  // The canvas reads back what was drawn on it, and 0 where nothing was.
  EXPECT_EQ(c.Pixel(50, 80), clr::Blue);
  EXPECT_EQ(c.Pixel(250, 80), 0u);
  EXPECT_EQ(c.Pixel(6, 150), 0u);
  // The edit, a control on the window itself, stays above the layer.
  const QImage img = Render();
  EXPECT_NE(At(img, 240, 160), kBlue);
}

TEST_F(WindowLayer, ADrawingShowsAtOnceAndStaysUntilTheWindowIsRepainted) {
  ASSERT_EQ(At(Shown(), 50, 80), kGreen);
  form->Canvas().CopyRect(10, 10, 110, 110, block, 0, 0, 100, 100);
  EXPECT_EQ(At(Shown(), 50, 80), kBlue);  // no call but the drawing
  // Qt painting the window again (an exposure) keeps the drawing.
  form->update();
  image->Repaint();
  EXPECT_EQ(At(Shown(), 50, 80), kBlue);
  form->Repaint();
  EXPECT_EQ(At(Shown(), 50, 80), kGreen);
  EXPECT_EQ(At(Render(), 50, 80), kGreen);
  // Drawing after the clear shows again, with the canvas's pen and brush kept.
  TCanvas& c = form->Canvas();
  c.Pen.Color = clr::Blue;
  c.MoveTo(0, 100);
  c.LineTo(300, 100);
  const QImage shown = Shown();
  EXPECT_EQ(At(shown, 150, 100), kBlue);
  EXPECT_EQ(At(shown, 150, 101), kGreen);
}

TEST_F(WindowLayer, FollowsTheClientAreaWhenTheWindowIsResized) {
  form->SetSizeable(true);
  form->Canvas().CopyRect(10, 10, 110, 110, block, 0, 0, 100, 100);
  form->SetClientSize(400, 300);
  image->SetBounds(0, 0, 400, 300);
  Fill(image->Canvas(), clr::Lime, 400, 300);
  form->Canvas().CopyRect(300, 200, 400, 300, block, 0, 0, 100, 100);
  const QImage img = Shown();
  EXPECT_EQ(img.size(), QSize(400, 300));
  EXPECT_EQ(At(img, 50, 80), kBlue);    // kept at its place
  EXPECT_EQ(At(img, 350, 250), kBlue);  // the new part takes drawings
  EXPECT_EQ(At(img, 350, 150), kGreen);
  form->SetClientSize(200, 150);
  form->SetClientSize(400, 300);
  EXPECT_EQ(At(Render(), 350, 250), kGreen);  // cut off by the smaller size
}

}  // namespace
