// Raster drawing with the pixel rules the figures are designed for: no
// antialiasing, integer pixel positions, lines that paint their start pixel
// and stop short of their end pixel, rectangles that cover x1..x2-1 and
// y1..y2-1, and text whose cell has its top-left corner at the given point.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace classlib {

using TColor = QRgb;
namespace clr {
constexpr TColor Black = 0xFF000000, White = 0xFFFFFFFF, Red = 0xFFFF0000, Lime = 0xFF00FF00, Green = 0xFF008000,
                 Blue = 0xFF0000FF, Yellow = 0xFFFFFF00, Aqua = 0xFF00FFFF, Gray = 0xFF808080, Silver = 0xFFC0C0C0,
                 Navy = 0xFF000080, Maroon = 0xFF800000, Fuchsia = 0xFFFF00FF, Purple = 0xFF800080, Teal = 0xFF008080,
                 Olive = 0xFF808000;
}

enum class PenStyle { Solid, Dot, Clear };
enum class BrushStyle { Solid, Clear };

struct TPen {
  TColor Color = clr::Black;
  PenStyle Style = PenStyle::Solid;
  int Width = 1;
};

struct TBrush {
  TColor Color = clr::White;
  BrushStyle Style = BrushStyle::Solid;
};

// A font description as the programs give it: a face name, a height (a
// negative height -n means a character height of n pixels), styles, colour,
// and whether it uses the symbol character set (Greek letters by Latin keys).
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  bool Bold = false;
  bool Italic = false;
  bool Symbol = false;
  TColor Color = clr::Black;

  static TFont Make(const std::string& name, int height, bool italic = false, TColor color = clr::Black,
                    bool bold = false);
};

// The installed face that stands for a face name, with metrics alike on
// every machine.
QString FaceFor(const TFont& font);
// A Qt font for a description, with antialiasing switched off.
QFont QtFont(const TFont& font);
// Text as it is drawn in a font: Latin letters become Greek in a symbol font.
QString DisplayText(const TFont& font, const std::string& text);

class TCanvas {
 public:
  // Draws into an image with the pixel rules above.
  explicit TCanvas(QImage* image) : image_(image) {}
  // Draws through a painter (a printer page) of the given size in device
  // pixels. Font heights and pen widths are screen pixels at
  // 96 per inch: deviceScale (device pixels per screen pixel) keeps their
  // size on the device, so a 1-pixel pen is about 0.26 mm wide on paper as
  // it is on the screen. A dotted pen scales alike: its width and its dots
  // and gaps are each one screen pixel on the device.
  TCanvas(QPainter* painter, int width, int height, double deviceScale)
      : image_(nullptr), painter_(painter), width_(width), height_(height), scale_(deviceScale) {}

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(int x1, int y1, int x2, int y2);  // brush only, x1..x2-1
  // The ellipse inscribed in the box x1..x2-1, y1..y2-1 (an inverted box is
  // turned round first): filled with the brush, outlined with the pen.
  void Ellipse(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // 0 outside the image, and where a clear layer has nothing drawn.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  // Copies a rectangle of another image (x1..x2-1, y1..y2-1 of each).
  void CopyRect(int dx1, int dy1, int dx2, int dy2, const QImage& source, int sx1, int sy1, int sx2, int sy2);

  int PenX() const { return penX_; }
  int PenY() const { return penY_; }
  QImage* Image() const { return image_; }
  int Width() const;
  int Height() const;

  // When a log is attached, every drawing operation is also written to it as
  // one line of text (tests of printed pages read it).
  void SetLog(std::vector<std::string>* log) { log_ = log; }
  // Told the rectangle of the image that each drawing operation may have
  // changed, so the control showing the image repaints that part.
  void SetDamageHook(std::function<void(const QRect&)> hook) { damage_ = std::move(hook); }

 private:
  // x1..x2-1, y1..y2-1 may have changed.
  void Damage(int x1, int y1, int x2, int y2) {
    if (damage_) damage_(QRect(x1, y1, x2 - x1, y2 - y1));
  }
  void Plot(int x, int y, TColor c);
  void WideLine(int x0, int y0, int x1, int y1);
  void Log(const std::string& line);
  QFont DeviceFont() const;
  void SetDevicePen(bool dotted, Qt::PenCapStyle cap);
  QImage* image_;
  QPainter* painter_ = nullptr;
  int width_ = 0, height_ = 0;
  double scale_ = 1.0;
  std::vector<std::string>* log_ = nullptr;
  std::function<void(const QRect&)> damage_;
  int penX_ = 0, penY_ = 0;
};

// Converts a real pixel coordinate to an integer by truncation toward zero.
// Values that are not finite or lie far outside any image are held at a
// bound that is still far outside, so no undefined conversion can happen.
int TruncPixel(double v);
bool FinitePoint(double x1, double y1, double x2, double y2);

}  // namespace classlib
