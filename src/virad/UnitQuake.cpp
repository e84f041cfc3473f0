/*
 * Builds the soil-layer window and runs its animation. Five parameter fields write straight into
 * params_. A 1 ms timer runs one finite-difference step of layer_ at simTime_ on every tick, draws
 * the node displacements over the steady profile, and then advances simTime_ by the step the layer
 * just used. Any committed field restarts the layer from rest through ButtonStartClick, while
 * simTime_ keeps running, so the base motion goes on without a jump in phase. FormCreate sets the
 * defaults, lays out the controls and solves the steady state once.
 */
#include "UnitQuake.h"

#include "virad_figure.h"

using namespace classlib;

TFormQuake* FormQuake = nullptr;

void CreateViradForms() { FormQuake = Application().CreateForm<TFormQuake>(); }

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
  // Each row binds an edit box to one member of params_ by address, with its accepted range and
  // its place in the ring. Only D, the surface load, accepts 0.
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
  // Receives the label and edit controls the table made, in row order, into the form's named
  // pointers.
  fields_->Name({&LabelPERIOD, &LabelH, &LabelC, &LabelZETA, &LabelD},
                {&EditPERIOD, &EditH, &EditC, &EditZETA, &EditD});
  // Every commit restarts the layer, not only one that changes a value, and Enter passes on to the
  // next field of the ring.
  for (suite::ParamField* f : fields_->Ring()) {
    f->actOnEveryCommit = true;
    f->enterMovesOn = true;
    f->OnChange = [this] { ButtonStartClick(); };
  }
  Image = std::make_unique<TSpanImage>(this, this);
  FontDialog1 = TFont::Make("Times New Roman", -16);
  FontDialog3 = TFont::Make("Times New Roman", -16, true);

  // Each tick is one model step, so the simulated time gains one time step per tick, however many
  // seconds that step is.
  Timer1 = std::make_unique<TTimer>(this, 1);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Timer1->SetEnabled(true);
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  SpeedButtonDraw->OnClick = [this] { SpeedButtonDrawClick(); };
  ButtonStart->OnClick = [this] { ButtonStartClick(); };
  OnCreate = [this] { FormCreate(); };
}

TFormQuake::~TFormQuake() = default;

void TFormQuake::FormCreate() {
  // W = H = 800, and the image is a square of 0.7 W = 560 pixels, placed 0.15 W = 120 from the
  // left and 0.2 W = 160 from the top.
  const int W = 800, H = int(800 * 1.0);
  // Assigned in place, so the field table's pointers into params_ stay valid and now show the
  // defaults.
  params_ = virad::LayerParams{};
  SetBounds(50, 25, W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  fields_->ShowAll();
  Image->SetBounds(int(0.15 * W), int(0.2 * W), int(0.7 * W), int(0.7 * W));
  Image->Show();
  simTime_ = 0;
  // Solves the steady state for the defaults and puts every node at rest.
  ButtonStartClick();
}

void TFormQuake::ButtonStartClick() { layer_.Restart(params_); }

// Step reads simTime_ before it is advanced, so the base is set for the old time and the figure
// shows that same time. timeStep is the step that Step just stored for the current params_.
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
  // The steady profile is evaluated at the same simTime_ that the step used, so both curves belong
  // to one instant.
  layer_.Profile(simTime_, profile_);
  const int Wi = Image->Width(), Hi = Image->Height();
  // With fullRedraw the frame, grid and texts are drawn onto the canvas on every tick, and the
  // whole image is repainted.
  if (fullRedraw) {
    TCanvas& c = Image->Canvas();
    virad_gui::DrawFigureBackground(c, Wi, Hi, FontDialog1, FontDialog3);
    virad_gui::DrawProfiles(c, Wi, Hi, layer_.nodeU, profile_);
    Image->Repaint();
    Image->Forget();
    return;
  }
  // Only the profiles change from tick to tick: the frame, grid and texts
  // are the image's background.
  Image->Draw([&](TCanvas& c) { virad_gui::DrawFigureBackground(c, Wi, Hi, FontDialog1, FontDialog3); },
              [&](TCanvas& c) { virad_gui::DrawProfiles(c, Wi, Hi, layer_.nodeU, profile_); });
}
