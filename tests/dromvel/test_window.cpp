#include <cfloat>
#include <QApplication>
#include <QLabel>
#include <cmath>
#include <functional>
#include <vector>

#include "c_format.h"
#include "dromvel_fixture.h"
#include "moving_load.h"
#include "rayleigh.h"

using namespace classlib;

TEST_F(DromvelProgram, StartShowsTheDefaultsAndTheirResults) {
  // Results at the defaults: cr/c of nu 0, and w, Szz at (0.1, 0.001) for
  // zeta 0.01, v/c 2 as the closed form gives them (w as the Fourier-transform
  // solution of tests/dromvel/kernel/fourier_solution.h gives it, -0.00264869).
  const struct {
    TEdit* edit;
    const char* text;
  } cases[] = {
      {w->EditNu, "       0.000000"},   {w->EditZeta, "       0.010000"}, {w->EditVC, "       2.000000"},
      {w->EditX, "       0.100000"},    {w->EditZ, "       0.001000"},    {w->EditFactor, "     1.00"},
      {w->EditCrCs, "       0.874032"}, {w->EditW, "      -0.002649"},    {w->EditS, "      -0.000433"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.edit->Text(), c.text);
  // The results are read-only: a key typed into one leaves its text.
  for (TEdit* e : {w->EditCrCs, w->EditW, w->EditS}) {
    EXPECT_TRUE(e->ReadOnly());
    const std::string shown = e->Text();
    e->SetFocus();
    QTest::keyClicks(e->Widget(), "7");
    QTest::keyClick(e->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), shown);
  }
  EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 0);
  EXPECT_EQ(w->RadioGroupOptions->Count(), 5);
  EXPECT_EQ(w->RadioGroupOptions->ItemText(4), "Moving Stress Field");
  for (TControl* c : std::initializer_list<TControl*>{w->SpeedButtonPrint.get(), w->ButtonTeX.get(), w->ButtonBMP.get(),
                                                      w->ImageSzz.get(), w->ImageSD.get(), w->ImageBMP.get(),
                                                      w->ImageBar1.get(), w->ImageBar2.get()})
    EXPECT_FALSE(c->Visible());
  EXPECT_EQ(w->windowTitle().toStdString(), "Dromvel");
  EXPECT_EQ(w->GetBorderIcons(), BorderIcons(BorderIcon::SystemMenu));
  // "n :" and "z :" in the symbol font show nu and zeta.
  EXPECT_EQ(w->LabelNu->Caption(), "n :");
  EXPECT_EQ(w->LabelW->Caption(), "w*mu/P :");
  EXPECT_EQ(w->LabelS->Caption(), "Szz*l/P :");
  EXPECT_EQ(qobject_cast<QLabel*>(w->LabelNu->Widget())->text().toStdString(), "\u03bd :");
  EXPECT_EQ(qobject_cast<QLabel*>(w->LabelZeta->Widget())->text().toStdString(), "\u03b6 :");
  EXPECT_EQ(w->TimerSzz->Interval(), 100);
  EXPECT_TRUE(w->TimerSzz->Enabled());
  EXPECT_FALSE(w->timerTick);
}

TEST_F(DromvelProgram, PlacementOnA1024By768Screen) {
  // Centring 1000 x 800 on 1024 x 768 gives (12, -16): the top is held at 0.
  EXPECT_EQ(w->Left(), 12);
  EXPECT_EQ(w->Top(), 0);
  EXPECT_EQ(w->ClientWidth(), 1000);
  EXPECT_EQ(w->ClientHeight(), 800);
  const struct {
    TImage* image;
    int width, height;
  } images[] = {{w->ImageSD.get(), 1024, 768},
                {w->ImageSzz.get(), 2048, 768},
                {w->ImageBMP.get(), 1000, 600},
                {w->ImageBar1.get(), 1024, 5},
                {w->ImageBar2.get(), 1024, 5}};
  for (const auto& i : images) {
    EXPECT_EQ(i.image->Left(), 0);
    EXPECT_EQ(i.image->Top(), 0);
    EXPECT_EQ(i.image->Width(), i.width);
    EXPECT_EQ(i.image->Height(), i.height);
  }
  EXPECT_EQ(w->PanelTitle->Height(), 50);
  EXPECT_EQ(w->PanelInput->Top(), 50);
  EXPECT_EQ(w->PanelInput->Height(), 159);
  EXPECT_EQ(w->SpeedButtonHelp->Left(), 960);
  EXPECT_EQ(w->Label6->Left(), (1000 - w->Label6->Width()) / 2);
}

