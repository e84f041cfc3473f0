#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <functional>

#include "c_format.h"
#include "colour_field.h"
#include "dromvel_fixture.h"
#include "moving_load.h"

using namespace classlib;
using dromvel::FieldKind;

namespace {

// Counts the pumps of a colour field and runs the script's action at each.
struct Pumps {
  int count = 0;
  bool tick = true;  // a timer tick arrives at every pump
  std::function<void(int)> at;
};

class DromvelField : public DromvelProgram {
 protected:
  void Run(int item, Pumps& pumps) {
    SetProcessMessagesHook([this, &pumps] {
      ++pumps.count;
      if (pumps.tick) w->TimerSzz->Tick();
      if (pumps.at) pumps.at(pumps.count);
    });
    w->RadioGroupOptions->SetItemIndex(item);
    SetProcessMessagesHook(nullptr);
  }
  // The same, the item chosen by a mouse click on it.
  void Click(int item, Pumps& pumps) {
    SetProcessMessagesHook([this, &pumps] {
      ++pumps.count;
      if (pumps.tick) w->TimerSzz->Tick();
      if (pumps.at) pumps.at(pumps.count);
    });
    QTest::mouseClick(w->RadioGroupOptions->ItemWidget(item), Qt::LeftButton);
    SetProcessMessagesHook(nullptr);
  }
  bool FrameShowsLoadAt(int o) {
    // The load's arrow stands in column q + o of the window, rows top+1 .. top+20.
    const dromvel::FieldGeometry g = w->ColourGeometry();
    return w->Canvas().Pixel(g.q + o, g.top + 10) == clr::Black &&
           w->Canvas().Pixel(g.q + o + 1, g.top + 10) != clr::Black;
  }
};

}  // namespace

TEST_F(DromvelField, GeometryAndLegendsAtBothLimitsOfTheWindow) {
  const struct {
    int width, height;
    dromvel::FieldGeometry g;
  } cases[] = {
      {1000, 800, {50, 219, 900, 551, 770}},
      {640, 520, {32, 219, 576, 271, 490}},
  };
  for (const auto& c : cases) {
    w->SetClientSize(c.width, c.height);
    const dromvel::FieldGeometry g = w->ColourGeometry();
    EXPECT_EQ(g.q, c.g.q);
    EXPECT_EQ(g.top, c.g.top);
    EXPECT_EQ(g.r, c.g.r);
    EXPECT_EQ(g.h, c.g.h);
    EXPECT_EQ(g.bottom, c.g.bottom);
    // After three columns the first band of each legend is on the window,
    // the positive legend at bottom + 10 and the negative one at bottom + 20.
    Pumps pumps;
    bool looked = false;
    pumps.at = [&](int n) {
      if (n != 3) return;
      TCanvas& win = w->Canvas();
      const TColor yellow = 0xFF000000u | dromvel::PositiveColor(0).Packed();
      EXPECT_EQ(win.Pixel(g.q + 5, g.bottom + 12), yellow);
      EXPECT_EQ(win.Pixel(g.q + 5, g.bottom + 22), 0xFF000000u | dromvel::NegativeColor(0).Packed());
      EXPECT_EQ(win.Pixel(g.q + 5, g.bottom + 10), clr::Black);  // the band's outline
      EXPECT_NE(win.Pixel(g.q + 5, g.bottom + 17), yellow);
      EXPECT_TRUE(w->ImageSzz->Visible());
      looked = true;
      w->RadioGroupOptions->SetItemIndex(0);
    };
    Run(3, pumps);
    EXPECT_TRUE(looked);
    EXPECT_EQ(pumps.count, 3);
  }
}

