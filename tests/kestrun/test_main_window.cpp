/*
 * Google Test cases on the KestrunProgram fixture that check the line-load program's main window.
 * They cover its layout and texts on a 1024 by 768 screen, the pixels of its load sketch and its
 * help message. They also check how the colour flag and the parameters in kestrun::Shared() follow
 * the check box, stress windows opening and closing, and the main window's activation. Stress
 * windows are driven through the fixture's Open and Type helpers, and results are read back
 * through the form accessors and the guitest script of shown messages.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "kestrun_fixture.h"
#include "rayleigh.h"

using namespace classlib;

namespace {

// 819 by 614 is 80 % of 1024 by 768, and 102, 76 is 10 % of it, each truncated to whole pixels.
TEST_F(KestrunProgram, MainWindowLayoutOnA1024By768Screen) {
  EXPECT_EQ(FormKestrun->windowTitle().toStdString(), "Kestrun");
  EXPECT_EQ(FormKestrun->Width(), 819);
  EXPECT_EQ(FormKestrun->Height(), 614);
  EXPECT_EQ(FormKestrun->Left(), 102);
  EXPECT_EQ(FormKestrun->Top(), 76);
  EXPECT_EQ(FormKestrun->PanelMain->Height(), 24);
  EXPECT_EQ(FormKestrun->PanelMain->Width(), 819);
  EXPECT_EQ(FormKestrun->PanelMain->Caption(), "Line Load on Elastic Half Space");
  EXPECT_EQ(FormKestrun->SpeedButtonHelp->Hint(), "Help");
  // Left 169 centres the 480-wide panel in the 819-wide window: (819 - 480) / 2 = 169.5,
  // truncated.
  EXPECT_EQ(FormKestrun->PanelKestrun->Left(), 169);
  EXPECT_EQ(FormKestrun->PanelKestrun->Top(), 208);
  EXPECT_EQ(FormKestrun->PanelKestrun->Width(), 480);
  EXPECT_EQ(FormKestrun->PanelKestrun->Height(), 320);
  // The stored constant just above 5/12 makes the sketch 200 wide, not 199.
  EXPECT_EQ(FormKestrun->PanelLineImage->Left(), 309);
  // Left 309 is 169 + 140, which centres the 200-wide sketch inside the 480-wide panel.
  EXPECT_EQ(FormKestrun->PanelLineImage->Top(), 48);
  EXPECT_EQ(FormKestrun->PanelLineImage->Width(), 200);
  EXPECT_EQ(FormKestrun->PanelLineImage->Height(), 100);
  EXPECT_EQ(FormKestrun->CheckBoxColor->Left(), 349);
  EXPECT_EQ(FormKestrun->CheckBoxColor->Top(), 178);
  EXPECT_FALSE(FormKestrun->CheckBoxColor->Checked());
  EXPECT_EQ(FormKestrun->Options->Left(), 84);
  EXPECT_EQ(FormKestrun->Options->Top(), 144);
  EXPECT_EQ(FormKestrun->Options->Width(), 317);
  EXPECT_EQ(FormKestrun->Options->Height(), 137);
  // An index of -1 means no stress is selected when the program starts.
  EXPECT_EQ(FormKestrun->Options->ItemIndex(), -1);
  // Several captions end in a space; the comparison is exact, so those spaces must stay.
  const char* items[] = {"Szz - Vertical Normal Stress ", "Sxx - Horizontal Normal Stress", "Sxz - Shear Stress ",
                         "S - Isotropic Stress ", "T - Deviatoric Stress"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FormKestrun->Options->ItemText(i), items[i]);
  const struct {
    TLabel* label;
    int top;
    const char* text;
  } labels[] = {
      {FormKestrun->Label1, 32, "This is a program to present the stresses in a homogeneous elastic half space"},
      {FormKestrun->Label2, 46, "caused by the sudden application of a line load of magnitude F on the upper"},
      {FormKestrun->Label3, 60, "surface, at time t=0."},
      {FormKestrun->Label4, 88, "The solution is obtained using Fourier and Laplace transforms, and De Hoop's "},
      {FormKestrun->Label6, 102, "method for the inversion of the transforms."},
  };
  // All five labels share column 56; lines of one paragraph are 14 rows apart, and the paragraphs
  // are 28 apart.
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->Caption(), l.text);
    EXPECT_EQ(l.label->Left(), 56);
    EXPECT_EQ(l.label->Top(), l.top);
  }
  // These are the shared defaults seen before any stress window has been opened.
  const auto& s = kestrun::Shared();
  EXPECT_EQ(s.params.nu, 0.0);
  EXPECT_EQ(s.params.xmax, 50.0);
  EXPECT_EQ(s.params.tmax, 40.0);
  EXPECT_FALSE(s.colorTeX);
  EXPECT_FALSE(s.showApprox);
}

TEST_F(KestrunProgram, SketchPixels) {
  TCanvas& c = FormKestrun->PanelLineImage->Canvas();
  // Expected colours are black corners, an aqua sky and a black surface at row 40, and yellow
  // ground from row 41. A red shaft runs down column 100 from row 12 to row 36, with aqua on
  // either side of it.
  const struct {
    int x, y;
    TColor colour;
  } pixels[] = {
      {0, 0, clr::Black},  {199, 99, clr::Black}, {5, 5, clr::Aqua},    {195, 35, clr::Aqua},
      {5, 40, clr::Black}, {150, 40, clr::Black}, {5, 41, clr::Yellow}, {150, 80, clr::Yellow},
      {100, 8, clr::Aqua}, {100, 12, clr::Red},   {100, 25, clr::Red},  {100, 36, clr::Red},
      {90, 25, clr::Aqua}, {110, 25, clr::Aqua},  {106, 32, clr::Aqua}, {93, 32, clr::Aqua},
  };
  // The coordinates are streamed so that a failure names the pixel it concerns.
  for (const auto& p : pixels) EXPECT_EQ(c.Pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
  // The arrow head spreads from the surface point up to x 96 .. 103 at row 30.
  int left = 200, right = -1;
  // The start values 200 and -1 make a row with no red pixel fail both bounds below.
  for (int x = 0; x < 200; ++x)
    if (c.Pixel(x, 31) == clr::Red) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  // The bounds allow one pixel either way around the expected span.
  EXPECT_GE(left, 95);
  EXPECT_LE(left, 97);
  EXPECT_GE(right, 102);
  EXPECT_LE(right, 104);
}

TEST_F(KestrunProgram, HelpText) {
  QTest::mouseClick(FormKestrun->SpeedButtonHelp->Widget(), Qt::LeftButton);
  // ASSERT stops the test before messages[0] is read if no message was shown.
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string expected =
      std::string("Kestrun\n\n") +
      "This is a program to present the solution of a problem from soil dynamics on the screen, and save it to\n" +
      "a Bitmap file (*.bmp), to a PiCTeX file (*.tex), or to a Text file (*.txt).\n\n" +
      "The problem is the application of a line load on the surface of an elastic half space. The load is applied\n" +
      "at time t=0, and then remains constant.\n\n" +
      "The solution is obtained using Laplace and Fourier transforms, and De Hoop's method for the inversion of\n" +
      "the transforms.\n\n" +
      "The program shows the vertical normal stress, the horizontal normal stress, the shear stress, the isotropic\n" +
      "stress, or the deviatoric stress, as a function of x/z, for increasing values of the time parameter cs*t/z.\n\n" +
      "The program can also show an approximate solution, valid for large values of cs*t/z.\n\n" +
      "The basic parameters of the problem are :\n\n" + "  nu : Poisson's ratio,\n" +
      "  x/z : Dimensionless x-coordinate,\n" + "  cs*t/z : Dimensionless time.\n\n" + "Option :\n\n" +
      "  Color in PiCTeX files : The PiCTeX files, to be included in a TeX program, use MiKTeX color commands.\n\n";
  EXPECT_EQ(guitest::Script().messages[0], expected);
}

TEST_F(KestrunProgram, ColourFlagFollowsTheCheckBoxAlsoAfterAReset) {
  // The click point, 6 pixels in from the right edge and 8 down, lies inside the check box widget.
  QTest::mouseClick(FormKestrun->CheckBoxColor->Widget(), Qt::LeftButton, {},
                    QPoint(FormKestrun->CheckBoxColor->Width() - 6, 8));
  ASSERT_TRUE(FormKestrun->CheckBoxColor->Checked());
  EXPECT_TRUE(kestrun::Shared().colorTeX);
  // Opening a stress window leaves the flag as the main window's box set it.
  Open(1);
  EXPECT_TRUE(kestrun::Shared().colorTeX);
  FormKestrunSxx->Close();
  EXPECT_FALSE(kestrun::Shared().colorTeX);  // the reset of the main window
  Open(1);                                   // undone by the option click
  EXPECT_TRUE(kestrun::Shared().colorTeX);
  FormKestrunSxx->Close();
  // and by the main window's activation when the focus comes back to it.
  EXPECT_FALSE(kestrun::Shared().colorTeX);
  FormKestrun->Show();
  // Checking the active form confirms that Show triggered the activation, which copies the box
  // back into the flag.
  EXPECT_EQ(Application().ActiveForm(), FormKestrun);
  EXPECT_TRUE(kestrun::Shared().colorTeX);
}

TEST_F(KestrunProgram, ClosingAStressWindowResetsTheSharedParametersAndTheMainWindow) {
  auto* w = Open(1);
  Type(w, w->EditNU, "0.3");
  Type(w, w->EditXMAX, "100");
  Type(w, w->EditTMAX, "10");
  Type(w, w->EditDTAU, "0.05");
  w->CheckBoxApprox->SetChecked(true);
  w->CheckBoxApproxClick();
  EXPECT_TRUE(kestrun::Shared().showApprox);
  // Moving and resizing the main window first shows that closing restores its layout rather than
  // leaving it as it is.
  FormKestrun->SetBounds(10, 20, 500, 400);
  w->Close();
  EXPECT_EQ(FormKestrun->Left(), 102);
  EXPECT_EQ(FormKestrun->Top(), 76);
  EXPECT_EQ(FormKestrun->Width(), 819);
  EXPECT_EQ(FormKestrun->Height(), 614);
  // The red arrow pixel at (100, 25) shows that the sketch is drawn again after the reset.
  EXPECT_EQ(FormKestrun->PanelLineImage->Canvas().Pixel(100, 25), clr::Red);
  const auto& s = kestrun::Shared();
  EXPECT_EQ(s.params.nu, 0.0);
  EXPECT_EQ(s.params.xmax, 50.0);
  EXPECT_EQ(s.params.tmax, 40.0);
  EXPECT_FALSE(s.showApprox);
  // Every window opened afterwards shows the defaults, with its own time step.
  for (int option : {3, 1}) {
    auto* v = Open(option);
    EXPECT_EQ(v->EditNU->Text(), "       0.000");
    EXPECT_EQ(v->EditXMAX->Text(), "      50.000");
    EXPECT_EQ(v->EditTMAX->Text(), "      40.000");
    // Window 1 shows the 0.05 typed before it closed, while window 3 shows its 0.100, so the time
    // step is not among the values that closing resets.
    EXPECT_EQ(v->EditDTAU->Text(), option == 1 ? "       0.050" : "       0.100");
    // Equality with the nu = 0 constants shows that the run's medium was rebuilt from the reset nu
    // instead of keeping 0.3.
    EXPECT_EQ(v->run.medium().cRcs, soil::RayleighVelocityRatio(0.0));
    EXPECT_EQ(v->run.medium().poleFactor, soil::RayleighPoleFactor(0.0));
    v->Close();
  }
}
}  // namespace