TEST_F(DromvelProgram, ThePictureHoldsTheLargestFieldOnASmallScreen) {
  Application().DestroyForms();
  Screen::Set(800, 500);
  CreateDromvelForms();
  w = FormDromvel;
  EXPECT_GE(w->ImageSzz->Width(), 1800);
  EXPECT_GE(w->ImageSzz->Height(), 551);
  EXPECT_GE(w->ImageBar1->Width(), 900);
  Screen::Set(1024, 768);
}

namespace {
struct FieldCase {
  const char* field;
  const char* typed;
  int key;
  double value;
  const char* shown;
};
}  // namespace

TEST_F(DromvelProgram, FieldsClampAndWriteBack) {
  const FieldCase cases[] = {
      {"nu", "0.5", keys::Enter, 0.499999, "       0.499999"},
      {"nu", "-0.2", keys::Down, 0.0, "       0.000000"},
      {"nu", "0.25", keys::Up, 0.25, "       0.250000"},
      {"nu", "1e400", keys::Enter, 0.499999, "       0.499999"},
      {"nu", "nan", keys::Enter, 0.0, "       0.000000"},
      {"zeta", "abc", keys::Enter, 1e-6, "       0.000001"},
      {"zeta", "1e400", keys::Enter, 1e6, " 1000000.000000"},
      {"zeta", "inf", keys::Enter, 1e-6, "       0.000001"},
      {"zeta", "0.05", keys::Down, 0.05, "       0.050000"},
      {"vc", "0", keys::Enter, 1e-6, "       0.000001"},
      {"vc", "1e400", keys::Enter, 1e6, " 1000000.000000"},
      {"vc", "nan", keys::Enter, 1e-6, "       0.000001"},
      {"x", "-0.03", keys::Enter, -0.03, "      -0.030000"},
      {"x", "abc", keys::Enter, 0.0, "       0.000000"},
      {"z", "0", keys::Enter, 1e-6, "       0.000001"},
      {"z", "-1", keys::Enter, 1e-6, "       0.000001"},
      {"z", "0.02", keys::Enter, 0.02, "       0.020000"},
      {"factor", "100", keys::Enter, 50.0, "    50.00"},
      {"factor", "0", keys::Enter, 0.01, "     0.01"},
      {"factor", "1e400", keys::Enter, 50.0, "    50.00"},
      {"factor", "inf", keys::Enter, 0.01, "     0.01"},
      {"factor", "3", keys::Enter, 3.0, "     3.00"},
  };
  for (const auto& c : cases) {
    const std::string f = c.field;
    TEdit* e = f == "nu"     ? w->EditNu
               : f == "zeta" ? w->EditZeta
               : f == "vc"   ? w->EditVC
               : f == "x"    ? w->EditX
               : f == "z"    ? w->EditZ
                             : w->EditFactor;
    double* v = f == "nu"     ? &w->p.nu
                : f == "zeta" ? &w->p.zeta
                : f == "vc"   ? &w->p.vc
                : f == "x"    ? &w->p.xl
                : f == "z"    ? &w->p.zl
                              : &w->p.factor;
    const std::string wBefore = w->EditW->Text(), sBefore = w->EditS->Text();
    Type(e, c.typed, c.key);
    EXPECT_EQ(*v, c.value) << f << " " << c.typed;
    EXPECT_EQ(e->Text(), c.shown) << f << " " << c.typed;
    const auto& q = w->p;
    if (f == "factor") {
      EXPECT_EQ(w->EditW->Text(), wBefore);
      EXPECT_EQ(w->EditS->Text(), sBefore);
    } else {
      EXPECT_EQ(w->EditW->Text(), soil::CFormat("%15.6f", dromvel::DisplacementW(q.nu, q.zeta, q.vc, q.xl, q.zl)));
      EXPECT_EQ(w->EditS->Text(), soil::CFormat("%15.6f", dromvel::StressSzz(q.nu, q.zeta, q.vc, q.xl, q.zl)));
    }
    EXPECT_EQ(w->EditCrCs->Text(), soil::CFormat("%15.6f", soil::RayleighVelocityRatio(q.nu)));
  }
}

