/*
 * Implements canvas drawing in two modes chosen at construction. With an image, each operation
 * writes pixels itself, or uses a short-lived QPainter for wide lines, text and copies. With a
 * painter, each operation is forwarded to it, and pen widths and font sizes are multiplied by
 * scale_. Lines, rectangles, ellipses and text each append one text line to the attached log.
 * Operations report the rectangle they may have changed to the damage hook when one is set. Plot
 * is the clipped single-pixel writer the slower paths share, and the font helpers map face names,
 * heights and symbol-font letters onto Qt fonts and text.
 */
#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace classlib {

TFont TFont::Make(const std::string& name, int height, bool italic, TColor color, bool bold) {
  TFont f;
  f.Name = name;
  f.Height = height;
  f.Italic = italic;
  f.Color = color;
  f.Bold = bold;
  // Symbol follows from the name only here; a TFont built field by field can set it apart from
  // Name.
  f.Symbol = name == "Symbol";
  return f;
}

QString FaceFor(const TFont& font) {
  const std::string& n = font.Name;
  // A symbol font draws with a serif face, and its Greek letters come from DisplayText.
  if (font.Symbol || n == "Symbol") return "Liberation Serif";
  if (n == "Times New Roman" || n == "Times") return "Liberation Serif";
  if (n == "Courier New" || n == "Courier") return "Liberation Mono";
  if (n == "MS Sans Serif" || n == "Arial" || n == "Helvetica" || n == "System") return "Liberation Sans";
  return QString::fromStdString(n);
}

QFont QtFont(const TFont& font) {
  QFont f(FaceFor(font));
  // A negative height is the pixel size itself (-11 gives 11). A positive height is scaled by 3/4
  // (16 gives 12), and zero gives 11. Height 1 truncates to 0, which the clamp raises to 1.
  int h = font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height * 3 / 4 : 11);
  if (h < 1) h = 1;
  f.setPixelSize(h);
  f.setBold(font.Bold);
  // Symbol fonts are always drawn italic.
  f.setItalic(font.Italic || font.Symbol);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  return f;
}

QString DisplayText(const TFont& font, const std::string& text) {
  QString s = QString::fromUtf8(text.c_str());
  if (!font.Symbol) return s;
  // Latin keys of the symbol character set and the Greek letters they carry.
  static const char* latin = "abgdezhqiklmnxoprstufcywABGDEZHQIKLMNXOPRSTUFCYW";
  static const char16_t* greek =
      u"\u03b1\u03b2\u03b3\u03b4\u03b5\u03b6\u03b7\u03b8\u03b9\u03ba\u03bb\u03bc\u03bd\u03be\u03bf\u03c0"
      u"\u03c1\u03c3\u03c4\u03c5\u03c6\u03c7\u03c8\u03c9"
      u"\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039a\u039b\u039c\u039d\u039e\u039f\u03a0"
      u"\u03a1\u03a3\u03a4\u03a5\u03a6\u03a7\u03a8\u03a9";
  QString out;
  for (QChar c : s) {
    // Only ASCII characters are looked up. strchr also finds the terminating null for a NUL
    // character, which the check below rejects.
    const char* p = c.unicode() < 128 ? std::strchr(latin, static_cast<char>(c.unicode())) : nullptr;
    // The position in latin picks the letter at the same position in greek: 'p', at index 15,
    // becomes greek[15].
    if (p != nullptr && *p != '\0')
      out += QChar(greek[p - latin]);
    else
      out += c;
  }
  return out;
}

int TruncPixel(double v) {
  // NaN fails every comparison, so it must be caught before the range tests, or it would reach the
  // cast.
  if (std::isnan(v)) return -1000000000;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  // Truncation toward zero: -0.7 gives 0, and 2.9 gives 2.
  return static_cast<int>(v);
}

bool FinitePoint(double x1, double y1, double x2, double y2) {
  return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

void TCanvas::Plot(int x, int y, TColor c) {
  if (!image_) return;
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  // Points off the image are dropped silently.
  image_->setPixel(x, y, c | 0xFF000000u);  // colours are opaque, also on a clear layer
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  Plot(x, y, c);
  // The damage is the single pixel x..x+1, y..y+1.
  if (damage_) Damage(x, y, x + 1, y + 1);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!image_) return 0;
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return 0;
  const QRgb p = image_->pixel(x, y);
  // In a format with alpha, a fully transparent pixel has never been drawn and reads as 0, which
  // is distinct from opaque black 0xFF000000.
  if (image_->hasAlphaChannel() && qAlpha(p) == 0) return 0;  // nothing drawn on a clear layer
  return p | 0xFF000000u;
}

int TCanvas::Width() const { return image_ ? image_->width() : width_; }
int TCanvas::Height() const { return image_ ? image_->height() : height_; }

