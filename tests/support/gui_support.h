// Scripts for the boxes and dialogs of the window tests.
#pragma once

#include <QImage>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms.h"

namespace guitest {

struct Scripts {
  std::vector<std::string> messages;  // texts of the message boxes shown
  std::vector<std::string> errors;    // texts of the error boxes shown
  std::vector<classlib::SaveRequest> saveRequests;
  std::deque<std::optional<std::string>> saveAnswers;  // a file name, or nullopt for cancel
  void Clear() {
    messages.clear();
    errors.clear();
    saveRequests.clear();
    saveAnswers.clear();
  }
};

Scripts& Script();
void InstallScripts();

// Types text into an edit and commits it by classlib::keys::Enter, Down or
// Up; any other key leaves the text typed, uncommitted.
void Type(classlib::TEdit* e, const std::string& text, int key = classlib::keys::Enter);

// A fresh temporary folder for the files of one test, in TMPDIR (/tmp when
// it is not set); removed with its files when the test program ends.
std::string TempDir();

// A rectangle of a page of a PDF file rasterised by pdftoppm at the given
// resolution without antialiasing (x, y, w, h in pixels at that
// resolution); a null image when pdftoppm is not installed or fails. The
// image file is written into the given folder.
QImage RasterisePdf(const std::string& pdf, const std::string& folder, int dpi, int x, int y, int w, int h);

// Lengths of the runs of pixels of one colour and of white along a column of
// an image, from y0 to y1; runs that touch another colour or the ends are
// left out.
std::vector<int> RunsDown(const QImage& image, int x, int y0, int y1, QRgb colour);

// One parameter field of a program: its edit, the text typed into it, and
// how to read the value it stores.
struct FieldProbe {
  const char* name;
  classlib::TEdit* edit;
  std::string typed;
  std::function<double()> stored;
};
// The value a field stores after each step of: typing its text and Enter;
// Down without typing (a commit on the key and one as the focus leaves);
// back in the field, Enter again without typing. Also the text it shows at
// the end.
struct FieldSteps {
  double typed, left, entered;
  std::string shown;
};
FieldSteps TypeLeaveAndEnterAgain(const FieldProbe& f);
// A field that must keep the value typed into it through every step of
// TypeLeaveAndEnterAgain, showing the given text at the end.
struct KeptDecimals {
  FieldProbe f;
  double want;
  const char* shown;
};
void ExpectKeepsTheDecimals(const KeptDecimals& c);

// Renders a window to a PNG file in dir (the folder named by
// SOIL_SNAPSHOT_DIR, where one can look at it, or a temporary one) and reads
// it back: the picture has the window's size, and counts of pixels of the
// given colours (0xRRGGBB) are returned.
inline std::vector<int> Snapshot(QWidget* w, const std::string& dir, const std::string& name,
                                 const std::vector<unsigned>& colours, QSize* size = nullptr) {
  const std::string path = dir + "/" + name + ".png";
  std::vector<int> counts(colours.size(), 0);
  if (!classlib::RenderToPng(w, path)) return counts;
  const QImage img(QString::fromStdString(path));
  if (size) *size = img.size();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const unsigned rgb = img.pixel(x, y) & 0xffffffu;
      for (size_t k = 0; k < colours.size(); ++k) counts[k] += rgb == colours[k];
    }
  return counts;
}

}  // namespace guitest