TEST_F(DromvelProgram, ResultsStayFiniteAtTheLargestValuesThatCanBeTyped) {
  for (TEdit* e : {w->EditZeta, w->EditVC, w->EditX, w->EditZ}) Type(e, "1e400");
  EXPECT_EQ(w->p.xl, DBL_MAX);
  EXPECT_EQ(w->p.zl, DBL_MAX);
  for (TEdit* e : {w->EditW, w->EditS}) {
    EXPECT_EQ(e->Text().find("nan"), std::string::npos) << e->Text();
    EXPECT_EQ(e->Text().find("inf"), std::string::npos) << e->Text();
  }
}

TEST_F(DromvelProgram, CommitsOfTheSolutionParametersAndTheFactorReset) {
  // A commit that changes nu, zeta, v/c or the factor resets; one that
  // changes nothing (the text as it stands, or another text of the same
  // value) keeps the figure and its buttons; x and z never reset.
  const struct {
    TEdit* edit;
    const char* typed;
    bool resets;
  } cases[] = {
      {w->EditNu, "0", false},        {w->EditNu, "0.1", true},    {w->EditNu, "0.1000", false},
      {w->EditZeta, "0.01", false},   {w->EditZeta, "0.02", true}, {w->EditVC, "2", false},
      {w->EditVC, "1.5", true},       {w->EditFactor, "1", false}, {w->EditFactor, "2", true},
      {w->EditFactor, "2.00", false}, {w->EditX, "0.1", false},    {w->EditZ, "0.5", false},
      {w->EditX, "-7", false},
  };
  for (const auto& c : cases) {
    c.edit->SetFocus();  // leaving the field before commits it
    w->RadioGroupOptions->SetItemIndex(1);
    ASSERT_TRUE(w->ImageSD->Visible());
    ASSERT_TRUE(w->SpeedButtonPrint->Visible());
    Type(c.edit, c.typed);
    EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), c.resets ? 0 : 1) << c.typed;
    EXPECT_EQ(w->ImageSD->Visible(), !c.resets) << c.typed;
    EXPECT_EQ(w->ButtonTeX->Visible(), !c.resets) << c.typed;
    w->RadioGroupOptions->SetItemIndex(0);
  }
}

TEST_F(DromvelProgram, KeysMoveAlongTheRing) {
  const struct {
    TEdit* from;
    int key;
    TEdit* to;
  } cases[] = {
      {w->EditNu, keys::Enter, w->EditZeta},  {w->EditNu, keys::Down, w->EditZeta},
      {w->EditNu, keys::Up, w->EditZ},        {w->EditZeta, keys::Down, w->EditVC},
      {w->EditZeta, keys::Up, w->EditNu},     {w->EditVC, keys::Enter, w->EditX},
      {w->EditVC, keys::Up, w->EditZeta},     {w->EditX, keys::Down, w->EditZ},
      {w->EditX, keys::Up, w->EditVC},        {w->EditZ, keys::Enter, w->EditNu},
      {w->EditZ, keys::Up, w->EditX},         {w->EditFactor, keys::Enter, w->EditNu},
      {w->EditFactor, keys::Down, w->EditNu}, {w->EditFactor, keys::Up, w->EditZ},
  };
  for (const auto& c : cases) {
    Type(c.from, c.from->Text(), c.key);
    EXPECT_TRUE(c.to->Focused()) << c.from->Widget()->geometry().y() << " key " << c.key;
  }
}