void TCanvas::Log(const std::string& line) {
  if (log_) log_->push_back(line);
}

namespace {
std::string Hex(TColor c) {
  char b[16];
  // Only the RGB bits are written, as six lowercase hex digits: red gives ff0000.
  std::snprintf(b, sizeof b, "%06x", unsigned(c & 0xFFFFFF));
  return b;
}
const char* StyleName(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return "solid";
    case PenStyle::Dot:
      return "dot";
    case PenStyle::Clear:
      return "clear";
  }
  return "";
}
}  // namespace

void TCanvas::LineTo(int x, int y) {
  // The pen moves to the end point even when nothing is drawn (a clear pen or a zero-length line),
  // so the next LineTo starts from there.
  const int x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  if (log_)
    Log("line " + std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x) + " " + std::to_string(y) +
        " " + Hex(Pen.Color) + " " + std::to_string(Pen.Width) + " " + StyleName(Pen.Style));
  if (Pen.Style == PenStyle::Clear) return;
  if (damage_) {
    // The end of the Damage rectangle is exclusive, hence the extra pixel: 0,0 to 10,0 with width
    // 1 gives QRect(-1,-1,13,3).
    const int m = std::max(Pen.Width, 1);
    Damage(std::min(x0, x) - m, std::min(y0, y) - m, std::max(x0, x) + m + 1, std::max(y0, y) + m + 1);
  }
  if (painter_) {
    // A zero-length segment draws nothing, as in the image path, where steps is 0.
    if (x0 == x && y0 == y) return;
    // A wide pen rounds the ends, so the segments of a curve join without
    // notches.
    const bool dotted = Pen.Style == PenStyle::Dot;
    // Round caps are used only above 1.5 device pixels: width 1 at scale 4 gets round caps, and at
    // scale 1 flat ones. Dotted pens are always flat.
    SetDevicePen(dotted, !dotted && std::max(Pen.Width, 1) * scale_ > 1.5 ? Qt::RoundCap : Qt::FlatCap);
    painter_->drawLine(x0, y0, x, y);
    return;
  }
  if (Pen.Width > 1) {
    WideLine(x0, y0, x, y);
    return;
  }
  int ax = x0, ay = y0, bx = x, by = y;
  const int w = image_->width(), h = image_->height();
  // Ends at most one pixel outside the image are used as they are; only farther ends are clipped,
  // so the loop never walks far outside.
  const bool startOut = ax < -1 || ay < -1 || ax > w || ay > h;
  const bool endOut = bx < -1 || by < -1 || bx > w || by > h;
  if (startOut || endOut) {
    // Clip to the image with a margin of one pixel, so that the pixels the
    // clipped line leaves out all lie outside the image.
    double t0 = 0.0, t1 = 1.0;
    const double px = ax, py = ay, qx = double(bx) - ax, qy = double(by) - ay;
    // Each call narrows t0..t1 to one boundary and returns false when the segment lies wholly
    // beyond it. p == 0 means the segment is parallel to that boundary, and it is kept only if it
    // is on the inner side.
    auto clip = [&](double p, double q) {
      if (p == 0.0) return q >= 0.0;
      const double r = q / p;
      if (p < 0.0) {
        if (r > t1) return false;
        if (r > t0) t0 = r;
      } else {
        if (r < t0) return false;
        if (r < t1) t1 = r;
      }
      return true;
    };
    // The bounds are x -1..w and y -1..h. From (-100,5) to (50,5) on an image 40 wide, t0 = 0.66
    // and t1 ≈ 0.933 give x = -1 and x = 40.
    if (!clip(-qx, px + 1.0) || !clip(qx, w - px) || !clip(-qy, py + 1.0) || !clip(qy, h - py)) return;
    // Only an end that was outside is moved, so an inside end keeps its exact pixel despite
    // rounding.
    if (startOut) {
      ax = int(std::lround(px + t0 * qx));
      ay = int(std::lround(py + t0 * qy));
    }
    if (endOut) {
      bx = int(std::lround(px + t1 * qx));
      by = int(std::lround(py + t1 * qy));
    }
  }
  // Bresenham from the start pixel up to, not including, the end pixel.
  const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  int err = dx - dy;
  int cx = ax, cy = ay;
  // The loop plots steps pixels, so the end pixel is left out: (0,0) to (3,1) plots (0,0), (1,0)
  // and (2,1).
  const int steps = dx > dy ? dx : dy;
  // Into the rows themselves where the pixels are 32-bit words: an opaque
  // colour is stored as it is in each of these formats.
  const QImage::Format format = image_->format();
  const bool words = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                     format == QImage::Format_ARGB32_Premultiplied;
  // bits() is requested only when there are pixels to write.
  uchar* const rows = words && steps > 0 ? image_->bits() : nullptr;
  const qsizetype rowBytes = image_->bytesPerLine();
  const QRgb opaque = Pen.Color | 0xFF000000u;
  for (int k = 0; k < steps; ++k) {
    // A dotted pen plots the pixels with even k, starting with the first pixel.
    if (Pen.Style != PenStyle::Dot || k % 2 == 0) {
      if (!rows)
        Plot(cx, cy, Pen.Color);
      else if (cx >= 0 && cy >= 0 && cx < w && cy < h)
        reinterpret_cast<QRgb*>(rows + cy * rowBytes)[cx] = opaque;
    }
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      cx += sx;
    }
    if (e2 < dx) {
      err += dx;
      cy += sy;
    }
  }
}

