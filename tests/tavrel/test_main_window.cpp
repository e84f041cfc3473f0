#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "tavrel_fixture.h"

using namespace classlib;

namespace {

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
  const auto& s = tavrel::Shared();
  EXPECT_EQ(s.nu, 0.0);
  EXPECT_EQ(s.za, 1.0);
  EXPECT_EQ(s.xmax, 50.0);
  EXPECT_EQ(s.tmax, 40.0);
  EXPECT_FALSE(s.colorTeX);
}

TEST_F(TavrelProgram, OnlyTheSketchPositionDependsOnTheScreen) {
  Application().DestroyForms();
  Screen::Set(1600, 1200);
  CreateTavrelForms();
  EXPECT_EQ(FormTavrel->Width(), 1280);
  EXPECT_EQ(FormTavrel->PanelStripImage->Width(), 171);
  EXPECT_EQ(FormTavrel->PanelStripImage->Height(), 85);
  EXPECT_EQ(FormTavrel->PanelStripImage->Left(), (1280 - 171) / 2);
  EXPECT_EQ(FormTavrel->PanelStripImage->Top(), 36);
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
  for (int x = 0; x < 171; ++x)
    if (c.Pixel(x, 25) == clr::Red) columns.push_back(x);
  EXPECT_EQ(columns, (std::vector<int>{68, 72, 76, 80, 84, 88, 92, 96, 100}));
  for (int g = 68; g <= 100; g += 4) {
    EXPECT_EQ(c.Pixel(g, 34), clr::Red) << g;   // the arrow's tip on the surface
    EXPECT_EQ(c.Pixel(g, 19), clr::Aqua) << g;
    EXPECT_EQ(c.Pixel(g + 1, 29), clr::Aqua) << g;  // end pixels of the heads are left out
  }
  for (int x = 68; x <= 101; ++x) EXPECT_EQ(c.Pixel(x, 20), clr::Red) << x;
  EXPECT_EQ(c.Pixel(102, 20), clr::Aqua);
  EXPECT_EQ(c.Pixel(67, 20), clr::Aqua);
}

TEST_F(TavrelProgram, HelpText) {
  QTest::mouseClick(FormTavrel->SpeedButtonHelp->Widget(), Qt::LeftButton);
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string& t = guitest::Script().messages[0];
  EXPECT_EQ(t.rfind("Tavrel\n\nThis is a program to present the solution", 0), 0u);
  EXPECT_NE(t.find("  cs*t/a : Dimensionless time.\n\nOption :\n\n  Color in PiCTeX files : The PiCTeX files, to be "
                   "included in a TeX program, use MiKTeX color commands.\n\n"),
            std::string::npos);
  EXPECT_EQ(t.size(), std::string(TFormTavrel::HelpText()).size());
}

TEST_F(TavrelProgram, OptionGroupShowsWindowsAndIsClearedWhenTheyClose) {
  auto* group = FormTavrel->Options.get();
  EXPECT_EQ(group->ItemIndex(), -1);
  for (auto* w : {FormTavrelS, FormTavrelSxx, FormTavrelSxz, FormTavrelSzz, FormTavrelT}) EXPECT_FALSE(w->Visible());
  QTest::mouseClick(group->ItemWidget(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(FormTavrelS->Visible());
  EXPECT_TRUE(FormTavrel->Visible());  // the main window stays
  EXPECT_EQ(Application().ActiveForm(), FormTavrelS);
  // A second click on the selected item does nothing.
  FormTavrelS->Timer->Tick();
  const double tau = FormTavrelS->tau;
  QTest::mouseClick(group->ItemWidget(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FormTavrelS->tau, tau);
  // Another item opens its window beside the first.
  QTest::mouseClick(group->ItemWidget(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(FormTavrelSzz->Visible());
  EXPECT_TRUE(FormTavrelS->Visible());
  FormTavrelSzz->Close();
  EXPECT_FALSE(FormTavrelSzz->Visible());
  EXPECT_FALSE(FormTavrelSzz->Timer->Enabled());
  EXPECT_EQ(group->ItemIndex(), -1);
  QTest::mouseClick(group->ItemWidget(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(FormTavrelSzz->Visible());
  EXPECT_EQ(FormTavrelSzz->tau, 0.0);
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
  const int options[] = {3, 1, 2, 0, 4};
  for (int option : options) {
    FormTavrel->Options->SetItemIndex(option);
    auto* w = Window(option);
    if (where == nullptr) {  // a short run in the test; the whole default run for a look
      Type(w, w->EditTMAX, "3");
      Type(w, w->EditDTAU, "0.1");
    }
    w->CheckBoxApprox->SetChecked(true);
    w->CheckBoxApproxClick();
    RunToEnd(w);
    const auto counts = guitest::Snapshot(w, d, w->Name(), {0x00ff00, 0xff0000, 0x008000}, &size);
    EXPECT_EQ(size, QSize(w->Width(), w->Height())) << w->Name();
    EXPECT_GT(counts[0], 1000) << w->Name();
    EXPECT_GT(counts[1], 100) << w->Name();
    EXPECT_GT(counts[2], 100) << w->Name();
    w->Close();
  }
}

}  // namespace
