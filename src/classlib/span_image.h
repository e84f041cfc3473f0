// An image redrawn many times a second over a background that stays: the
// background is drawn once into a picture kept for the image's size, every
// drawing first copies it back over what the last one drew, and the window
// repaints the part that changed once a screen refresh, whatever the number
// of drawings in between.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "canvas.h"
#include "controls.h"
#include "timer.h"

namespace classlib {

class TSpanImage : public TImage {
 public:
  TSpanImage(TForm* form, QWidget* parent);
  ~TSpanImage() override;

  // Draws the foreground anew over the background. background draws the
  // background into the picture kept for the image, when the image's size
  // or format is new; the picture is copied back over what the last Draw
  // drew (over the whole image when something else has drawn on it since);
  // foreground draws on the image, and the frame timer is started to show
  // what changed.
  void Draw(const std::function<void(TCanvas&)>& background, const std::function<void(TCanvas&)>& foreground);
  // The image holds what another drawing left: the next Draw copies the
  // whole background back.
  void Forget() { shownKey_ = 0; }
  // Repaints the part of the image changed since the last frame: what the
  // frame timer does.
  void PaintFrame();

  // Started by a Draw that changes the image while no frame is due, with the
  // screen's refresh period: drawings many times a refresh would otherwise
  // repaint the window many times for every picture the screen can show.
  std::unique_ptr<TTimer> FrameTimer;

  // The columns of one band of kBandRows rows that the foreground was drawn
  // over: at most kBandSpans disjoint intervals [first, second), two of them
  // more than kSpanGap columns apart (nearer ones are taken as one). Add
  // takes in the columns [x1, x2).
  using Span = std::pair<int, int>;
  static constexpr int kBandRows = 8;
  static constexpr int kBandSpans = 4;
  static constexpr int kSpanGap = 16;
  struct BandSpans {
    std::array<Span, kBandSpans> span{};
    int count = 0;
    void Add(int x1, int x2);
  };

 private:
  QImage background_;
  // What the image holds after the last foreground drawn over the copied
  // background: the background everywhere but, in each band, the spans the
  // foreground was drawn over; known while the image is unchanged since (its
  // cache key is shownKey_).
  std::vector<BandSpans> drawnSpans_;
  std::vector<BandSpans> restoreSpans_;  // the last but one, kept for its storage
  qint64 shownKey_ = 0;
  // The part of the image changed since the window last painted it.
  QRect unshown_;
};

}  // namespace classlib
