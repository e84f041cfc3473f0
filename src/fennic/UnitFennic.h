// The vibrating-plate program's window: seven parameter fields, the plate
// type and the movie option, START, which computes the surface-displacement
// field on the mesh (a progress bar per mesh column), and a 10 ms timer that
// draws one frame of the vibration per tick as a hidden-line mesh, copies it
// onto the window below the panels, writes the PiCTeX snapshot at its frame
// and, when asked, the first 96 frames as bitmap files for a movie.
//
// Entering a field stops the animation and marks the field for
// recomputation; a commit only repaints. The window keeps a drawing area
// twice as wide as high, 200 .. 600 pixels high, whatever size it is given.
#pragma once

#include <memory>
#include <string>

#include "forms.h"
#include "mesh_frame.h"
#include "param_field.h"
#include "plate_parameters.h"
#include "surface_field.h"

class TFormFennic : public classlib::TForm {
 public:
  TFormFennic();
  ~TFormFennic() override;

  // Heights of the two panels above the drawing area, and the off-screen
  // image every frame is drawn into (bitmap files are always all of it).
  static constexpr int kPanelTopHeight = 57;
  static constexpr int kPanelInputHeight = 118;
  static constexpr int kImageWidth = 1000;
  static constexpr int kImageHeight = 400;
  // Left edge of the frame on the window; its top is below the panels.
  static constexpr int kFrameLeft = 10;
  static constexpr int kFrameTop = kPanelTopHeight + kPanelInputHeight + 10;

  void FormCreate();
  void FormResize();
  void Button2Click();
  void CalcClick();
  void Timer1Timer();
  void SpeedButtonHelpClick();
  // What entering any parameter field does: the animation stops, the field
  // is computed anew by the next START, and the frame is wiped.
  void EditEnter();

  static std::string HelpText();

  // The parameters as the fields and the plate group hold them now.
  fennic::PlateParameters Parameters() const;
  int StepCount() const { return int(stepCount_); }
  int TexStep() const { return int(texStep_); }
  int DrawWidth() const { return drawWidth_; }
  int DrawHeight() const { return drawHeight_; }
  bool FieldComputed() const { return fieldComputed_; }
  int FrameCounter() const { return frameCounter_; }
  // The field of the last computation, with the parameters it was made with.
  const fennic::DisplacementField& Field() const { return field_; }
  // Whether the movie frames of this run have stopped after a failed write.
  bool MovieStopped() const { return movieStopped_; }

  std::unique_ptr<classlib::TPanel> PanelTop, PanelInput;
  std::unique_ptr<classlib::TLabel> Label6;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp;
  std::unique_ptr<classlib::TButton> Button2, Calc;
  std::unique_ptr<classlib::TProgressBar> ProgressBar2;
  // The captions and edit boxes of the field table.
  classlib::TLabel *LabelNu = nullptr, *LabelU = nullptr, *LabelZeta = nullptr, *LabelGrid = nullptr, *LabelN = nullptr,
                   *LabelStep = nullptr, *LabelTeX = nullptr;
  classlib::TEdit *EditNu = nullptr, *EditU = nullptr, *EditZeta = nullptr, *EditGrid = nullptr, *EditN = nullptr,
                  *EditStep = nullptr, *EditTeX = nullptr;
  std::unique_ptr<classlib::TRadioGroup> RadioGroupPlate;
  std::unique_ptr<classlib::TCheckBox> CheckBoxFilm;
  std::unique_ptr<classlib::TImage> Image;
  std::unique_ptr<classlib::TTimer> Timer1;

 private:
  // Places the panels, the help button and the title for the window's width.
  void PlacePanels(int helpLeft);

  double nu_ = 0.0, kappa_ = 1.0, zeta_ = 0.01;
  // Whole-number fields keep their values as doubles, as the fields edit them.
  double gridLines_ = 120, intervalCount_ = 1000, stepCount_ = 100, texStep_ = 96;
  int drawWidth_ = 1000, drawHeight_ = 400;
  bool fieldComputed_ = false;
  int frameCounter_ = 0;
  bool movieStopped_ = false;
  fennic::DisplacementField field_;
  fennic::PixelBuffer frame_;
  std::unique_ptr<suite::FieldTable> fields_;
};

extern TFormFennic* FormFennic;

// Creates the program's only window.
void CreateFennicForms();
