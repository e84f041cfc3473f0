// The soil-layer program's window: five parameter fields, help, and the
// profile figure, advanced one time step by every tick of a 1 ms timer. The
// screen shows what the ticks changed once a screen refresh.
// Every commit of a field restarts the finite-difference solution from rest;
// the simulated time runs on.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "forms.h"
#include "param_field.h"
#include "soil_layer.h"

class TFormQuake : public classlib::TForm {
 public:
  TFormQuake();
  ~TFormQuake() override;

  void FormCreate();
  void Timer1Timer();
  // Repaints the part of the image the ticks changed since the last frame.
  void FrameTimerTimer();
  void SpeedButtonHelpClick();
  // One model step and the figure.
  void SpeedButtonDrawClick();
  // The figure of the present state, without a step.
  void DrawFigure();
  // Rest in the whole layer and the steady state solved anew.
  void ButtonStartClick();

  static const char* HelpText();
  const virad::LayerParams& Params() const { return params_; }
  const virad::SoilLayer& Layer() const { return layer_; }
  double SimTime() const { return simTime_; }
  double Omega() const { return params_.Omega(); }

  // Draws the frame, grid and texts on every tick instead of copying them
  // from the picture kept for the image's size (the two give the same pixels).
  bool fullRedraw = false;

  // The steady displacements at the depth fractions k/100 the figure shows.
  const double* ShownProfile() const { return profile_; }

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp, SpeedButtonDraw, ButtonStart;
  // The captions and edit boxes of the field table.
  classlib::TLabel *LabelPERIOD = nullptr, *LabelH = nullptr, *LabelC = nullptr, *LabelZETA = nullptr,
                   *LabelD = nullptr;
  classlib::TEdit *EditPERIOD = nullptr, *EditH = nullptr, *EditC = nullptr, *EditZETA = nullptr, *EditD = nullptr;
  std::unique_ptr<classlib::TImage> Image;
  std::unique_ptr<classlib::TTimer> Timer1;
  // Started by a tick that changes the image while no frame is due, with the
  // screen's refresh period: a 1 ms tick would otherwise repaint the window
  // many times for every picture the screen can show.
  std::unique_ptr<classlib::TTimer> FrameTimer;
  classlib::TFont FontDialog1, FontDialog3;

  // The columns of one band of kBandRows rows that the profiles were drawn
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
  virad::LayerParams params_;
  virad::SoilLayer layer_;
  double simTime_ = 0;
  std::unique_ptr<suite::FieldTable> fields_;
  QImage background_;
  // What the image holds after the last figure drawn over the copied
  // background: the background everywhere but, in each band, the spans the
  // profiles were drawn over; known while the image is unchanged since (its
  // cache key is shownKey_).
  std::vector<BandSpans> profileSpans_;
  std::vector<BandSpans> restoreSpans_;  // the last but one, kept for its storage
  qint64 shownKey_ = 0;
  // The part of the image changed since the window last painted it.
  QRect unshown_;
  double profile_[virad::kProfilePoints] = {};
};

extern TFormQuake* FormQuake;

// Creates the program's only window.
void CreateViradForms();