void TCanvas::WideLine(int x0, int y0, int x1, int y1) {
  // A zero-length wide line draws no dot.
  if (x0 == x1 && y0 == y1) return;
  QPainter p(image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(Pen.Color)};
  pen.setWidth(Pen.Width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // The dash pattern is in pen widths, so dots and gaps are each one pen width long.
  if (Pen.Style == PenStyle::Dot) pen.setDashPattern({1, 1});
  p.setPen(pen);
  p.drawLine(x0, y0, x1, y1);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
  // A clear brush draws nothing and reports no damage.
  if (Brush.Style == BrushStyle::Clear) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (painter_) {
    // The painter clips by itself, so the unclipped box is passed on.
    painter_->fillRect(x1, y1, x2 - x1, y2 - y1, QColor::fromRgb(Brush.Color));
    return;
  }
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, image_->width());
  y2 = std::min(y2, image_->height());
  if (x2 <= x1) return;
  const QImage::Format f = image_->format();
  const bool direct = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
                      f == QImage::Format_ARGB32_Premultiplied;
  const TColor colour = Brush.Color | 0xFF000000u;
  for (int y = y1; y < y2; ++y) {
    if (direct) {
      // 32-bit rows are filled directly; other formats go through setPixel one pixel at a time.
      auto* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
      std::fill(line + x1, line + x2, colour);
    } else {
      for (int x = x1; x < x2; ++x) image_->setPixel(x, y, colour);
    }
  }
  if (damage_) Damage(x1, y1, x2, y2);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Log("rect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) +
      " " + Hex(Pen.Color) + " " + Hex(Brush.Color));
  // The fill comes first, so the outline lies on top of it.
  FillRect(x1, y1, x2, y2);
  if (Pen.Style == PenStyle::Clear || x2 <= x1 || y2 <= y1) return;
  if (painter_) {
    SetDevicePen(false, Qt::SquareCap);
    painter_->setBrush(Qt::NoBrush);
    // Width and height are reduced by one so the outline covers x1..x2-1, as in the image path.
    painter_->drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    return;
  }
  const int w = std::max(Pen.Width, 1);
  // Width w draws w nested one-pixel rings inward and stops when they cross. For x 0..4 with w =
  // 3, the third ring has l = 2 and r = 1, so the loop breaks.
  for (int k = 0; k < w; ++k) {
    const int l = x1 + k, t = y1 + k, r = x2 - 1 - k, b = y2 - 1 - k;
    if (r < l || b < t) break;
    for (int x = l; x <= r; ++x) {
      Plot(x, t, Pen.Color);
      Plot(x, b, Pen.Color);
    }
    for (int y = t; y <= b; ++y) {
      Plot(l, y, Pen.Color);
      Plot(r, y, Pen.Color);
    }
  }
  if (damage_) Damage(x1, y1, x2, y2);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Log("ellipse " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) +
      " " + Hex(Pen.Color) + " " + Hex(Brush.Color));
  // The log line is written before this check, so an empty ellipse is still logged.
  if (x2 <= x1 || y2 <= y1) return;
  const bool fill = Brush.Style != BrushStyle::Clear, outline = Pen.Style != PenStyle::Clear;
  if (painter_) {
    if (outline)
      SetDevicePen(false, Qt::SquareCap);
    else
      painter_->setPen(Qt::NoPen);
    if (fill)
      painter_->setBrush(QColor::fromRgb(Brush.Color));
    else
      painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    // The brush is cleared again so the fill does not carry over to later painter calls.
    painter_->setBrush(Qt::NoBrush);
    return;
  }
  // Pixel centres within the ellipse through the outer edges of the box's
  // first and last pixels; those with a neighbour outside form the outline.
  const double cx = 0.5 * (x1 + x2 - 1), cy = 0.5 * (y1 + y2 - 1);
  const double ax = 0.5 * (x2 - x1), ay = 0.5 * (y2 - y1);
  auto inside = [&](int x, int y) {
    if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
    const double u = (x - cx) / ax, v = (y - cy) / ay;
    // A box two pixels or less wide or high counts all its pixels as inside.
    return u * u + v * v <= 1.0 + 1e-9 || (x2 - x1 <= 2 || y2 - y1 <= 2);
  };
  const int w = std::max(Pen.Width, 1);
  const int ya = std::max(y1, 0), yb = std::min(y2, image_->height());
  const int xa = std::max(x1, 0), xb = std::min(x2, image_->width());
  // Only pixels on the image are visited, but inside() tests neighbours against the whole box, so
  // where the image edge cuts the ellipse, no outline is drawn along the cut.
  for (int y = ya; y < yb; ++y)
    for (int x = xa; x < xb; ++x) {
      if (!inside(x, y)) continue;
      bool edge = false;
      // A pixel is an edge pixel if any of its four neighbours, up to w steps away, lies outside;
      // this makes the outline w pixels thick.
      for (int d = 1; d <= w && !edge; ++d)
        edge = !inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d);
      // With a clear pen, edge pixels are left unpainted rather than filled.
      if (edge && outline)
        Plot(x, y, Pen.Color);
      else if (!edge && fill)
        Plot(x, y, Brush.Color);
    }
  if (damage_) Damage(x1, y1, x2, y2);
}

