/*
 * Implements the shared window-test helpers. InstallScripts points the message, error and save
 * hooks at the single record that Script returns; each save request is logged and answered from
 * the queued answers in order. The record lives for the whole program, so tests clear it
 * themselves. TempDir makes folders that are removed at exit, RunsDown measures pixel runs in
 * rasterised pages, and TypeLeaveAndEnterAgain reads a field's stored value after each step.
 */
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace guitest {

// A function-local static, made on the first call and shared by every test.
Scripts& Script() {
  static Scripts s;
  return s;
}

void InstallScripts() {
  classlib::SetMessageHook([](const std::string& t) { Script().messages.push_back(t); });
  classlib::SetErrorHook([](const std::string& t) { Script().errors.push_back(t); });
  classlib::SetSaveHook([](const classlib::SaveRequest& r) -> std::optional<std::string> {
    Script().saveRequests.push_back(r);
    // With no answer queued, the save dialog counts as cancelled.
    if (Script().saveAnswers.empty()) return std::nullopt;
    auto a = Script().saveAnswers.front();
    Script().saveAnswers.pop_front();
    return a;
  });
}

void Type(classlib::TEdit* e, const std::string& text, int key) {
  e->SetFocus();
  e->SetText(text);
  // Only Enter, Down and Up press a key; any other value leaves the set text uncommitted.
  if (key == classlib::keys::Enter) QTest::keyClick(e->Widget(), Qt::Key_Return);
  if (key == classlib::keys::Down) QTest::keyClick(e->Widget(), Qt::Key_Down);
  if (key == classlib::keys::Up) QTest::keyClick(e->Widget(), Qt::Key_Up);
}

namespace {
// The folders TempDir made, removed with all they hold when the test
// program ends.
class TempFolders {
 public:
  ~TempFolders() {
    for (const std::string& d : folders_) {
      std::error_code ec;
      std::filesystem::remove_all(d, ec);
    }
  }
  void Add(const std::string& d) { folders_.push_back(d); }

 private:
  std::vector<std::string> folders_;
};
}  // namespace

std::string TempDir() {
  // Static, so its destructor runs at program exit and removes every folder added below.
  static TempFolders folders;
  const char* env = std::getenv("TMPDIR");
  const std::string base = env && *env ? env : "/tmp";
  std::string tmpl = base + "/soiltestXXXXXX";
  // mkdtemp fills in the six X's in place. On failure the base folder itself is returned and is
  // not registered for removal.
  if (::mkdtemp(tmpl.data()) == nullptr) return base;
  folders.Add(tmpl);
  return tmpl;
}

QImage RasterisePdf(const std::string& pdf, const std::string& folder, int dpi, int x, int y, int w, int h) {
  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) return QImage();
  const std::string out = folder + "/raster";
  const std::string cmd = "pdftoppm -png -singlefile -aa no -aaVector no -r " + std::to_string(dpi) + " -x " +
                          std::to_string(x) + " -y " + std::to_string(y) + " -W " + std::to_string(w) + " -H " +
                          std::to_string(h) + " '" + pdf + "' '" + out + "'";
  if (std::system(cmd.c_str()) != 0) return QImage();
  return QImage(QString::fromStdString(out + ".png")).convertToFormat(QImage::Format_RGB32);
}

std::vector<int> RunsDown(const QImage& image, int x, int y0, int y1, QRgb colour) {
  std::vector<int> runs;
  int kind = -1, length = 0;  // 1 colour, 0 white
  bool clean = false;         // the current run began after a run of the two
  for (int y = y0; y < y1; ++y) {
    // Alpha is forced opaque so only RGB is compared; k is 1 for the colour, 0 for white and 2 for
    // anything else.
    const QRgb p = image.pixel(x, y) | 0xFF000000u;
    const int k = p == (colour | 0xFF000000u) ? 1 : p == 0xFFFFFFFFu ? 0 : 2;
    if (k == kind) {
      ++length;
      continue;
    }
    // A run is pushed only if it began after a colour or white run and ends at one. For colour,
    // colour, white, white, white, colour, the result is {3}: the first run starts at y0, and the
    // last reaches y1.
    if (kind >= 0 && kind < 2 && clean && k < 2) runs.push_back(length);
    clean = kind >= 0 && kind < 2 && k < 2;
    kind = k;
    length = 1;
  }
  return runs;
}

FieldSteps TypeLeaveAndEnterAgain(const FieldProbe& f) {
  FieldSteps s;
  f.edit->SetFocus();
  f.edit->SetText(f.typed);
  QTest::keyClick(f.edit->Widget(), Qt::Key_Return);
  s.typed = f.stored();
  f.edit->SetFocus();
  QTest::keyClick(f.edit->Widget(), Qt::Key_Down);
  s.left = f.stored();
  f.edit->SetFocus();
  QTest::keyClick(f.edit->Widget(), Qt::Key_Return);
  s.entered = f.stored();
  s.shown = f.edit->Text();
  return s;
}

void ExpectKeepsTheDecimals(const KeptDecimals& c) {
  const FieldSteps st = TypeLeaveAndEnterAgain(c.f);
  EXPECT_EQ(st.typed, c.want) << c.f.name;
  EXPECT_EQ(st.left, c.want) << c.f.name;
  EXPECT_EQ(st.entered, c.want) << c.f.name;
  EXPECT_EQ(st.shown, c.shown) << c.f.name;
}

}  // namespace guitest
