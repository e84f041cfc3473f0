/*
 * Drives the Fennic form through its controls with a scripted GUI layer: typed text committed by
 * Enter, START clicks, focus changes, and timer ticks called by hand instead of by the event loop.
 * The fixture creates a fresh form for each test, saves and restores the working directory, and
 * removes every temporary folder made by WorkIn, because runs write bitmaps and PiCTeX files into
 * the current directory. The tests check layout and the resize rule, silent clamping of the
 * inputs, focus changes that stop a run and drop the field, START's commit-compute-animate
 * sequence, frame and snapshot output, and one error per failed kind of write.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "UnitFennic.h"
#include "gui_support.h"
#include "text_files.h"
#include "mesh_frame.h"
#include "snapshot_picture.h"

using namespace classlib;
namespace fs = std::filesystem;

namespace {

class Fennic : public ::testing::Test {
 protected:
  void SetUp() override {
    // Recorded messages and errors are cleared before the form is created, so checks on Script()
    // see only what this test caused.
    guitest::Script().Clear();
    oldDir_ = fs::current_path();
    FormFennic = Application().CreateForm<TFormFennic>();
    FormFennic->Show();
  }
  // The old directory is restored before the temporaries are removed, since one of them may still
  // be current. The error_code keeps teardown from throwing when a folder is already gone, as
  // after the rmdir in the unwritable-folder test.
  void TearDown() override {
    Application().DestroyForms();
    FormFennic = nullptr;
    fs::current_path(oldDir_);
    for (const auto& d : dirs_) {
      std::error_code ec;
      fs::remove_all(d, ec);
    }
  }
  // Returns the form pointer that SetUp stored in FormFennic, so the helpers can stay static.
  static TFormFennic* W() { return FormFennic; }
  static void Type(TEdit* e, const std::string& text, int key = keys::Enter) { guitest::Type(e, text, key); }
  // The edits in their focus order. Down moves to the next one and Up to the previous one,
  // wrapping at both ends.
  static std::vector<TEdit*> Ring() {
    return {W()->EditNu, W()->EditU, W()->EditZeta, W()->EditGrid, W()->EditN, W()->EditStep, W()->EditTeX};
  }
  // A coarse mesh with the least effort: runs take milliseconds.
  static void SmallRun(int steps, int grid = 8) {
    // Each Type ends with Enter, so every value is committed and clamped before the next one is
    // typed.
    Type(W()->EditGrid, std::to_string(grid));
    Type(W()->EditN, "100");
    Type(W()->EditStep, std::to_string(steps));
  }
  // Clicking START takes the focus, which commits any pending edit, then computes the field if
  // none is kept and starts the timer.
  static void Start() { W()->Button2->Click(); }
  // Calls the tick handler directly, one frame per tick, without waiting on the event loop.
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) W()->Timer1->Tick();
  }
  // Ticks until the timer stops itself (at most `limit` ticks).
  static int RunToEnd(int limit = 20000) {
    int n = 0;
    // The limit ends the loop even if the timer never disables itself, so a broken run fails
    // instead of hanging.
    while (W()->Timer1->Enabled() && n < limit) {
      W()->Timer1->Tick();
      ++n;
    }
    return n;
  }
  // A fresh folder made the current directory: the program writes there.
  std::string WorkIn() {
    const std::string d = guitest::TempDir();
    // The folder is recorded for TearDown to remove, and restoring the directory there undoes the
    // change made here.
    dirs_.push_back(d);
    fs::current_path(d);
    return d;
  }
  static std::set<std::string> Files(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  static std::string Read(const std::string& path) { return guitest::ReadFile(path); }
  // Pixels of the mesh colour in a rectangle of an image.
  static int BluePixels(const QImage& img, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(img.height(), y2); ++y)
      for (int x = std::max(0, x1); x < std::min(img.width(), x2); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    return n;
  }
  static int WindowBluePixels() {
    // Reads the form's own canvas, which is what the window shows, not the saved image.
    TCanvas& c = W()->Canvas();
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) n += (c.Pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    return n;
  }

 private:
  fs::path oldDir_;
  std::vector<std::string> dirs_;
};

TEST_F(Fennic, WindowAtStartUp) {
  EXPECT_EQ(W()->windowTitle().toStdString(), "Fennic : Damped Surface Waves");
  // The resize rule at the first show: a = 575 - 57 - 118 = 400.
  EXPECT_EQ(W()->ClientWidth(), 800);
  EXPECT_EQ(W()->ClientHeight(), 575);
  EXPECT_EQ(W()->DrawWidth(), 800);
  EXPECT_EQ(W()->DrawHeight(), 400);
  EXPECT_EQ(W()->GetBorderIcons(), BorderIcons(BorderIcon::SystemMenu));
  EXPECT_FALSE(W()->FixedSize());

  struct Place {
    TControl* c;
    int left, top, width, height;
  };
  const std::vector<Place> places = {{W()->PanelTop.get(), 0, 0, 800, 57},
                                     {W()->PanelInput.get(), 0, 57, 800, 118},
                                     {W()->Button2.get(), 32, 6, 60, 20},
                                     {W()->SpeedButtonHelp.get(), 756, 16, 25, 25},
                                     {W()->ProgressBar2.get(), 10, 32, 103, 16},
                                     {W()->EditNu, 48, 16, 121, 21},
                                     {W()->EditU, 48, 48, 121, 21},
                                     {W()->EditZeta, 48, 80, 121, 21},
                                     {W()->EditGrid, 220, 16, 121, 21},
                                     {W()->EditN, 220, 48, 121, 21},
                                     {W()->EditStep, 220, 80, 121, 21},
                                     {W()->EditTeX, 408, 16, 121, 21},
                                     {W()->RadioGroupPlate.get(), 408, 46, 121, 57},
                                     {W()->CheckBoxFilm.get(), 560, 16, 97, 17},
                                     {W()->Image.get(), 10, 186, 1000, 400}};
  for (const auto& p : places) {
    // Left times 1000 plus top identifies the control in a failure message without naming it.
    SCOPED_TRACE(p.left * 1000 + p.top);
    EXPECT_EQ(p.c->Left(), p.left);
    EXPECT_EQ(p.c->Top(), p.top);
    EXPECT_EQ(p.c->Width(), p.width);
    EXPECT_EQ(p.c->Height(), p.height);
  }
  EXPECT_FALSE(W()->ProgressBar2->Visible());
  EXPECT_FALSE(W()->Image->Visible());
  EXPECT_FALSE(W()->Calc->Visible());
  // The title label is centred in the client width, with integer halving of the leftover space.
  EXPECT_EQ(W()->Label6->Left(), (800 - W()->Label6->Width()) / 2);
  EXPECT_EQ(W()->Label6->Top(), 9);
  EXPECT_EQ(W()->Label6->Caption(), "Fennic : Damped Surface Waves on an Elastic Half Space with Hysteretic Damping");
  EXPECT_EQ(W()->RadioGroupPlate->ItemIndex(), 0);
  EXPECT_EQ(W()->RadioGroupPlate->ItemText(0), "Flexible Plate");
  EXPECT_EQ(W()->RadioGroupPlate->ItemText(1), "Stiff Plate");
  EXPECT_FALSE(W()->CheckBoxFilm->Checked());

  // Floating values show six decimals right-aligned in 12 characters and integers in 6. A wider
  // value such as 1000000.000000 simply overflows the width.
  const std::vector<std::pair<TEdit*, std::string>> texts = {
      {W()->EditNu, "    0.000000"}, {W()->EditU, "    1.000000"}, {W()->EditZeta, "    0.010000"},
      {W()->EditGrid, "   120"},     {W()->EditN, "  1000"},       {W()->EditStep, "   100"},
      {W()->EditTeX, "    96"}};
  for (const auto& [edit, text] : texts) EXPECT_EQ(edit->Text(), text);

  // Idle: nothing computed, nothing drawn, the timer off.
  EXPECT_FALSE(W()->FieldComputed());
  EXPECT_FALSE(W()->Timer1->Enabled());
  EXPECT_EQ(WindowBluePixels(), 0);
}

TEST_F(Fennic, ResizeKeepsTheDrawingAreaTwiceAsWideAsHigh) {
  struct Case {
    int width, height;     // asked for
    int drawHeight;        // then
    int clientW, clientH;  // the window made to fit
  };
  // The cases fit a = min(height - 175, width / 2), kept between 200 and 600, with the client made
  // 2a wide and a + 175 high. For {600, 575} the height allows 400, but 2a must fit in 600, so a =
  // 300 and the client becomes 600 by 475.
  const Case cases[] = {
      {2000, 300, 200, 400, 375},   // a = 125, held at 200
      {600, 575, 300, 600, 475},    // narrower than 2a: the width decides
      {1100, 675, 500, 1000, 675},  // a = 500
      {1200, 775, 600, 1200, 775},  // the largest drawing area
      {800, 575, 400, 800, 575},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.width * 10000 + k.height);
    W()->resize(k.width, k.height);
    QCoreApplication::processEvents();
    EXPECT_EQ(W()->DrawHeight(), k.drawHeight);
    EXPECT_EQ(W()->DrawWidth(), 2 * k.drawHeight);
    EXPECT_EQ(W()->ClientWidth(), k.clientW);
    EXPECT_EQ(W()->ClientHeight(), k.clientH);
    EXPECT_EQ(W()->PanelTop->Width(), k.clientW);
    EXPECT_EQ(W()->PanelInput->Width(), k.clientW);
    // The help button keeps 44 pixels from the right edge: 800 - 44 = 756 at start-up.
    EXPECT_EQ(W()->SpeedButtonHelp->Left(), k.clientW - 44);
    EXPECT_EQ(W()->Label6->Left(), (k.clientW - W()->Label6->Width()) / 2);
    // The image keeps its size whatever the drawing area.
    EXPECT_EQ(W()->Image->Width(), 1000);
    EXPECT_EQ(W()->Image->Height(), 400);
  }
}

TEST_F(Fennic, ResizeStopsTheRunAndWipesTheFrame) {
  SmallRun(100);
  Start();
  Ticks(3);
  ASSERT_GT(WindowBluePixels(), 0);
  // Resizing mid-run stops the timer, drops the computed field and clears the drawing, because the
  // frame geometry follows the drawing area.
  W()->resize(1000, 675);
  QCoreApplication::processEvents();
  EXPECT_FALSE(W()->Timer1->Enabled());
  EXPECT_FALSE(W()->FieldComputed());
  EXPECT_EQ(WindowBluePixels(), 0);
}

TEST_F(Fennic, CommitsClampSilently) {
  struct Case {
    TEdit* edit;
    std::string typed, shown;
  };
  // Grid 7 shows 6 and 3 shows 4: grid lines are kept even, within 4..200, and unparsable text
  // takes the lower bound. The TeX frame is bounded by -1 and the step count plus one (100 + 1 =
  // 101). Zeta 1e999 overflows to its maximum of 1000, and N "1e5" is not read as 100000 but shows
  // 100.
  const Case cases[] = {
      {W()->EditGrid, "7", "     6"},
      {W()->EditGrid, "3", "     4"},
      {W()->EditGrid, "201", "   200"},
      {W()->EditGrid, "abc", "     4"},
      {W()->EditGrid, "99999999999", "   200"},
      {W()->EditGrid, "-99999999999", "     4"},
      {W()->EditStep, "0", "     1"},
      {W()->EditStep, "20000", " 10000"},
      {W()->EditStep, "100", "   100"},
      {W()->EditTeX, "-5", "    -1"},
      {W()->EditTeX, "500", "   101"},
      {W()->EditTeX, "100", "   100"},
      {W()->EditTeX, "0", "     0"},
      {W()->EditN, "99", "   100"},
      {W()->EditN, "2000000", "1000000"},
      {W()->EditN, "1e5", "   100"},
      {W()->EditZeta, "1e999", " 1000.000000"},
      {W()->EditZeta, "0", "    0.000001"},
      {W()->EditNu, "0.5", "    0.499900"},
      {W()->EditNu, "-1", "    0.000000"},
      {W()->EditU, "1e7", "1000000.000000"},
      {W()->EditU, "0", "    0.000001"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    Type(k.edit, k.typed);
    EXPECT_EQ(k.edit->Text(), k.shown);
  }
  // Clamping is silent: no message box is shown and no error is recorded.
  EXPECT_TRUE(guitest::Script().messages.empty());
  EXPECT_TRUE(guitest::Script().errors.empty());
  // Each parameter holds the last value committed to its own edit, clamped: grid from
  // -99999999999, N from 1e5, zeta, nu and kappa from their last entries.
  const fennic::PlateParameters p = W()->Parameters();
  EXPECT_EQ(p.gridLines, 4);
  EXPECT_EQ(p.intervalCount, 100);
  EXPECT_EQ(p.zeta, 1e-6);
  EXPECT_EQ(p.nu, 0.0);
  EXPECT_EQ(p.kappa, 1e-6);
  EXPECT_EQ(W()->StepCount(), 100);
  EXPECT_EQ(W()->TexStep(), 0);
}

TEST_F(Fennic, SnapshotFrameBoundIsTheFrameCountAtItsCommit) {
  Type(W()->EditStep, "10");
  Type(W()->EditTeX, "50");
  // With 10 frames the bound is 10 + 1 = 11, so 50 is stored and shown as 11.
  EXPECT_EQ(W()->TexStep(), 11);
  // A later change of the frame count leaves the committed frame alone.
  Type(W()->EditStep, "5");
  EXPECT_EQ(W()->TexStep(), 11);
  EXPECT_EQ(W()->EditTeX->Text(), "    11");
}

TEST_F(Fennic, DownAndUpFollowTheRing) {
  const auto ring = Ring();
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    ring[i]->SetFocus();
    // Key events go to the underlying widget, so the form's own key handling moves the focus.
    QTest::keyClick(ring[i]->Widget(), Qt::Key_Down);
    EXPECT_TRUE(ring[(i + 1) % n]->Focused());
    ring[i]->SetFocus();
    QTest::keyClick(ring[i]->Widget(), Qt::Key_Up);
    EXPECT_TRUE(ring[(i + n - 1) % n]->Focused());
  }
}

TEST_F(Fennic, EnterCommitsKeepsTheFocusAndRepaints) {
  SmallRun(100);
  Start();
  W()->EditNu->SetFocus();
  // A frame drawn while the field has the focus (the run itself is stopped).
  W()->Timer1Timer();
  ASSERT_GT(WindowBluePixels(), 0);
  W()->EditNu->SetText("0.25");
  // Return commits just as Enter does in Type. The commit wipes the drawing and keeps the run
  // stopped, while the focus stays in the edit.
  QTest::keyClick(W()->EditNu->Widget(), Qt::Key_Return);
  EXPECT_TRUE(W()->EditNu->Focused());
  EXPECT_EQ(W()->EditNu->Text(), "    0.250000");
  EXPECT_EQ(W()->Parameters().nu, 0.25);
  EXPECT_EQ(WindowBluePixels(), 0);
  EXPECT_FALSE(W()->Timer1->Enabled());
}

TEST_F(Fennic, EnteringAFieldStopsTheRun) {
  SmallRun(100);
  for (TEdit* e : Ring()) {
    SCOPED_TRACE(e->Left() * 1000 + e->Top());
    // Each START here computes afresh, because the previous focus change dropped the field.
    Start();
    ASSERT_TRUE(W()->FieldComputed());
    Ticks(2);
    ASSERT_TRUE(W()->Timer1->Enabled());
    ASSERT_GT(WindowBluePixels(), 0);
    // Giving an edit the focus is enough to stop the timer, drop the field and clear the canvas.
    e->SetFocus();
    EXPECT_FALSE(W()->Timer1->Enabled());
    EXPECT_FALSE(W()->FieldComputed());
    EXPECT_EQ(WindowBluePixels(), 0);
    // Leaving it again (focus to START) computes nothing by itself.
    W()->Button2->SetFocus();
    EXPECT_FALSE(W()->FieldComputed());
  }
}

TEST_F(Fennic, StartComputesTheFieldOfTheFieldsAndRunsToTheLastFrame) {
  SmallRun(5, 10);
  Type(W()->EditU, "2");
  Start();
  EXPECT_TRUE(W()->FieldComputed());
  EXPECT_TRUE(W()->Timer1->Enabled());
  // A run ticks at an interval of 10, starting from frame 0.
  EXPECT_EQ(W()->Timer1->Interval(), 10);
  EXPECT_EQ(W()->FrameCounter(), 0);
  EXPECT_FALSE(W()->ProgressBar2->Visible());
  // The bar counted the mesh columns of the octant.
  EXPECT_EQ(W()->ProgressBar2->Max(), 5);
  EXPECT_EQ(W()->ProgressBar2->Position(), 5);
  const fennic::DisplacementField& f = W()->Field();
  EXPECT_EQ(f.GridLines(), 10);
  EXPECT_EQ(f.Parameters().kappa, 2.0);
  EXPECT_EQ(f.Parameters().intervalCount, 100);
  // A field built directly from the committed parameters must match the form's field node for
  // node, exactly.
  const fennic::DisplacementField same(W()->Parameters());
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) {
      EXPECT_EQ(f.At(i, j).re, same.At(i, j).re);
      EXPECT_EQ(f.At(i, j).im, same.At(i, j).im);
    }
  // One tick per frame for five frames, after which the timer disables itself.
  EXPECT_EQ(RunToEnd(), 5);
  EXPECT_EQ(W()->FrameCounter(), 5);
  EXPECT_GT(WindowBluePixels(), 0);  // the last frame stays on the window
}

// START takes the focus: a value typed but not yet committed is committed
// first, and the field is computed with it.
TEST_F(Fennic, StartCommitsTheFieldBeingTyped) {
  SmallRun(5, 10);
  W()->EditGrid->SetFocus();
  W()->EditGrid->SetText("7");
  W()->Button2->Click();
  // The 7 committed by the focus change is clamped to 6 before the field is computed with it.
  EXPECT_EQ(W()->EditGrid->Text(), "     6");
  EXPECT_TRUE(W()->FieldComputed());
  EXPECT_EQ(W()->Field().GridLines(), 6);
  EXPECT_TRUE(W()->Button2->Focused());
}

TEST_F(Fennic, SecondStartGoesOnPastTheLastFrame) {
  // Going on past the last frame passes the frame of the snapshot picture,
  // which is written into the current folder.
  const std::string dir = WorkIn();
  SmallRun(3);
  Start();
  EXPECT_EQ(RunToEnd(), 3);
  const fennic::DisplacementField* field = &W()->Field();
  const double centre = field->At(4, 4).re;
  // The field is still kept, so this START resumes the run instead of restarting it.
  Start();
  // The field is still computed: nothing is recomputed, the counter goes on
  // at the interval of a run.
  EXPECT_EQ(W()->FrameCounter(), 3);
  EXPECT_TRUE(W()->Timer1->Enabled());
  EXPECT_EQ(W()->Timer1->Interval(), 10);
  EXPECT_EQ(W()->Field().At(4, 4).re, centre);
  Ticks(200);
  // 3 + 200 = 203: past the last frame the timer keeps running and the counter keeps counting.
  EXPECT_EQ(W()->FrameCounter(), 203);
  EXPECT_TRUE(W()->Timer1->Enabled());
  EXPECT_EQ(W()->Timer1->Interval(), 10);
  // Only the snapshot appears: its frame stayed 96 from start-up and was passed between 3 and 203.
  // The film box is off, so no bitmaps are written.
  EXPECT_EQ(Files(dir), std::set<std::string>{fennic::SnapshotFileName(W()->Field(), W()->TexStep())});
}

// The other plate chosen after a run: START computes the field of the plate
// shown and animates it from frame 0, with its movie frames and picture; the
// same plate again goes on from the last frame.
TEST_F(Fennic, StartAfterAChangeOfPlateComputesTheChosenPlate) {
  SmallRun(5, 4);
  // Snapshot at frame 2 with the film box on, so each five-frame run writes five bitmaps and one
  // picture.
  Type(W()->EditTeX, "2");
  W()->CheckBoxFilm->SetChecked(true);
  for (int plate : {0, 1, 0}) {
    SCOPED_TRACE(plate);
    const std::string dir = WorkIn();
    // Plate 0, then 1, then 0: each START meets a kept field of the other plate, or none at all,
    // so it computes anew from frame 0.
    W()->RadioGroupPlate->SetItemIndex(plate);
    Start();
    EXPECT_EQ(W()->FrameCounter(), 0);
    ASSERT_EQ(W()->Field().Stiff(), plate == 1);
    const fennic::DisplacementField expected(W()->Parameters());
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j) {
        EXPECT_EQ(W()->Field().At(i, j).re, expected.At(i, j).re);
        EXPECT_EQ(W()->Field().At(i, j).im, expected.At(i, j).im);
      }
    EXPECT_EQ(RunToEnd(), 5);
    const std::string p = plate == 1 ? "FennicS" : "FennicF";
    // Bitmap names carry the frame in three digits, while the picture name carries it without
    // padding.
    EXPECT_EQ(Files(dir), (std::set<std::string>{p + "000.BMP", p + "001.BMP", p + "002.BMP", p + "003.BMP",
                                                 p + "004.BMP", p + "2.tex"}));
    const fennic::FrameGeometry g = fennic::FrameGeometryFor(W()->DrawWidth(), W()->DrawHeight());
    // The written file must be byte for byte the picture of frame 2 of a field built from the same
    // parameters.
    EXPECT_TRUE(Read(dir + "/" + p + "2.tex") == fennic::SnapshotPicture(expected, g, 2));
  }
  // Unchanged plate: the run goes on past its last frame.
  WorkIn();
  Start();
  EXPECT_EQ(W()->FrameCounter(), 5);
  EXPECT_FALSE(W()->Field().Stiff());
}

TEST_F(Fennic, EachFrameIsTheWholeImageAndTheWindowShowsItBelowThePanels) {
  WorkIn();
  W()->CheckBoxFilm->SetChecked(true);
  SmallRun(100, 20);
  // A run at the largest drawing area, then one at the smallest: the frames
  // of the second carry nothing of the first.
  for (auto [w, h] : {std::pair{1200, 775}, std::pair{400, 375}}) {
    SCOPED_TRACE(h);
    W()->resize(w, h);
    QCoreApplication::processEvents();
    Start();
    Ticks(3);
    const fennic::FrameGeometry g = fennic::FrameGeometryFor(W()->DrawWidth(), W()->DrawHeight());
    // A fresh buffer of the full 1000 by 400 image drawn with the current geometry. Matching it
    // shows that a smaller second run leaves no pixels from the first.
    fennic::PixelBuffer expected(1000, 400);
    // After three ticks from frame 0, the last frame drawn and saved is frame 2.
    fennic::DrawFrame(W()->Field(), g, 2, expected);
    // A relative name, since the program wrote into the current directory that WorkIn set.
    const QImage saved(QString::fromStdString("FennicF002.BMP"));
    ASSERT_EQ(saved.width(), 1000);
    ASSERT_EQ(saved.height(), 400);
    int differ = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 1000; ++x) differ += (saved.pixel(x, y) & 0xFFFFFF) != (expected.At(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(BluePixels(saved, 0, 0, 1000, 400), 0);
    // On the window: the image's (0,0)..(W',H') at (10, 185), clipped to the image.
    const int cw = std::min(g.width, 1000), ch = std::min(g.height, 400);
    TCanvas& c = W()->Canvas();
    int wrong = 0;
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) wrong += (c.Pixel(10 + x, 185 + y) & 0xFFFFFF) != (expected.At(x, y) & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Fennic, MovieFramesOfOneCycle) {
  struct Case {
    int steps;
    bool stiff;
    int files;
    std::string first, last;
  };
  // One cycle is 96 frames, so 100 steps write bitmaps only for frames 0..95, while 50 steps write
  // all 50.
  const Case cases[] = {
      {100, false, 96, "FennicF000.BMP", "FennicF095.BMP"},
      {50, false, 50, "FennicF000.BMP", "FennicF049.BMP"},
      {100, true, 96, "FennicS000.BMP", "FennicS095.BMP"},
  };
  SmallRun(100, 4);
  // A TeX frame of -1 writes no snapshot, so only bitmaps land in the folder.
  Type(W()->EditTeX, "-1");
  W()->CheckBoxFilm->SetChecked(true);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.last);
    const std::string dir = WorkIn();
    Type(W()->EditStep, std::to_string(k.steps));
    W()->RadioGroupPlate->SetItemIndex(k.stiff ? 1 : 0);
    Start();
    EXPECT_EQ(RunToEnd(), k.steps);
    const auto names = Files(dir);
    EXPECT_EQ(int(names.size()), k.files);
    EXPECT_EQ(*names.begin(), k.first);
    EXPECT_EQ(*names.rbegin(), k.last);
    EXPECT_TRUE(guitest::Script().errors.empty());
  }
}

TEST_F(Fennic, SnapshotAtItsFrameNamedByThePlateOfTheField) {
  SmallRun(100, 4);
  struct Case {
    int plate;       // when START is pressed
    int plateLater;  // switched during the run
    std::string name, caption;
  };
  const Case cases[] = {
      {0, 0, "FennicF96.tex", " \\caption{Vibrating Load, "},
      {1, 1, "FennicS96.tex", " \\caption{Vibrating Plate, "},
      {0, 1, "FennicF96.tex", " \\caption{Vibrating Load, "},
      {1, 0, "FennicS96.tex", " \\caption{Vibrating Plate, "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name + std::to_string(k.plateLater));
    const std::string dir = WorkIn();
    W()->RadioGroupPlate->SetItemIndex(k.plate);
    W()->EditNu->SetFocus();  // the next START computes the field anew
    Start();
    Ticks(50);
    // Switching the plate mid-run changes neither the running field nor the snapshot's name and
    // caption, both of which follow the field.
    W()->RadioGroupPlate->SetItemIndex(k.plateLater);
    EXPECT_TRUE(W()->Timer1->Enabled());
    // After 50 ticks frame 96 has not been reached, so nothing has been written yet.
    EXPECT_TRUE(Files(dir).empty());
    RunToEnd();
    EXPECT_EQ(Files(dir), std::set<std::string>{k.name});
    const std::string text = Read(dir + "/" + k.name);
    EXPECT_EQ(text.rfind("% " + k.name + " \n", 0), 0u);
    EXPECT_NE(text.find(k.caption), std::string::npos);
    // What the window wrote is the picture of frame 96 of its field.
    const fennic::FrameGeometry g = fennic::FrameGeometryFor(W()->DrawWidth(), W()->DrawHeight());
    EXPECT_TRUE(text == fennic::SnapshotPicture(W()->Field(), g, 96));
  }
}

TEST_F(Fennic, SnapshotOfFrameZeroAndNoneBeyondTheRun) {
  SmallRun(10, 4);
  struct Case {
    std::string tex;
    std::set<std::string> files;
  };
  // With 10 frames only frames 0..9 are drawn. 10 and 11 are accepted (11 = steps + 1) but never
  // reached, and -1 writes nothing.
  const Case cases[] = {{"0", {"FennicF0.tex"}}, {"9", {"FennicF9.tex"}}, {"10", {}}, {"-1", {}}, {"11", {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tex);
    const std::string dir = WorkIn();
    Type(W()->EditTeX, k.tex);
    Start();
    RunToEnd();
    EXPECT_EQ(Files(dir), k.files);
  }
}

TEST_F(Fennic, UnwritableFolderGivesOneMessageEachAndTheAnimationGoesOn) {
  SmallRun(100, 4);
  Type(W()->EditTeX, "5");
  W()->CheckBoxFilm->SetChecked(true);
  const std::string dir = WorkIn();
  // A current directory that no longer exists: nothing can be created in it,
  // whoever runs the test.
  ASSERT_EQ(::rmdir(dir.c_str()), 0);
  Start();
  EXPECT_EQ(RunToEnd(), 100);
  EXPECT_EQ(W()->FrameCounter(), 100);
  EXPECT_TRUE(W()->MovieStopped());
  const auto& errors = guitest::Script().errors;
  // One error per kind of output: the first bitmap failure stops the movie, so later frames add no
  // messages, and the snapshot fails once.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("FennicF000.BMP"), std::string::npos);
  EXPECT_NE(errors[1].find("FennicF5.tex"), std::string::npos);
  EXPECT_GT(WindowBluePixels(), 0);
  // A new START tries the movie again.
  Start();
  // START clears the stopped state, so writing the movie is tried again.
  EXPECT_FALSE(W()->MovieStopped());
}

// The corners of the field ranges: every frame and the snapshot stay finite.
TEST_F(Fennic, CornersOfTheRangesDrawFinitely) {
  SmallRun(3, 4);
  Type(W()->EditTeX, "1");
  struct Case {
    const char *kappa, *zeta, *nu;
  };
  // Each case pairs an extreme kappa or zeta with an extreme or middle nu, and the last two sit at
  // heavy damping and at high frequency with light damping.
  const Case cases[] = {{"1e-6", "1e-6", "0"}, {"1e-6", "1000", "0.4999"}, {"1e6", "1e-6", "0.4999"},
                        {"1e6", "1000", "0"},  {"1", "1000", "0.25"},      {"100", "0.001", "0"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.kappa) + " " + k.zeta + " " + k.nu);
    const std::string dir = WorkIn();
    Type(W()->EditU, k.kappa);
    Type(W()->EditZeta, k.zeta);
    Type(W()->EditNu, k.nu);
    for (int plate : {0, 1}) {
      W()->RadioGroupPlate->SetItemIndex(plate);
      // Focusing an edit drops the kept field, so START computes each plate anew instead of
      // resuming.
      W()->EditNu->SetFocus();
      Start();
      EXPECT_EQ(RunToEnd(), 3);
      const std::string text = Read(dir + (plate ? "/FennicS1.tex" : "/FennicF1.tex"));
      ASSERT_FALSE(text.empty());
      // A printed nan or inf would show in the snapshot's dot coordinates.
      EXPECT_EQ(text.find("nan"), std::string::npos);
      EXPECT_EQ(text.find("inf"), std::string::npos);
    }
    EXPECT_TRUE(guitest::Script().errors.empty());
  }
}

TEST_F(Fennic, HelpText) {
  W()->SpeedButtonHelp->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string& t = guitest::Script().messages[0];
  EXPECT_EQ(t, TFormFennic::HelpText());
  // The help opens with the full title and the plate line.
  EXPECT_EQ(t.rfind("Fennic : Damped Surface Waves on an Elastic Half Space with Hysteretic Damping, Stiff plate.\n\n",
                    0),
            0u);
  EXPECT_NE(t.find("The total size of the area is 10 times the radius of the loaded area, in both directions.\n\n"),
            std::string::npos);
  EXPECT_NE(t.find("   PiCTeX  : Time step for creating a PiCTeX file.\n\n"), std::string::npos);
  const std::string tail = "   -   Writing 96 bitmap files (one full cycle) as preparation for a movie.\n\n";
  // The help must end with the movie line, including its blank line.
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

// Pictures of the window for looking at, when SOIL_SNAPSHOT_DIR is set: at
// start-up and in the middle of a run of the stiff plate (frame 48).
TEST_F(Fennic, SnapshotsOfTheWindow) {
  const char* dir = std::getenv("SOIL_SNAPSHOT_DIR");
  // Skipped unless a folder is given, so ordinary runs write nothing outside their temporaries.
  if (!dir) GTEST_SKIP() << "SOIL_SNAPSHOT_DIR not set";
  ASSERT_TRUE(RenderToPng(W(), std::string(dir) + "/fennic_start.png"));
  WorkIn();
  W()->RadioGroupPlate->SetItemIndex(1);
  Start();
  // Forty-nine ticks from frame 0 leave frame 48 on the window.
  Ticks(49);
  ASSERT_TRUE(RenderToPng(W(), std::string(dir) + "/fennic_stiff_frame48.png"));
}

// A value with more decimals than a field shows stays as typed when the field
// is left or committed again with its text untouched.
TEST_F(Fennic, FieldsKeepTheDecimalsTheyDoNotShow) {
  // Each case gives the edit, the text to type, a reader for the stored parameter, the full value
  // expected and the six-decimal text shown.
  const guitest::KeptDecimals cases[] = {
      {{"nu", W()->EditNu, "0.25000004", [&] { return W()->Parameters().nu; }}, 0.25000004, "    0.250000"},
      {{"kappa", W()->EditU, "1.50000004", [&] { return W()->Parameters().kappa; }}, 1.50000004, "    1.500000"},
      {{"zeta", W()->EditZeta, "0.01000004", [&] { return W()->Parameters().zeta; }}, 0.01000004, "    0.010000"}};
  for (const auto& c : cases) guitest::ExpectKeepsTheDecimals(c);
}

}  // namespace