// The pen of a painter: Pen.Width screen pixels wide; a dotted pen has
// dots and gaps of one pen width each (the dash pattern is in pen widths),
// one screen pixel on and one off as on the screen.
void TCanvas::SetDevicePen(bool dotted, Qt::PenCapStyle cap) {
  QPen pen{QColor::fromRgb(Pen.Color)};
  const double w = std::max(Pen.Width, 1);
  // At least one device pixel: width 1 at scale 4 gives 4.
  pen.setWidthF(std::max(1.0, w * scale_));
  if (dotted) pen.setDashPattern({1, 1});
  pen.setCapStyle(cap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(pen);
}

QFont TCanvas::DeviceFont() const {
  QFont f = QtFont(Font);
  // Only in painter mode: 11 pixels at scale 3 give 33, truncated.
  if (painter_ && scale_ != 1.0) f.setPixelSize(std::max(1, int(f.pixelSize() * scale_)));
  return f;
}

int TCanvas::TextWidth(const std::string& text) const {
  QFontMetrics fm(DeviceFont());
  return fm.horizontalAdvance(DisplayText(Font, text));
}

// The height of one line in the font, whatever the text.
int TCanvas::TextHeight(const std::string&) const {
  QFontMetrics fm(DeviceFont());
  return fm.height();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont f = DeviceFont();
  QFontMetrics fm(f);
  const QString s = DisplayText(Font, text);
  // Measured with the device font and the mapped text, so the background box matches what is
  // drawn.
  const int w = fm.horizontalAdvance(s), h = fm.height();
  Log("text " + std::to_string(x) + " " + std::to_string(y) + " " + Hex(Font.Color) + " " + Font.Name + " " +
      std::to_string(Font.Height) + (Font.Italic ? " italic" : "") + " |" + text + "|");
  if (painter_) {
    if (Brush.Style != BrushStyle::Clear) painter_->fillRect(x, y, w, h, QColor::fromRgb(Brush.Color));
    painter_->setFont(f);
    painter_->setPen(QColor::fromRgb(Font.Color));
    // y is the top of the text cell, and drawText takes the baseline, hence the ascent.
    painter_->drawText(x, y + fm.ascent(), s);
    penX_ = x + w;
    return;
  }
  QPainter p(image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (Brush.Style != BrushStyle::Clear) p.fillRect(x, y, w, h, QColor::fromRgb(Brush.Color));
  p.setFont(f);
  p.setPen(QColor::fromRgb(Font.Color));
  p.drawText(x, y + fm.ascent(), s);
  penX_ = x + w;
  // Italic glyphs may lean a little past their advance.
  if (damage_) Damage(x - 2, y, x + w + fm.averageCharWidth(), y + h);
}

void TCanvas::CopyRect(int dx1, int dy1, int dx2, int dy2, const QImage& source, int sx1, int sy1, int sx2, int sy2) {
  if (painter_) {
    // Source and destination rectangles of different sizes scale the image.
    painter_->drawImage(QRect(dx1, dy1, dx2 - dx1, dy2 - dy1), source, QRect(sx1, sy1, sx2 - sx1, sy2 - sy1));
    return;
  }
  {
    // A copy: the pixels of the source take the place of those beneath.
    QPainter p(image_);
    // Source mode replaces the pixels, alpha included, instead of blending onto them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(dx1, dy1, dx2 - dx1, dy2 - dy1), source, QRect(sx1, sy1, sx2 - sx1, sy2 - sy1));
  }
  // The corners are ordered so the damage is correct even for an inverted destination.
  if (damage_) Damage(std::min(dx1, dx2), std::min(dy1, dy2), std::max(dx1, dx2), std::max(dy1, dy2));
}

}  // namespace classlib
