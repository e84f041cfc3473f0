// The moving-load program's window: six parameter fields, the Rayleigh
// velocity ratio and the two results at one point, and an option group that
// draws depth profiles of w or Szz (printed, saved as a bitmap or written as
// a PiCTeX picture from there) or computes and then slides a colour field of
// w or Szz across the window.
#pragma once

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "colour_field.h"
#include "forms.h"
#include "moving_load.h"
#include "param_field.h"
#include "printer.h"
#include "parameters.h"
#include "profile_figure.h"

class TFormDromvel : public classlib::TForm {
 public:
  TFormDromvel();
  ~TFormDromvel() override;

  void FormCreate();
  void FormActivate();
  void FormResize();
  void FormClose();
  void SpeedButtonHelpClick();
  void RadioGroupOptionsClick();
  void TimerSzzTimer();
  // The colour fields of w and Szz: computed column by column with the
  // legends as progress bar, then slid one pixel per timer tick; both end
  // with the reset step.
  void SpeedButtonCalcWClick();
  void SpeedButtonCalcSClick();
  // The depth-profile figures on the screen.
  void ButtonFigureWClick();
  void ButtonFigureSClick();
  // The bitmap figures on ImageBMP, saved under the chosen name.
  void ButtonBmpWClick();
  void ButtonBmpSClick();
  void SpeedButtonPrintClick();
  void ButtonBMPClick();
  void ButtonTeXClick();
  void PrintFigureW(int y);
  void PrintFigureS(int y);
  // Option 0, the activation step, the images hidden and a repaint of the
  // window.
  void ResetStep();

  static std::string HelpText();

  // The parameters as the figures use them: nu, zeta and v/c read again
  // from the texts of their fields, parsed and clamped as a commit does it,
  // without writing the fields back.
  void ReReadFigureParameters();
  dromvel::FieldGeometry ColourGeometry() const;

  // One colour field in its three steps: the picture, legends and timer
  // prepared; one column computed into the picture with the legends shown;
  // one frame of the animation, the picture's block at offset o copied onto
  // the window.
  struct FieldRun {
    dromvel::FieldKind kind;
    dromvel::FieldGeometry g;
    double ref;
    dromvel::MovingLoad load;
    int bandsDrawn;
    std::vector<std::uint32_t> colours;
    classlib::TCanvas *bar1, *bar2;  // of ImageBar1, ImageBar2
  };
  FieldRun StartField(dromvel::FieldKind kind);
  void FieldColumn(FieldRun& run, int c);
  void FieldFrame(const FieldRun& run, int o);
  dromvel::FigureGeometry ScreenGeometry() const;

  dromvel::Parameters p;  // nu, zeta, vc, xl, zl, factor
  double crc = 0.0;       // cr/c of nu
  bool timerTick = false;
  // Set when the window is closed: the loops of a colour field end at
  // their next pump.
  bool stopRequested = false;
  std::string fileName;  // the name chosen for the last bitmap or picture

  std::unique_ptr<classlib::TPanel> PanelTitle, PanelInput;
  std::unique_ptr<classlib::TLabel> Label6;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp, SpeedButtonPrint;
  // The captions and edit boxes of the field table: the parameters, the
  // results cr/c, w and Szz, and the factor.
  classlib::TLabel *LabelNu = nullptr, *LabelZeta = nullptr, *LabelVC = nullptr, *LabelX = nullptr, *LabelZ = nullptr,
                   *LabelCrCs = nullptr, *LabelW = nullptr, *LabelS = nullptr, *LabelFactor = nullptr;
  classlib::TEdit *EditNu = nullptr, *EditZeta = nullptr, *EditVC = nullptr, *EditX = nullptr, *EditZ = nullptr,
                  *EditCrCs = nullptr, *EditW = nullptr, *EditS = nullptr, *EditFactor = nullptr;
  std::unique_ptr<classlib::TRadioGroup> RadioGroupOptions;
  std::unique_ptr<classlib::TButton> ButtonTeX, ButtonBMP;
  std::unique_ptr<classlib::TImage> ImageSzz, ImageSD, ImageBMP, ImageBar1, ImageBar2;
  std::unique_ptr<classlib::TTimer> TimerSzz;
  classlib::TFont FontDialogNormal, FontDialogBold, FontDialogSymbol, FontDialogItalic, FontDialogSmall;
  classlib::TSaveDialog SaveDialog;
  classlib::TPrintDialog PrintDialog1;

 private:
  void ColourField(dromvel::FieldKind kind);
  void ScreenFigure(dromvel::FieldKind kind);
  void BitmapFigure(dromvel::FieldKind kind);
  void PrintFigure(dromvel::FieldKind kind, int y);
  void Recompute();
  void HideOutputButtons();
  // The figure, the colour field's picture and its legends out of sight.
  void HideImages();
  void LayOutPanels();
  std::unique_ptr<suite::FieldTable> fields_;
};

extern TFormDromvel* FormDromvel;

// Creates the program's only window.
void CreateDromvelForms();
