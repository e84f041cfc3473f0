#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <set>

#include "c_format.h"
#include "canvas_log.h"
#include "rayleigh.h"
#include "ostrem_fixture.h"

using namespace classlib;

TEST_F(OstremProgram, GeometryAndFieldsAtStart) {
  EXPECT_EQ(w->Left(), 10);
  EXPECT_EQ(w->Top(), 25);
  EXPECT_EQ(w->Width(), 1000);
  EXPECT_EQ(w->Height(), 660);
  EXPECT_EQ(w->Image->Left(), 100);
  EXPECT_EQ(w->Image->Top(), 66);
  EXPECT_EQ(w->Image->Width(), 800);
  EXPECT_EQ(w->Image->Height(), 528);
  EXPECT_TRUE(w->Image->Visible());
  EXPECT_EQ(w->EditNU->Text(), "       0.250");
  EXPECT_EQ(w->EditVR->Text(), "    1.087664");
  // Past the Rayleigh arrival the curve stands at the static value of the
  // closed-form point-load solution, so ws = wt.
  EXPECT_EQ(w->EditWS->Text(), "    0.119366");
  EXPECT_EQ(w->EditWT->Text(), "    0.119366");
  EXPECT_FALSE(w->SpeedButtonDraw->Visible());
  EXPECT_EQ(w->GetBorderIcons(), BorderIcon::SystemMenu | BorderIcon::Minimize);
}

TEST_F(OstremProgram, FigurePixels) {
  // At 800 x 528: x0 = 80, y0 = 475, sx = 1.6, sy = 2.112; the box's top
  // edge at 475 - 422.4 = 52.6 falls on row 52, the curve's middle line on
  // row 264; after the Rayleigh wave the curve lies at 264 + 2.112 * 200 ws.
  TCanvas& c = w->Image->Canvas();
  EXPECT_EQ(c.Pixel(300, 475), clr::Black);  // bottom edge
  EXPECT_EQ(c.Pixel(300, 52), clr::Black);   // top edge
  EXPECT_EQ(c.Pixel(300, 51), clr::White);
  EXPECT_EQ(c.Pixel(300, 53), clr::White);
  EXPECT_EQ(c.Pixel(80, 300), clr::Black);   // left edge
  EXPECT_EQ(c.Pixel(720, 300), clr::Black);  // right edge (80 + 640)
  EXPECT_EQ(c.Pixel(120, 264), clr::Black);  // the curve at rest before the first arrival
  EXPECT_EQ(c.Pixel(120, 265), clr::White);
  const int yEnd = int(264 + 2.112 * 200 * w->ws);  // 314
  EXPECT_EQ(yEnd, 314);
  EXPECT_EQ(c.Pixel(700, yEnd), clr::Black);
  EXPECT_EQ(c.Pixel(700, yEnd + 1), clr::White);
  // The spike at the Rayleigh arrival is held on the top edge.
  int onTop = 0;
  for (int x = 410; x < 440; ++x) onTop += c.Pixel(x, 53) == clr::Black;
  EXPECT_GT(onTop, 0);
}

TEST_F(OstremProgram, EveryLineIsBlackAndTheLabelsStand) {
  std::vector<std::string> log;
  w->Image->Canvas().SetLog(&log);
  w->SpeedButtonDraw->Click();
  w->Image->Canvas().SetLog(nullptr);
  const auto ops = guitest::ParseLog(log);
  std::set<std::string> colours;
  int lines = 0;
  for (const auto& o : ops)
    if (o.kind == "line") {
      colours.insert(o.colour);
      ++lines;
    }
  EXPECT_EQ(colours, std::set<std::string>{"000000"});
  EXPECT_EQ(lines, 4 + 19 + 9 + 1000);
  for (const char* t : {"wrG/P", "ct/r", "0.5", "0", "-0.5", "1", "2"}) EXPECT_NE(guitest::Text(ops, t), nullptr) << t;
  const auto* ct = guitest::Text(ops, "ct/r");
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->b, int(475 + 2.112 * 15));
}

TEST_F(OstremProgram, FieldKeepsPoissonsRatioInRange) {
  const struct {
    const char* typed;
    int key;
    double nu;
    const char* shown;
  } cases[] = {{"0", keys::Enter, 0.0001, "       0.000"},      {"abc", keys::Down, 0.0001, "       0.000"},
               {"0.7", keys::Up, 0.5, "       0.500"},          {"0.5", keys::Enter, 0.5, "       0.500"},
               {"0.0001", keys::Enter, 0.0001, "       0.000"}, {"nan", keys::Enter, 0.0001, "       0.000"},
               {"0.3", keys::Enter, 0.3, "       0.300"}};
  for (const auto& k : cases) {
    Type(k.typed, k.key);
    EXPECT_EQ(w->nu, k.nu) << k.typed;
    EXPECT_EQ(w->EditNU->Text(), k.shown) << k.typed;
    EXPECT_TRUE(w->EditNU->Focused()) << k.typed;
    EXPECT_EQ(w->EditWT->Text(), soil::CFormat("%12.6f", (1 - k.nu) / (2 * 3.141592653589793))) << k.typed;
  }
  Type("0.5");
  EXPECT_EQ(w->EditVR->Text(), soil::CFormat("%12.6f", 1.0 / soil::RayleighVelocityRatio(0.5)).substr(0, 10) +
                                   w->EditVR->Text().substr(10));
}

