// The soil-layer program's window: five parameter fields, help, and the
// profile figure, advanced one time step by every tick of a 1 ms timer. The
// screen shows what the ticks changed once a screen refresh.
// Every commit of a field restarts the finite-difference solution from rest;
// the simulated time runs on.
#pragma once

#include <memory>

#include "forms.h"
#include "param_field.h"
#include "soil_layer.h"

class TFormQuake : public classlib::TForm {
 public:
  TFormQuake();
  ~TFormQuake() override;

  void FormCreate();
  void Timer1Timer();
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
  // The figure: the frame, grid and texts kept as its background, the
  // profiles drawn anew over them on every tick, the window repainted where
  // they changed once a screen refresh (its FrameTimer).
  std::unique_ptr<classlib::TSpanImage> Image;
  std::unique_ptr<classlib::TTimer> Timer1;
  classlib::TFont FontDialog1, FontDialog3;

 private:
  virad::LayerParams params_;
  virad::SoilLayer layer_;
  double simTime_ = 0;
  std::unique_ptr<suite::FieldTable> fields_;
  double profile_[virad::kProfilePoints] = {};
};

extern TFormQuake* FormQuake;

// Creates the program's only window.
void CreateViradForms();
