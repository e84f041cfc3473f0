#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <algorithm>
#include <vector>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

// A window that records the client size each OnResize sees.
class SizeProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Application().CreateForm<TForm>("SizeProbe");
    form->SetBounds(20, 10, 800, 575);
    form->OnResize = [this] { seen.push_back(QSize(form->ClientWidth(), form->ClientHeight())); };
  }
  void TearDown() override { Application().DestroyForms(); }
  // A drag of the border: the window system resizes the widget.
  void Drag(int w, int h) {
    form->resize(w, h);
    QApplication::processEvents();
  }
  TForm* form = nullptr;
  std::vector<QSize> seen;
};

TEST_F(SizeProbe, RunsAtTheFirstShowAndOnlyOnChangesLater) {
  form->SetSizeable(true);
  form->SetClientSize(700, 500);  // hidden: reported when shown
  EXPECT_TRUE(seen.empty());
  form->Show();
  EXPECT_EQ(seen, (std::vector<QSize>{{700, 500}}));
  form->hide();
  form->Show();  // the same size again
  Drag(700, 500);
  EXPECT_EQ(seen.size(), 1u);
  Drag(710, 500);
  EXPECT_EQ(seen, (std::vector<QSize>{{700, 500}, {710, 500}}));
  EXPECT_EQ(form->Width(), 710);  // no frame: the outer size is the client size
}

TEST_F(SizeProbe, ADragIsHeldWithinTheLimits) {
  form->SetSizeable(true);
  form->SetMinClientSize(640, 520);
  form->SetMaxClientSize(1000, 800);
  form->Show();
  struct Case {
    int w, h, clientW, clientH;
  };
  const Case cases[] = {
      {500, 400, 640, 520},   {2000, 300, 1000, 520}, {700, 600, 700, 600},
      {1200, 900, 1000, 800}, {1000, 800, 1000, 800},
  };
  QSize last(800, 575);
  for (const Case& c : cases) {
    const size_t before = seen.size();
    Drag(c.w, c.h);
    const QSize now(c.clientW, c.clientH);
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), now) << c.w << " x " << c.h;
    EXPECT_EQ(seen.size(), before + (now != last ? 1u : 0u)) << c.w << " x " << c.h;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), now) << c.w << " x " << c.h;
    last = now;
  }
  // Limits set later bring the size within them at once.
  form->SetMaxClientSize(900, 700);
  EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(900, 700));
  EXPECT_EQ(seen.back(), QSize(900, 700));
  form->SetClientSize(100, 100);
  EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(640, 520));
}

// A window that keeps a drawing area twice as wide as high: the size it
// sets from inside OnResize takes effect without a second run.
TEST_F(SizeProbe, ASizeSetInsideOnResizeDoesNotRunItAgain) {
  form->SetSizeable(true);
  int runs = 0;
  form->OnResize = [&] {
    ++runs;
    const int h = std::clamp(std::min(form->ClientHeight() - 175, form->ClientWidth() / 2), 200, 600);
    form->SetClientSize(2 * h, h + 175);
  };
  struct Case {
    int w, h, clientW, clientH;
  };
  const Case cases[] = {{2000, 300, 400, 375}, {1200, 900, 1200, 775}, {400, 375, 400, 375}};
  form->Show();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(800, 575));
  for (const Case& c : cases) {
    const int before = runs;
    Drag(c.w, c.h);
    EXPECT_EQ(runs, before + 1) << c.w << " x " << c.h;
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(c.clientW, c.clientH)) << c.w << " x " << c.h;
  }
  // An OnResize that sets the size the window already has runs once.
  runs = 0;
  form->OnResize = [&] {
    ++runs;
    form->SetClientSize(form->ClientWidth(), form->ClientHeight());
  };
  Drag(500, 400);
  EXPECT_EQ(runs, 1);
}

TEST_F(SizeProbe, AWindowThatIsNotSizeableKeepsItsSize) {
  form->Show();
  EXPECT_TRUE(form->FixedSize());
  EXPECT_FALSE(form->Sizeable());
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  Drag(1000, 700);
  EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(800, 575));
  EXPECT_EQ(seen.size(), 1u);  // the first show only
  // The program may still set another size; it is kept in its turn.
  form->SetClientSize(600, 400);
  EXPECT_EQ(seen.back(), QSize(600, 400));
  Drag(1000, 700);
  EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(600, 400));
  // Sizeable and back.
  form->SetSizeable(true);
  EXPECT_FALSE(form->FixedSize());
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  Drag(1000, 700);
  EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(1000, 700));
  form->SetSizeable(false);
  EXPECT_TRUE(form->FixedSize());
  Drag(300, 200);
  EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(1000, 700));
  // SetBounds of a sizeable window places it without fixing its size.
  form->SetSizeable(true);
  form->SetBounds(5, 6, 640, 480);
  EXPECT_FALSE(form->FixedSize());
  EXPECT_EQ(form->geometry(), QRect(5, 6, 640, 480));
}