TEST_F(OstremProgram, EveryCommitRedraws) {
  std::vector<std::string> log;
  w->Image->Canvas().SetLog(&log);
  Type("0.25");  // unchanged, drawn all the same
  const size_t once = log.size();
  EXPECT_GT(once, 1000u);
  w->EditNU->SetFocus();
  w->EditVR->SetFocus();  // leaving the field commits it
  w->Image->Canvas().SetLog(nullptr);
  EXPECT_EQ(log.size(), 2 * once);
}

TEST_F(OstremProgram, HelpText) {
  w->SpeedButtonHelp->Click();
  ASSERT_EQ(guitest::Script().messages.size(), 1u);
  const std::string& t = guitest::Script().messages[0];
  EXPECT_EQ(t.rfind("Ostrem\n\nThis is a program", 0), 0u);
  EXPECT_NE(t.find("  vS/vR : Ratio of shear wave velocity and Rayleigh wave velocity,\n"), std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 28), "\n         wt=(1-nu)/(2*pi).\n");
}

// A value with more decimals than a field shows stays as typed when the field
// is left or committed again with its text untouched.
TEST_F(OstremProgram, FieldsKeepTheDecimalsTheyDoNotShow) {
  const guitest::KeptDecimals cases[] = {{{"nu", w->EditNU, "0.2346", [&] { return w->nu; }}, 0.2346, "       0.235"}};
  for (const auto& c : cases) guitest::ExpectKeepsTheDecimals(c);
}

// After the Rayleigh arrival the surface of the half space under a suddenly
// applied point load lies at the static displacement (1 - nu)/(2 pi) at
// once (the closed-form solution of the point load): from the first column
// past the arrival's stroke to the right edge the curve is one row, the row
// of the static value.
TEST_F(OstremProgram, TheCurveLiesOnTheStaticRowFromTheRayleighArrivalOn) {
  const char* dir = std::getenv("SOIL_SNAPSHOT_DIR");
  for (const char* typed : {"0.0001", "0.05", "0.25", "0.5"}) {
    SCOPED_TRACE(typed);
    Type(typed);
    const double nu = w->nu;
    const double w0 = (1 - nu) / (2 * 3.141592653589793);
    const double h = soil::RayleighSlownessRatio(nu);
    const int row = int(264 + 2.112 * 200 * w0);
    // Clear of a rounding edge, so that the curve is one row.
    ASSERT_GT(264 + 2.112 * 200 * w0 - row, 0.01);
    std::set<int> gridRows;
    for (int i = 1; i <= 9; ++i) gridRows.insert(int(475 - 2.112 * 20 * i));
    // The first curve point past the arrival and the column after it.
    const int firstAfter = int(h / 0.002) + 1;
    const int from = int(80 + 1.6 * 200 * 0.002 * firstAfter) + 1;
    const QImage img = w->Image->Bitmap().convertToFormat(QImage::Format_RGB32);
    if (dir) {  // the figure, and four times the part round the arrival
      const std::string name = std::string(dir) + "/Ostrem-nu" + typed;
      img.save(QString::fromStdString(name + ".png"));
      img.copy(from - 40, row - 60, 160, 120).scaled(640, 480).save(QString::fromStdString(name + "-arrival.png"));
    }
    int columns = 0;
    for (int x = from; x < 720; ++x) {
      if ((x - 80) % 32 == 0) continue;  // a dotted grid column
      for (int y = row - 20; y <= row + 20; ++y) {
        const bool black = (img.pixel(x, y) & 0xFFFFFF) == 0;
        if (y != row && !gridRows.count(y)) {
          EXPECT_FALSE(black) << x << " " << y;
        }
      }
      EXPECT_EQ(img.pixel(x, row) & 0xFFFFFF, 0u) << x;
      ++columns;
    }
    EXPECT_GT(columns, 250);
  }
}

// vS/vR, ws and wt are results: a key typed into them leaves their text,
// and Tab still visits them after the Poisson's ratio field.
TEST_F(OstremProgram, ResultFieldsKeepTheirTextAgainstTyping) {
  QApplication::setActiveWindow(w);
  Type("0.3");
  const std::string shown[] = {w->EditVR->Text(), w->EditWS->Text(), w->EditWT->Text()};
  TEdit* results[] = {w->EditVR, w->EditWS, w->EditWT};
  w->EditNU->SetFocus();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), results[k]->Widget());
    EXPECT_TRUE(results[k]->ReadOnly());
    QTest::keyClick(results[k]->Widget(), Qt::Key_End);
    QTest::keyClicks(results[k]->Widget(), "7x");
    QTest::keyClick(results[k]->Widget(), Qt::Key_Backspace);
    QTest::keyClick(results[k]->Widget(), Qt::Key_Home);
    QTest::keyClick(results[k]->Widget(), Qt::Key_Delete);
    EXPECT_EQ(results[k]->Text(), shown[k]);
  }
  EXPECT_FALSE(w->EditNU->ReadOnly());
  EXPECT_EQ(w->nu, 0.3);
  // A new Poisson's ratio still writes its results there.
  Type("0.1");
  EXPECT_EQ(w->EditWT->Text(), soil::CFormat("%12.6f", 0.9 / (2 * 3.141592653589793)));
  EXPECT_NE(w->EditVR->Text(), shown[0]);
}