TEST_F(DromvelProgram, TabRunsThroughTheParametersTheOptionsAndTheFactor) {
  // The focus chain as Tab follows it: shown, enabled controls that take
  // the focus by the keyboard.
  auto next = [](QWidget* from) {
    for (QWidget* n = from->nextInFocusChain(); n != from; n = n->nextInFocusChain())
      if ((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(n->window()) && n->isEnabled()) return n;
    return from;
  };
  const std::vector<QWidget*> order = {w->EditNu->Widget(),    w->EditZeta->Widget(),
                                       w->EditVC->Widget(),    w->EditX->Widget(),
                                       w->EditZ->Widget(),     w->RadioGroupOptions->ItemWidget(0),
                                       w->EditFactor->Widget()};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* n = next(order[i]);
    // The option group's items count as one stop.
    while (n->parentWidget() == w->RadioGroupOptions->Widget() && n != order[i + 1]) n = next(n);
    EXPECT_EQ(n, order[i + 1]) << i;
  }
}

TEST_F(DromvelProgram, TheTabKeyReachesTheOptionsAtTheirCheckedItemBeforeTheFactor) {
  // The real key on the focused widget: Tab and Shift+Tab as Qt moves the
  // focus, after the option was chosen by the program or by the mouse.
  QWidget* const item[] = {w->RadioGroupOptions->ItemWidget(0), w->RadioGroupOptions->ItemWidget(1),
                           w->RadioGroupOptions->ItemWidget(2)};
  QWidget* const factor = w->EditFactor->Widget();
  QWidget* const z = w->EditZ->Widget();
  auto click = [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); };
  QApplication::setActiveWindow(w);  // the window has the keyboard
  const struct {
    const char* how;
    std::function<void()> choose;
    TEdit* from;
    bool back;  // Shift+Tab from the factor
    std::vector<QWidget*> stops;
  } cases[] = {
      {"item 0 at start",
       [] {},
       w->EditNu,
       false,
       {w->EditZeta->Widget(), w->EditVC->Widget(), w->EditX->Widget(), z, item[0], factor, w->EditNu->Widget()}},
      {"item 2 by the program",
       [this] { w->RadioGroupOptions->SetItemIndex(2); },
       w->EditX,
       false,
       {z, item[2], factor}},
      {"item 2 by the mouse", [&] { click(item[2]); }, w->EditX, false, {z, item[2], factor}},
      {"item 1 by the mouse, then item 0 by a commit of nu",
       [&] {
         click(item[1]);
         Type(w->EditNu, w->p.nu == 0 ? "0.1" : "0");
       },
       w->EditZ,
       false,
       {item[0], factor}},
      // Leaving the factor with a new value commits it and selects item 0,
      // after Tab has chosen where the focus goes: it goes on to the item
      // checked then.
      {"item 2 by the mouse, back from a changed factor",
       [&] {
         click(item[2]);
         w->EditFactor->SetText(w->p.factor == 1 ? "2" : "1");
       },
       w->EditFactor,
       true,
       {item[0], z}},
      // Left as it was, the factor keeps item 2.
      {"item 2 by the mouse, back from the factor", [&] { click(item[2]); }, w->EditFactor, true, {item[2], z}},
  };
  for (const auto& c : cases) {
    // From a field whose exit keeps the option, so that the choice stands.
    w->EditX->SetFocus();
    w->RadioGroupOptions->SetItemIndex(0);
    c.choose();
    c.from->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.from->Widget()) << c.how;
    for (size_t i = 0; i < c.stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, c.back ? Qt::ShiftModifier : Qt::NoModifier);
      EXPECT_EQ(QApplication::focusWidget(), c.stops[i]) << c.how << ", stop " << i;
      // An item that has the focus is the checked one.
      for (int k = 0; k < w->RadioGroupOptions->Count(); ++k) {
        if (QApplication::focusWidget() == w->RadioGroupOptions->ItemWidget(k)) {
          EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), k) << c.how;
        }
      }
    }
  }
}

