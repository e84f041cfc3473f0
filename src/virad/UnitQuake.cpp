#include "UnitQuake.h"

#include <QScreen>
#include <algorithm>
#include <cstring>

#include "virad_figure.h"

using namespace classlib;

TFormQuake* FormQuake = nullptr;

void CreateViradForms() { FormQuake = Application().CreateForm<TFormQuake>(); }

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

TFormQuake::TFormQuake() : TForm("FormQuake") {
  SetCaption("Virad");
  SetFont(kFormFont);
  SetBorderIcons(BorderIcon::SystemMenu | BorderIcon::Minimize);
  PanelMain = std::make_unique<TPanel>(this, this, "", clr::Lime, kFormFont);
  QWidget* bar = PanelMain->Client();
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, bar, 0, 0, "Help", "?");
  SpeedButtonDraw = std::make_unique<TSpeedButton>(this, bar, 100, 0, "Draw Figure on Screen", "D");
  SpeedButtonDraw->Hide();
  ButtonStart = std::make_unique<TSpeedButton>(this, this, 0, 0, "ButtonStart", "ButtonStart");
  ButtonStart->Hide();
  using suite::Parse;
  constexpr const char* kFormat = "%12.3f";
  fields_ = std::make_unique<suite::FieldTable>(
      this,
      std::vector<suite::FieldRow>{
          // caption, {label left, top, edit left, top}, hint, value, parse, range, format, ring
          {"Period (s) =", {24, 51, 80, 48}, "", &params_.period, Parse::Real, {0.001, 1000.0}, kFormat, 0},
          {"H (m) =", {184, 51, 220, 48}, "", &params_.thickness, Parse::Real, {0.001, 1000.0}, kFormat, 1},
          {"C (m/s) = ", {312, 51, 360, 48}, "", &params_.velocity, Parse::Real, {0.001, 1000000.0}, kFormat, 2},
          {"Zeta = ", {465, 51, 500, 48}, "", &params_.zeta, Parse::Real, {0.001, 1000.0}, kFormat, 3},
          {"D (m) =", {602, 51, 640, 48}, "", &params_.surfaceLoad, Parse::Real, {0.0, 1000.0}, kFormat, 4},
      },
      kFormFont);
  fields_->Name({&LabelPERIOD, &LabelH, &LabelC, &LabelZETA, &LabelD},
                {&EditPERIOD, &EditH, &EditC, &EditZETA, &EditD});
  for (suite::ParamField* f : fields_->Ring()) {
    f->actOnEveryCommit = true;
    f->enterMovesOn = true;
    f->OnChange = [this] { ButtonStartClick(); };
  }
  Image = std::make_unique<TImage>(this, this);
  FontDialog1 = TFont::Make("Times New Roman", -16);
  FontDialog3 = TFont::Make("Times New Roman", -16, true);

  Timer1 = std::make_unique<TTimer>(this, 1);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Timer1->SetEnabled(true);
  FrameTimer = std::make_unique<TTimer>(this, 16);
  FrameTimer->OnTimer = [this] { FrameTimerTimer(); };
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  SpeedButtonDraw->OnClick = [this] { SpeedButtonDrawClick(); };
  ButtonStart->OnClick = [this] { ButtonStartClick(); };
  OnCreate = [this] { FormCreate(); };
}

TFormQuake::~TFormQuake() = default;

