#include "span_image.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace classlib {

namespace {

// The time between two pictures of the screen the widget is on, in whole
// milliseconds (rounded down, so that no picture is missed); 16 ms where the
// screen does not say.
int FramePeriodMs(const QWidget* w) {
  const QScreen* screen = w->screen();
  const double hz = screen ? screen->refreshRate() : 0.0;
  if (!(hz >= 1.0 && hz <= 1000.0)) return 16;
  return std::max(1, int(1000.0 / hz));
}

}  // namespace

TSpanImage::TSpanImage(TForm* form, QWidget* parent) : TImage(form, parent) {
  FrameTimer = std::make_unique<TTimer>(form, 16);
  FrameTimer->OnTimer = [this] { PaintFrame(); };
}

TSpanImage::~TSpanImage() = default;

void TSpanImage::Draw(const std::function<void(TCanvas&)>& background,
                      const std::function<void(TCanvas&)>& foreground) {
  // In every band of rows the background is copied back over the spans the
  // last foreground covered, and the new foreground is drawn; the window is
  // told what either covers.
  QImage& image = Bitmap();
  if (background_.size() != image.size() || background_.format() != image.format()) {
    background_ = QImage(image.size(), image.format());
    TCanvas bg(&background_);
    background(bg);
    shownKey_ = 0;
  }
  const int rows = image.height(), columns = image.width();
  const int bands = (rows + kBandRows - 1) / kBandRows;
  const bool kept = shownKey_ != 0 && image.cacheKey() == shownKey_ && int(drawnSpans_.size()) == bands;
  std::vector<BandSpans>& restore = restoreSpans_;
  std::swap(restore, drawnSpans_);
  if (!kept) {
    restore.assign(bands, BandSpans{});
    for (BandSpans& b : restore) b.Add(0, columns);
  }
  const int pixelBytes = image.depth() / 8;
  uchar* const to = image.bits();
  const uchar* const from = background_.constBits();
  const qsizetype line = image.bytesPerLine();
  for (int b = 0; b < bands; ++b) {
    for (int i = 0; i < restore[b].count; ++i) {
      const Span s = restore[b].span[i];
      for (int y = b * kBandRows; y < std::min(rows, (b + 1) * kBandRows); ++y)
        std::memcpy(to + y * line + s.first * pixelBytes, from + y * line + s.first * pixelBytes,
                    std::size_t(s.second - s.first) * pixelBytes);
    }
  }
  std::vector<BandSpans>& drawn = drawnSpans_;
  drawn.assign(bands, BandSpans{});
  TCanvas c(&image);
  c.SetDamageHook([&drawn, rows, columns](const QRect& r) {
    const int x1 = std::max(r.left(), 0), x2 = std::min(r.left() + r.width(), columns);
    const int y1 = std::max(r.top(), 0), y2 = std::min(r.top() + r.height(), rows);
    if (x1 >= x2 || y1 >= y2) return;
    for (int b = y1 / kBandRows; b <= (y2 - 1) / kBandRows; ++b) drawn[b].Add(x1, x2);
  });
  foreground(c);
  int left = columns, right = 0, top = rows, bottom = 0;
  for (int b = 0; b < bands; ++b) {
    for (const BandSpans* spans : {&restore[b], &drawn[b]})
      for (int i = 0; i < spans->count; ++i) {
        left = std::min(left, spans->span[i].first);
        right = std::max(right, spans->span[i].second);
        top = std::min(top, b * kBandRows);
        bottom = std::max(bottom, (b + 1) * kBandRows);
      }
  }
  if (left < right) unshown_ |= QRect(left, top, right - left, bottom - top) & image.rect();
  shownKey_ = image.cacheKey();
  if (!unshown_.isEmpty() && !FrameTimer->Enabled()) {
    FrameTimer->SetInterval(FramePeriodMs(Widget()));
    FrameTimer->SetEnabled(true);
  }
}

void TSpanImage::PaintFrame() {
  FrameTimer->SetEnabled(false);
  QWidget* const w = Widget();
  const QRect changed = unshown_ & w->rect();
  unshown_ = QRect();
  if (changed.isEmpty()) return;
  // The image is the widget's size and opaque, so the window beneath it need
  // not be painted first; the part that changed is painted at once rather
  // than in a pass of its own through the event loop.
  w->setAttribute(Qt::WA_OpaquePaintEvent, true);
  w->repaint(changed);
}

void TSpanImage::BandSpans::Add(int x1, int x2) {
  for (;;) {
    int hit = -1;
    for (int i = 0; i < count && hit < 0; ++i)
      if (span[i].first <= x2 + kSpanGap && x1 <= span[i].second + kSpanGap) hit = i;
    if (hit < 0 && count < kBandSpans) break;
    if (hit < 0) {
      // No room left: the new columns join the nearest span.
      int gap = 0;
      for (int i = 0; i < count; ++i) {
        const int g = std::max(span[i].first - x2, x1 - span[i].second);
        if (hit < 0 || g < gap) hit = i, gap = g;
      }
    }
    x1 = std::min(x1, span[hit].first);
    x2 = std::max(x2, span[hit].second);
    span[hit] = span[--count];
  }
  span[count++] = Span{x1, x2};
}

}  // namespace classlib
