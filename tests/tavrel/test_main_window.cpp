/*
 * Checks the strip-load program's main window through the TavrelProgram fixture: its geometry and
 * captions on two screen sizes, the pixels of the strip sketch, the help message and the default
 * shared parameters. The colour-in-PiCTeX flag is followed from the check box into the shared
 * area. A last test opens each stress window through the options, runs it with the approximation
 * and snapshots it, counting pixels of the marking colours.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "tavrel_fixture.h"

using namespace classlib;

namespace {

// On the 1024 by 768 screen the window is 80% of the screen wide and high, truncated (819, 614),
// and placed at 10% of each (102, 76); the strip panel and the sketch are centred in its width:
// (819 - 480) / 2 = 169 and (819 - 171) / 2 = 324.
TEST_F(TavrelProgram, MainWindowLayoutOnA1024By768Screen) {
  EXPECT_EQ(FormTavrel->windowTitle().toStdString(), "Tavrel");
  EXPECT_EQ(FormTavrel->Width(), 819);
  EXPECT_EQ(FormTavrel->Height(), 614);
  EXPECT_EQ(FormTavrel->Left(), 102);
  EXPECT_EQ(FormTavrel->Top(), 76);
  EXPECT_EQ(FormTavrel->PanelMain->Height(), 24);
  EXPECT_EQ(FormTavrel->PanelMain->Width(), 819);
  EXPECT_EQ(FormTavrel->PanelMain->Caption(), "Strip Load on Elastic Half Space");
  EXPECT_EQ(FormTavrel->PanelTavrel->Left(), 169);
  EXPECT_EQ(FormTavrel->PanelTavrel->Top(), 190);
  EXPECT_EQ(FormTavrel->PanelTavrel->Width(), 480);
  EXPECT_EQ(FormTavrel->PanelTavrel->Height(), 320);
  EXPECT_EQ(FormTavrel->PanelStripImage->Left(), 324);
  EXPECT_EQ(FormTavrel->PanelStripImage->Top(), 36);
  EXPECT_EQ(FormTavrel->PanelStripImage->Width(), 171);
  EXPECT_EQ(FormTavrel->PanelStripImage->Height(), 85);
  EXPECT_EQ(FormTavrel->CheckBoxColor->Left(), 349);
  EXPECT_EQ(FormTavrel->CheckBoxColor->Top(), 156);
  EXPECT_EQ(FormTavrel->Options->Left(), 80);
  EXPECT_EQ(FormTavrel->Options->Top(), 136);
  EXPECT_EQ(FormTavrel->Options->Width(), 297);
  EXPECT_EQ(FormTavrel->Options->Height(), 137);
  EXPECT_EQ(FormTavrel->Options->ItemText(0), "Szz - Vertical Normal Stress ");
  EXPECT_EQ(FormTavrel->Options->ItemText(2), "Sxz - Shear Stress  ");
  EXPECT_EQ(FormTavrel->SpeedButtonHelp->Hint(), "Help");
  // The shared area holds the defaults the stress windows start from: nu 0, z/a 1, xmax 50, tmax
  // 40, and no colour in PiCTeX files.
  const auto& s = tavrel::Shared();
  EXPECT_EQ(s.params.nu, 0.0);
  EXPECT_EQ(s.params.za, 1.0);
  EXPECT_EQ(s.params.xmax, 50.0);
  EXPECT_EQ(s.params.tmax, 40.0);
  EXPECT_FALSE(s.colorTeX);
}

TEST_F(TavrelProgram, OnlyTheSketchPositionDependsOnTheScreen) {
  // SetUp's forms are destroyed and rebuilt so the window is laid out for the 1600 by 1200 screen.
  Application().DestroyForms();
  Screen::Set(1600, 1200);
  CreateTavrelForms();
  EXPECT_EQ(FormTavrel->Width(), 1280);
  EXPECT_EQ(FormTavrel->PanelStripImage->Width(), 171);
  EXPECT_EQ(FormTavrel->PanelStripImage->Height(), 85);
  // Only the width, 80% of 1600 = 1280, and the sketch's left, (1280 - 171) / 2 = 554, change; the
  // sketch's size and top stay as on the smaller screen.
  EXPECT_EQ(FormTavrel->PanelStripImage->Left(), (1280 - 171) / 2);
  EXPECT_EQ(FormTavrel->PanelStripImage->Top(), 36);
  // TearDown does not reset the screen, so it is set back for the tests that expect the 1024 by
  // 768 layout.
  Screen::Set(1024, 768);
}

TEST_F(TavrelProgram, SketchPixels) {
  TCanvas& c = FormTavrel->PanelStripImage->Canvas();
  EXPECT_EQ(c.Pixel(0, 0), clr::Black);
  EXPECT_EQ(c.Pixel(170, 84), clr::Black);
  EXPECT_EQ(c.Pixel(5, 5), clr::Aqua);
  EXPECT_EQ(c.Pixel(5, 34), clr::Black);  // the surface
  EXPECT_EQ(c.Pixel(5, 50), clr::Yellow);
  // Nine arrows at g = 68, 72, ..., 100, from the tails at row 20 down to
  // the surface at row 34, joined at their tails from 68 to 101.
  std::vector<int> columns;
  // Row 25 lies between the tails (row 20) and the surface (row 34), so it crosses only the
  // shafts, one red pixel per arrow.
  for (int x = 0; x < 171; ++x)
    if (c.Pixel(x, 25) == clr::Red) columns.push_back(x);
  EXPECT_EQ(columns, (std::vector<int>{68, 72, 76, 80, 84, 88, 92, 96, 100}));
  for (int g = 68; g <= 100; g += 4) {
    EXPECT_EQ(c.Pixel(g, 34), clr::Red) << g;  // the arrow's tip on the surface
    EXPECT_EQ(c.Pixel(g, 19), clr::Aqua) << g;
    EXPECT_EQ(c.Pixel(g + 1, 29), clr::Aqua) << g;  // end pixels of the heads are left out
  }
  // The joining line runs one pixel past the last shaft, to 101, and the aqua pixels at 67 and 102
  // show it stops there.
  for (int x = 68; x <= 101; ++x) EXPECT_EQ(c.Pixel(x, 20), clr::Red) << x;
  EXPECT_EQ(c.Pixel(102, 20), clr::Aqua);
  EXPECT_EQ(c.Pixel(67, 20), clr::Aqua);
}

TEST_F(TavrelProgram, HelpText) {
  QTest::mouseClick(FormTavrel->SpeedButtonHelp->Widget(), Qt::LeftButton);
  // The help button adds exactly one message to the script that SetUp cleared.
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string expected =
      std::string("Tavrel\n\n") +
      "This is a program to present the solution of a problem from soil dynamics on the screen, and save it to\n" +
      "a Bitmap file (*.bmp), to a PiCTeX file (*.tex), or to a Text file (*.txt).\n\n" +
      "The problem is the application of a strip load on the surface of an elastic half space.  The load is applied\n" +
      "in the strip -a<x<+a at time t=0, and then remains constant.\n\n" +
      "The solution is obtained using Laplace and Fourier transforms, and De Hoop's method for the inversion\n" +
      "of the transforms.\n\n" +
      "The program uses the width of the strip (a) as the length scale, and the value of a/cs, where cs is the\n" +
      "velocity of shear waves, as the time scale.\n\n" +
      "The program shows the vertical normal stress, the horizontal normal stress, the shear stress, the\n" +
      "isotropic stress, or the deviatoric stress, as a function of x/a, for increasing values of the dimensionless\n" +
      "time parameter cs*t/a.\n\n" +
      "The program can also show an approximate solution, valid for large values of cs*t/a.\n\n" +
      "The basic parameters of the problem are :\n\n" + "  nu : Poisson's ratio,\n" +
      "  x/a : Dimensionless x-coordinate,\n" + "  z/a : Dimensionless z-coordinate,\n" +
      "  cs*t/a : Dimensionless time.\n\n" + "Option :\n\n" +
      "  Color in PiCTeX files : The PiCTeX files, to be included in a TeX program, use MiKTeX color commands.\n\n";
  EXPECT_EQ(guitest::Script().messages[0], expected);
}

TEST_F(TavrelProgram, ColourFlagFollowsTheCheckBox) {
  EXPECT_FALSE(tavrel::Shared().colorTeX);
  FormTavrel->Options->SetItemIndex(1);
  EXPECT_TRUE(FormTavrelSxx->Visible());
  QTest::mouseClick(FormTavrel->CheckBoxColor->Widget(), Qt::LeftButton, {}, QPoint(100, 8));
  EXPECT_TRUE(tavrel::Shared().colorTeX);
  // The flag is refreshed when a stress window closes (main window activation).
  FormTavrel->CheckBoxColor->SetChecked(false);
  FormTavrelSxx->Close();
  EXPECT_FALSE(tavrel::Shared().colorTeX);
}

}  // namespace

namespace {

// Every window rendered as the user sees it (into SOIL_SNAPSHOT_DIR when it
// is set): the main window, and each stress window at the end of a short run
// with the approximation, with its lime bar, red exact curve and green
// approximation.
TEST_F(TavrelProgram, SnapshotsOfTheWindows) {
  const char* where = std::getenv("SOIL_SNAPSHOT_DIR");
  const std::string d = where ? where : guitest::TempDir();
  QSize size;
  const auto main = guitest::Snapshot(FormTavrel, d, "FormTavrel", {0x00ff00}, &size);
  EXPECT_EQ(size, QSize(FormTavrel->Width(), FormTavrel->Height()));
  EXPECT_GT(main[0], 1000);
  // Window(option) maps these to S, Sxx, Sxz, Szz and T; each is closed before the next option
  // opens it.
  const int options[] = {3, 1, 2, 0, 4};
  for (int option : options) {
    FormTavrel->Options->SetItemIndex(option);
    auto* w = Window(option);
    // With SOIL_SNAPSHOT_DIR set the windows keep the default tmax and dtau; otherwise tmax 3 and
    // dtau 0.1 keep the run short.
    if (where == nullptr) {  // a short run in the test; the whole default run for a look
      Type(w, w->EditTMAX, "3");
      Type(w, w->EditDTAU, "0.1");
    }
    w->CheckBoxApprox->SetChecked(true);
    // The box's handler is called after SetChecked, so the approximation is on before the run
    // starts.
    w->CheckBoxApproxClick();
    RunToEnd(w);
    const auto counts = guitest::Snapshot(w, d, w->Name(), {0x00ff00, 0xff0000, 0x008000}, &size);
    EXPECT_EQ(size, QSize(w->Width(), w->Height())) << w->Name();
    // The counts follow the colours passed above, in order: over 1000 lime pixels, and over 100
    // each of the red and green curves.
    EXPECT_GT(counts[0], 1000) << w->Name();
    EXPECT_GT(counts[1], 100) << w->Name();
    EXPECT_GT(counts[2], 100) << w->Name();
    w->Close();
  }
}

}  // namespace