TEST_F(DromvelField, TheTimerIntervalFollowsTheVelocityAndStaysBetweenFields) {
  const struct {
    const char* vc;
    int ms;
  } cases[] = {{"2", 5}, {"0.5", 20}, {"0.005", 1000}, {"10", 1}, {"10.5", 1}, {"1e6", 1}};
  for (const auto& c : cases) {
    Type(w->EditVC, c.vc);
    Pumps pumps;
    pumps.at = [&](int) {
      EXPECT_EQ(w->TimerSzz->Interval(), c.ms) << c.vc;
      w->RadioGroupOptions->SetItemIndex(0);
    };
    Run(4, pumps);
    EXPECT_EQ(w->TimerSzz->Interval(), c.ms) << c.vc;
  }
  // A new velocity changes nothing until the next field.
  Type(w->EditVC, "0.5");
  EXPECT_EQ(w->TimerSzz->Interval(), 1);
  EXPECT_TRUE(w->TimerSzz->Enabled());
}

TEST_F(DromvelField, EventsThatArriveDuringAField) {
  w->SetClientSize(640, 520);
  const int r = w->ColourGeometry().r;  // 576
  const int computed = 2 * r, frames = r - 4;
  const int K = 7;  // the pump at which the event arrives
  // A commit is typed into a field that has the focus; the other events
  // come by the mouse.
  auto commit = [](TEdit* e, const char* text) {
    return [e, text] {
      e->SetText(text);
      e->KeyDown(keys::Enter);
    };
  };
  const struct {
    const char* event;
    int item;
    TEdit* focus;
    std::function<void()> act;
    int pumps;
  } cases[] = {
      {"commit of nu", 3, w->EditNu, commit(w->EditNu, "0.1"), K},
      {"commit of zeta", 4, w->EditZeta, commit(w->EditZeta, "0.02"), K},
      {"commit of v/c", 3, w->EditVC, commit(w->EditVC, "2.5"), K},
      // A commit that changes nothing and the activation by a closed message
      // box let the field go on to its end.
      {"commit of v/c unchanged", 4, w->EditVC, commit(w->EditVC, "2.50"), computed + frames},
      {"commit of nu unchanged", 3, w->EditNu, commit(w->EditNu, "0.1"), computed + frames},
      {"the help box", 4, nullptr, [this] { w->SpeedButtonHelp->Click(); }, computed + frames},
      {"commit of factor", 4, w->EditFactor, commit(w->EditFactor, "2"), K},
      {"commit of x", 3, w->EditX, commit(w->EditX, "-0.03"), computed + frames},
      {"commit of z", 4, w->EditZ, commit(w->EditZ, "0.02"), computed + frames},
      {"item 1", 3, nullptr, [this] { w->RadioGroupOptions->SetItemIndex(1); }, computed},
      {"item 2", 4, nullptr, [this] { w->RadioGroupOptions->SetItemIndex(2); }, computed},
      {"the other field", 3, nullptr, [this] { w->RadioGroupOptions->SetItemIndex(4); }, K + computed + frames},
      {"a close", 4, nullptr, [this] { w->Close(); }, K},
  };
  for (const auto& c : cases) {
    if (c.focus) c.focus->SetFocus();
    Pumps pumps;
    pumps.at = [&](int n) {
      if (n != K) return;
      c.act();
      if (std::string(c.event) == "the help box") {
        EXPECT_EQ(guitest::Script().messages.size(), 1u);
        EXPECT_TRUE(w->ImageSzz->Visible()) << c.event;  // the picture grows on
      }
      if (std::string(c.event).rfind("item", 0) == 0) {
        EXPECT_TRUE(w->ImageSD->Visible()) << c.event;  // the figure is drawn nested
        EXPECT_TRUE(w->ButtonTeX->Visible()) << c.event;
      }
      if (std::string(c.event) == "commit of x") {
        const auto& q = w->p;
        EXPECT_EQ(q.xl, -0.03);
        EXPECT_EQ(w->EditW->Text(), soil::CFormat("%15.6f", dromvel::DisplacementW(q.nu, q.zeta, q.vc, q.xl, q.zl)));
      }
    };
    Run(c.item, pumps);
    EXPECT_EQ(pumps.count, c.pumps) << c.event;
    if (c.pumps == K) {
      // Stopped after the column of that pump: columns 0 .. K-1 are coloured.
      EXPECT_NE(w->ImageSzz->Bitmap().pixel(K - 1, 30), clr::White) << c.event;
      EXPECT_EQ(w->ImageSzz->Bitmap().pixel(K, 30), clr::White) << c.event;
    }
    if (std::string(c.event) == "a close") {
      w->Show();
      continue;
    }
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0) << c.event;
    for (TControl* ctl : std::initializer_list<TControl*>{w->ImageSzz.get(), w->ImageSD.get(), w->ButtonTeX.get(),
                                                          w->ButtonBMP.get(), w->SpeedButtonPrint.get()})
      EXPECT_FALSE(ctl->Visible()) << c.event;
  }
  EXPECT_EQ(w->EditX->Text(), "      -0.030000");
}