TEST(FramePlacement, TheWholeFrameStaysOnTheScreenTheTitleBarFirst) {
  const QRect screen(0, 0, 1024, 768);
  const QMargins none(0, 0, 0, 0), frame(1, 20, 1, 5);  // left, top (title bar), right, bottom
  const struct {
    const char* what;
    QRect client;
    QMargins margins;
    QRect placed;
  } cases[] = {
      {"fits: stays", QRect(10, 25, 1000, 660), frame, QRect(10, 25, 1000, 660)},
      {"fits without a frame: stays", QRect(12, 0, 1000, 700), none, QRect(12, 0, 1000, 700)},
      {"title bar above the screen", QRect(12, 0, 1000, 700), frame, QRect(12, 20, 1000, 700)},
      {"taller than the screen: the title bar wins", QRect(12, 0, 1000, 800), frame, QRect(12, 20, 1000, 800)},
      {"taller than the screen, no frame", QRect(12, 0, 1000, 800), none, QRect(12, 0, 1000, 800)},
      {"taller than the screen, its title bar on it: stays", QRect(50, 25, 800, 800), frame, QRect(50, 25, 800, 800)},
      {"wider than the screen, its left edge on it: stays", QRect(10, 100, 1100, 200), frame,
       QRect(10, 100, 1100, 200)},
      {"past the bottom: moves up", QRect(100, 600, 300, 200), frame, QRect(100, 563, 300, 200)},
      {"past the right: moves left", QRect(900, 100, 300, 200), frame, QRect(723, 100, 300, 200)},
      {"wider than the screen: the left edge wins", QRect(0, 100, 1100, 200), frame, QRect(1, 100, 1100, 200)},
      {"above and left of the screen", QRect(-50, -40, 300, 200), frame, QRect(1, 20, 300, 200)},
      {"exactly at the edges", QRect(1, 20, 1022, 743), frame, QRect(1, 20, 1022, 743)},
      {"exactly the screen's size, off its corner: to the corner", QRect(51, 60, 1022, 743), frame,
       QRect(1, 20, 1022, 743)},
      {"exactly the screen's size, no frame, off its corner: to the corner", QRect(30, 40, 1024, 768), none,
       QRect(0, 0, 1024, 768)},
      {"exactly the screen's size, above and left of it: to the corner", QRect(-30, -40, 1022, 743), frame,
       QRect(1, 20, 1022, 743)},
      {"one pixel over the bottom edge: up by one", QRect(100, 564, 300, 200), frame, QRect(100, 563, 300, 200)},
      {"one pixel over the right edge: left by one", QRect(724, 100, 300, 200), frame, QRect(723, 100, 300, 200)},
      {"over the bottom edge, wider than the screen is tall", QRect(10, 500, 1000, 300), frame,
       QRect(10, 463, 1000, 300)},
      {"over the bottom edge, exactly the screen's height", QRect(5, 40, 500, 743), frame, QRect(5, 20, 500, 743)},
      {"over the right edge, exactly the screen's width", QRect(40, 100, 1022, 300), frame, QRect(1, 100, 1022, 300)},
      {"over the bottom and right edges at once", QRect(900, 700, 300, 200), frame, QRect(723, 563, 300, 200)},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameKeptOnScreen(c.client, c.margins, screen), c.placed) << c.what;
  // On another part of a larger desktop the same rule holds there.
  EXPECT_EQ(FrameKeptOnScreen(QRect(1030, 0, 400, 300), frame, QRect(1024, 0, 800, 600)), QRect(1030, 20, 400, 300));
  EXPECT_EQ(FrameKeptOnScreen(QRect(1100, 50, 800, 600), none, QRect(1024, 0, 800, 600)), QRect(1024, 0, 800, 600));
}

// A window placed before its first show comes onto the screen (the test
// screen, 1024 x 768, draws no frame): one of the screen's own size placed
// off its corner goes to the corner, one over the bottom or right edge moves
// up or left until it touches it; one that fits stays.
TEST(FramePlacement, AWindowShownTheFirstTimeIsKeptOnTheScreen) {
  const struct {
    const char* what;
    QRect bounds, shown;
  } cases[] = {
      {"the screen's size, off the corner", QRect(40, 30, 1024, 768), QRect(0, 0, 1024, 768)},
      {"the screen's size, above and left of it", QRect(-20, -10, 1024, 768), QRect(0, 0, 1024, 768)},
      {"over the bottom edge", QRect(100, 650, 300, 200), QRect(100, 568, 300, 200)},
      {"one pixel over the bottom edge", QRect(100, 569, 300, 200), QRect(100, 568, 300, 200)},
      {"over the bottom edge, wide", QRect(10, 600, 1000, 300), QRect(10, 468, 1000, 300)},
      {"over the right edge", QRect(900, 20, 300, 200), QRect(724, 20, 300, 200)},
      {"fits", QRect(724, 568, 300, 200), QRect(724, 568, 300, 200)},
  };
  for (const auto& c : cases) {
    auto* f = Application().CreateForm<TForm>("PlacedAtFirstShow");
    f->SetBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
    f->Show();
    // As placed by the window (the offscreen platform itself nudges a client
    // at the screen's corner by the frame it pretends to have).
    EXPECT_EQ(f->geometry(), c.shown) << c.what;
    Application().DestroyForms();
  }
}

}  // namespace