TEST_F(DromvelProgram, ClientSizeIsHeldWithinItsLimits) {
  const struct {
    int w, h, expectW, expectH;
  } cases[] = {
      {500, 400, 640, 520}, {2000, 1200, 1000, 800}, {700, 600, 700, 600},
      {639, 801, 640, 800}, {1001, 519, 1000, 520},  {640, 520, 640, 520},
  };
  for (const auto& c : cases) {
    w->resize(c.w, c.h);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ClientWidth(), c.expectW) << c.w << " x " << c.h;
    EXPECT_EQ(w->ClientHeight(), c.expectH) << c.w << " x " << c.h;
    EXPECT_EQ(w->SpeedButtonHelp->Left(), c.expectW - 40);
    EXPECT_EQ(w->PanelInput->Width(), c.expectW);
  }
}

TEST_F(DromvelProgram, ResizingHidesTheFigureAndKeepsTheButtons) {
  w->RadioGroupOptions->SetItemIndex(2);
  ASSERT_TRUE(w->ImageSD->Visible());
  w->SetClientSize(800, 700);
  EXPECT_FALSE(w->ImageSD->Visible());
  EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 2);
  EXPECT_TRUE(w->SpeedButtonPrint->Visible());
  EXPECT_TRUE(w->ButtonTeX->Visible());
  EXPECT_TRUE(w->ButtonBMP->Visible());
}

TEST_F(DromvelProgram, HelpShowsItsTextAndClosingItKeepsAShownFigure) {
  w->RadioGroupOptions->SetItemIndex(1);
  ASSERT_TRUE(w->ImageSD->Visible());
  w->SpeedButtonHelp->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string& t = guitest::Script().messages[0];
  EXPECT_EQ(t, TFormDromvel::HelpText());
  EXPECT_EQ(t.rfind("This is a program to calculate the vertical displacement w and the vertical normal stress Szz", 0),
            0u);
  EXPECT_NE(t.find("   Factor ......: Scale factor in figures.\n\n"), std::string::npos);
  EXPECT_TRUE(std::string_view(t).ends_with(
      "For velocities close to the critical velocity stresses and displacements are very large.\n\n"));
  // Closing the box activates the window again: nothing has changed, the
  // figure and its buttons stay.
  EXPECT_TRUE(w->ImageSD->Visible());
  EXPECT_TRUE(w->ButtonTeX->Visible());
  EXPECT_EQ(w->RadioGroupOptions->ItemIndex(), 1);
}

// The window as it starts, rendered as the user sees it (into
// SOIL_SNAPSHOT_DIR when it is set): the picture has the window's size, the
// lime title panel, the red input panel and the aqua result fields.
TEST_F(DromvelProgram, StartSnapshot) {
  const char* where = SnapshotDir();
  const std::string d = where ? where : guitest::TempDir();
  QSize size;
  const auto counts = guitest::Snapshot(w, d, "dromvel_start", {0x00ff00, 0xff0000, 0x00ffff}, &size);
  EXPECT_EQ(size, QSize(w->Width(), w->Height()));
  EXPECT_GT(counts[0], 1000);
  EXPECT_GT(counts[1], 1000);
  EXPECT_GT(counts[2], 100);
}

// A value with more decimals than a field shows stays as typed when the field
// is left or committed again with its text untouched.
TEST_F(DromvelProgram, FieldsKeepTheDecimalsTheyDoNotShow) {
  const guitest::KeptDecimals cases[] = {
      {{"nu", w->EditNu, "0.2500004", [&] { return w->p.nu; }}, 0.2500004, "       0.250000"},
      {{"zeta", w->EditZeta, "0.0500004", [&] { return w->p.zeta; }}, 0.0500004, "       0.050000"},
      {{"v/c", w->EditVC, "0.1234567", [&] { return w->p.vc; }}, 0.1234567, "       0.123457"},
      {{"x/l", w->EditX, "-0.0100004", [&] { return w->p.xl; }}, -0.0100004, "      -0.010000"},
      {{"z/l", w->EditZ, "0.0200003", [&] { return w->p.zl; }}, 0.0200003, "       0.020000"},
      {{"factor", w->EditFactor, "1.005", [&] { return w->p.factor; }}, 1.005, "     1.00"}};
  for (const auto& c : cases) guitest::ExpectKeepsTheDecimals(c);
}