TEST_F(DromvelField, AClosedWindowStopsAnimationAndNestedFieldsAtTheirNextPump) {
  w->SetClientSize(640, 520);
  const int r = w->ColourGeometry().r;
  const struct {
    const char* when;
    int item;
    std::function<void(TFormDromvel*, int)> act;
    int pumps;
  } cases[] = {
      {"during the animation", 3,
       [r](TFormDromvel* f, int n) {
         if (n == 2 * r + 10) f->Close();
       },
       2 * r + 10},
      {"during a nested field", 4,
       [](TFormDromvel* f, int n) {
         if (n == 5) f->RadioGroupOptions->SetItemIndex(3);
         if (n == 20) f->Close();
       },
       20},
  };
  for (const auto& c : cases) {
    Pumps pumps;
    pumps.at = [&](int n) { c.act(w, n); };
    Run(c.item, pumps);
    EXPECT_EQ(pumps.count, c.pumps) << c.when;
    EXPECT_TRUE(w->stopRequested);
    w->Show();
    EXPECT_FALSE(w->stopRequested);
  }
}

TEST_F(DromvelField, APendingTickShowsTheFirstFrameAtOnce) {
  w->SetClientSize(640, 520);
  const int r = w->ColourGeometry().r;
  for (const bool pending : {true, false}) {
    Pumps pumps;
    pumps.tick = false;
    bool looked = false;
    pumps.at = [&](int n) {
      if (n == 1 && pending) w->TimerSzz->Tick();
      if (n == 2 * r + 1) {
        // The first pump of the animation: the frame with the load at q + 2
        // is there only when a tick arrived during the computation.
        EXPECT_EQ(FrameShowsLoadAt(2), pending);
        w->TimerSzz->Tick();
      }
      if (n == 2 * r + 2) {
        EXPECT_EQ(FrameShowsLoadAt(pending ? 3 : 2), true) << pending;
        looked = true;
        w->RadioGroupOptions->SetItemIndex(0);
      }
    };
    Run(3, pumps);
    EXPECT_TRUE(looked);
    EXPECT_EQ(pumps.count, 2 * r + 2);
  }
}