void TFormQuake::FormCreate() {
  const int W = 800, H = int(800 * 1.0);
  params_ = virad::LayerParams{};
  SetBounds(50, 25, W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  fields_->ShowAll();
  Image->SetBounds(int(0.15 * W), int(0.2 * W), int(0.7 * W), int(0.7 * W));
  Image->Show();
  simTime_ = 0;
  ButtonStartClick();
}

void TFormQuake::ButtonStartClick() { layer_.Restart(params_); }

void TFormQuake::Timer1Timer() {
  SpeedButtonDrawClick();
  simTime_ += layer_.timeStep;
}

const char* TFormQuake::HelpText() {
  return "Virad\n\n"
         "This is a program to determine the reponse of a linear elastic soil layer, with\n"
         "hysteretic damping, to an earthquake in the base rock, characterized by a moving\n"
         "wave of large wave length on the upper surface of the rock, that is the bottom of\n"
         "the soil layer.  It is assumed that in the soil layer waves are propagated in\n"
         "vertical direction only.\n\n"
         "The solution shown in blue is obtained using finite differences, with a subdivision\n"
         "of the layer into 40 elements, and a time step that is determined automatically,\n"
         "to ensure stability.\n\n"
         "The solution shown in red is the steady state solution, obtained by an analytical\n"
         "method.\n\n"
         "The parameters of the problem are :\n\n"
         "  Period : Period of the vibration at the bottom of the layer (s),\n"
         "  H : Thickness of the soil layer (m),\n"
         "  C : Wave velocity in the soil (m/s),\n"
         "  Zeta : Damping ratio of the soil (-),\n"
         "  D : Surface load, expressed as an equivalent thickness of a layer of soil (m).\n";
}

void TFormQuake::SpeedButtonHelpClick() { ShowMessage(HelpText()); }

void TFormQuake::SpeedButtonDrawClick() {
  layer_.Step(params_, simTime_);
  DrawFigure();
}

void TFormQuake::DrawFigure() {
  layer_.Profile(simTime_, profile_);
  const int Wi = Image->Width(), Hi = Image->Height();
  if (fullRedraw) {
    TCanvas& c = Image->Canvas();
    virad_gui::DrawFigureBackground(c, Wi, Hi, FontDialog1, FontDialog3);
    virad_gui::DrawProfiles(c, Wi, Hi, layer_.nodeU, profile_);
    Image->Repaint();
    shownKey_ = 0;
    return;
  }
  // Only the profiles change from tick to tick: in every band of rows the
  // background is copied back over the spans the last profiles covered, and
  // the new profiles are drawn; the window is told what either covers.
  QImage& image = Image->Bitmap();
  if (background_.size() != image.size() || background_.format() != image.format()) {
    background_ = QImage(image.size(), image.format());
    TCanvas bg(&background_);
    virad_gui::DrawFigureBackground(bg, Wi, Hi, FontDialog1, FontDialog3);
    shownKey_ = 0;
  }
  const int rows = image.height(), columns = image.width();
  const int bands = (rows + kBandRows - 1) / kBandRows;
  const bool kept = shownKey_ != 0 && image.cacheKey() == shownKey_ && int(profileSpans_.size()) == bands;
  std::vector<BandSpans>& restore = restoreSpans_;
  std::swap(restore, profileSpans_);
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
  std::vector<BandSpans>& drawn = profileSpans_;
  drawn.assign(bands, BandSpans{});
  TCanvas c(&image);
  c.SetDamageHook([&drawn, rows, columns](const QRect& r) {
    const int x1 = std::max(r.left(), 0), x2 = std::min(r.left() + r.width(), columns);
    const int y1 = std::max(r.top(), 0), y2 = std::min(r.top() + r.height(), rows);
    if (x1 >= x2 || y1 >= y2) return;
    for (int b = y1 / kBandRows; b <= (y2 - 1) / kBandRows; ++b) drawn[b].Add(x1, x2);
  });
  virad_gui::DrawProfiles(c, Wi, Hi, layer_.nodeU, profile_);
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
    FrameTimer->SetInterval(FramePeriodMs(Image->Widget()));
    FrameTimer->SetEnabled(true);
  }
}

void TFormQuake::FrameTimerTimer() {
  FrameTimer->SetEnabled(false);
  QWidget* const w = Image->Widget();
  const QRect changed = unshown_ & w->rect();
  unshown_ = QRect();
  if (changed.isEmpty()) return;
  // The image is the widget's size and opaque, so the window beneath it need
  // not be painted first; the part that changed is painted at once rather
  // than in a pass of its own through the event loop.
  w->setAttribute(Qt::WA_OpaquePaintEvent, true);
  w->repaint(changed);
}

void TFormQuake::BandSpans::Add(int x1, int x2) {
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