TEST_F(DromvelField, ThePictureHoldsTheKernelsColoursAndTheLegendBands0To49) {
  Pumps larger;  // a field of the largest window first
  larger.at = [&](int n) {
    if (n == 1200) w->RadioGroupOptions->SetItemIndex(0);
  };
  Run(4, larger);
  w->SetClientSize(640, 520);
  const dromvel::FieldGeometry g = w->ColourGeometry();
  for (const FieldKind kind : {FieldKind::Displacement, FieldKind::Stress}) {
    Type(w->EditVC, "0.5");
    Pumps pumps;
    const int upTo = 2 * g.r;
    pumps.at = [&](int n) {
      if (n == upTo) w->RadioGroupOptions->SetItemIndex(0);
    };
    Run(kind == FieldKind::Displacement ? 3 : 4, pumps);
    const dromvel::MovingLoad load(w->p.nu, w->p.zeta, w->p.vc);
    const double ref = dromvel::FieldReference(kind, g.r);
    TCanvas& pic = w->ImageSzz->Canvas();
    for (const int c : {0, 100, g.r - 3, g.r + 3, 2 * g.r - 1})
      for (const int k : {21, 22, 60, g.h - 1}) {
        // w: 5r pixels per unit length; Szz: one unit per pixel; row 20 is the surface.
        const double v = kind == FieldKind::Displacement
                             ? load.W(double(c - g.r) / (5 * g.r), double(k - 20) / (5 * g.r))
                             : load.Szz(c - g.r, k - 20);
        const auto colour = dromvel::FieldColour(v, ref);
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(pic.Pixel(c, k), 0xFF000000u | colour->Packed()) << c << " " << k;
      }
    EXPECT_EQ(pic.Pixel(g.r, 5), clr::Black);        // the load's arrow
    EXPECT_EQ(pic.Pixel(g.r, g.h + 1), clr::White);  // nothing left of the larger field
    EXPECT_EQ(pic.Pixel(g.r + 10, 5), clr::White);
    TCanvas& bar = w->ImageBar1->Canvas();
    const dromvel::Band last = dromvel::LegendBand(49, g.r);
    EXPECT_EQ(bar.Pixel((last.left + last.right) / 2, 2), 0xFF000000u | dromvel::PositiveColor(49).Packed());
    for (int x = 0; x < g.r; ++x) ASSERT_NE(bar.Pixel(x, 2), 0xFF000000u | dromvel::PositiveColor(50).Packed()) << x;
  }
}

TEST_F(DromvelField, AFieldChosenAfterAFigureShowsItsOwnPictureAlone) {
  // Both chosen by the mouse, as a user does it; while the field is
  // computed, the window below the panels and above the legends is the
  // picture's block and nothing else.
  const struct { int figure, field; } cases[] = {{1, 3}, {2, 4}, {2, 3}, {1, 4}};
  for (const auto& c : cases) {
    w->EditX->SetFocus();  // leaving x keeps the option
    QTest::mouseClick(w->RadioGroupOptions->ItemWidget(c.figure), Qt::LeftButton);
    ASSERT_TRUE(w->ImageSD->Visible()) << c.figure;
    const dromvel::FieldGeometry g = w->ColourGeometry();
    const int panels = w->PanelInput->Top() + w->PanelInput->Height();
    Pumps pumps;
    bool looked = false;
    pumps.at = [&](int n) {
      if (n != 300) return;
      looked = true;
      EXPECT_FALSE(w->ImageSD->Visible());
      const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage& pic = w->ImageSzz->Bitmap();
      int differ = 0;
      for (int y = panels; y < g.bottom + 10; ++y)
        for (int x = 0; x < w->ClientWidth(); ++x)
          differ += shown.pixel(x, y) != (pic.valid(x, y) ? pic.pixel(x, y) : clr::White);
      EXPECT_EQ(differ, 0) << "figure " << c.figure << ", field " << c.field;
      EXPECT_NE(shown.pixel(100, 400), clr::White);  // a computed column
      w->RadioGroupOptions->SetItemIndex(0);
    };
    Click(c.field, pumps);
    EXPECT_TRUE(looked);
  }
}

TEST_F(DromvelField, TheOptionGroupShowsTheItemThatRuns) {
  // What the screen shows of the group (the window's painted surface, after
  // the pending repaints) against the group painted afresh from its state;
  // exactly the running item is checked.
  QCoreApplication::processEvents();
  const QRect box = w->RadioGroupOptions->Widget()->geometry().translated(w->PanelInput->Widget()->pos());
  auto look = [&](int running, const char* what) {
    QCoreApplication::processEvents();
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(screen.copy(box) == fresh.copy(box)) << what;
    for (int i = 0; i < w->RadioGroupOptions->Count(); ++i)
      EXPECT_EQ(static_cast<QAbstractButton*>(w->RadioGroupOptions->ItemWidget(i))->isChecked(), i == running)
          << what << ", item " << i;
  };
  auto click = [this](int item) { QTest::mouseClick(w->RadioGroupOptions->ItemWidget(item), Qt::LeftButton); };
  const struct {
    const char* what;
    int field;
    int nested;  // chosen by the mouse at pump 5, -1: none
    int running;
  } cases[] = {
      {"a field", 3, -1, 3},
      {"the other field", 4, -1, 4},
      {"a field chosen in a field", 4, 3, 3},
      {"a field chosen in the other", 3, 4, 4},
      {"a figure chosen in a field", 3, 1, 1},
  };
  for (const auto& c : cases) {
    w->EditX->SetFocus();
    Pumps pumps;
    bool looked = false;
    pumps.at = [&](int n) {
      if (n == 5 && c.nested >= 0) click(c.nested);
      if (n == 8) {
        look(c.running, c.what);
        looked = true;
        w->RadioGroupOptions->SetItemIndex(0);
      }
    };
    Click(c.field, pumps);
    EXPECT_TRUE(looked) << c.what;
    look(0, c.what);
  }
}

TEST_F(DromvelField, Snapshots) {
  if (!SnapshotDir()) GTEST_SKIP() << "SOIL_SNAPSHOT_DIR not set";
  for (const auto& size : {std::pair{1000, 800}, std::pair{640, 520}}) {
    w->SetClientSize(size.first, size.second);
    const int r = w->ColourGeometry().r;
    const std::string tag = std::to_string(size.first) + "x" + std::to_string(size.second);
    for (const int item : {3, 4}) {
      Pumps pumps;
      pumps.at = [&](int n) {
        const std::string name = std::string(item == 3 ? "dromvel_w_" : "dromvel_s_") + tag;
        if (n == r) Snapshot(name + "_computing");
        if (n == 2 * r + r / 2) {
          Snapshot(name + "_moving");
          w->RadioGroupOptions->SetItemIndex(0);
        }
      };
      Run(item, pumps);
    }
  }
}

TEST_F(DromvelField, SnapshotsOfAFieldChosenAfterAFigure) {
  if (!SnapshotDir()) GTEST_SKIP() << "SOIL_SNAPSHOT_DIR not set";
  // By the mouse: the stress figure, then the displacement field, and in
  // it the stress field.
  w->EditX->SetFocus();
  QTest::mouseClick(w->RadioGroupOptions->ItemWidget(2), Qt::LeftButton);
  const int r = w->ColourGeometry().r;
  Pumps pumps;
  pumps.at = [&](int n) {
    if (n == r / 2) {
      QCoreApplication::processEvents();
      Snapshot("dromvel_field_after_figure");
      QTest::mouseClick(w->RadioGroupOptions->ItemWidget(4), Qt::LeftButton);
    }
    if (n == r) {
      // The screen as painted, the option group included.
      QCoreApplication::processEvents();
      QGuiApplication::primaryScreen()
          ->grabWindow(w->winId())
          .save(QString::fromStdString(std::string(SnapshotDir()) + "/dromvel_field_in_field_screen.png"));
      w->RadioGroupOptions->SetItemIndex(0);
    }
  };
  Click(3, pumps);
}

// The displacement field of a slow load in a solid of Poisson's ratio 0.4.
TEST_F(DromvelField, SnapshotsOfASlowLoad) {
  if (!SnapshotDir()) GTEST_SKIP() << "SOIL_SNAPSHOT_DIR not set";
  Type(w->EditNu, "0.4");
  Type(w->EditVC, "0.5");
  const int r = w->ColourGeometry().r;
  Pumps pumps;
  pumps.at = [&](int n) {
    if (n == 2 * r + r / 2) {
      Snapshot("dromvel_w_nu04_vc05_moving");
      w->RadioGroupOptions->SetItemIndex(0);
    }
  };
  Run(3, pumps);
}
