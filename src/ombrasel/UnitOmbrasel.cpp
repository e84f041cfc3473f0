/*
 * Implements the cavity program's single window: a tool strip with five parameter fields, help,
 * bitmap and PiCTeX buttons and a colour check box, above an image holding the figure. The fields
 * write straight into the window's private doubles, and Params turns them into the CavityParams
 * that both the screen figure and the PiCTeX picture read. Each commit of a field redraws the
 * figure, so the image follows the fields; FormCreate sets the starting values and draws once.
 */
#include "UnitOmbrasel.h"

#include <algorithm>

#include "c_format.h"
#include "cavity_picture.h"
#include "filenames.h"
#include "ombrasel_figure.h"
#include "output_file.h"

using namespace classlib;

// Null until CreateOmbraselForms has run.
TFormOmbrasel* FormOmbrasel = nullptr;

void CreateOmbraselForms() { FormOmbrasel = Application().CreateForm<TFormOmbrasel>(); }

TFormOmbrasel::TFormOmbrasel() : TForm("FormOmbrasel") {
  SetCaption("Ombrasel");
  SetFont(kFormFont);
  SetBorderIcons(BorderIcon::SystemMenu | BorderIcon::Minimize);
  SetCentredAtFirstShow(true);
  PanelMain = std::make_unique<TPanel>(this, this, "", clr::Lime, kFormFont);
  QWidget* bar = PanelMain->Client();
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, bar, 0, 0, "Help", "?");
  SpeedButtonSave = std::make_unique<TSpeedButton>(this, bar, 25, 0, "Save Bitmap File", "B");
  SpeedButtonTeX = std::make_unique<TSpeedButton>(this, bar, 50, 0, "Save PiCTeX file", "T");
  using suite::Parse;
  // Rows are built in this order, with the last number giving the arrow-key ring position, so r/a,
  // built last, sits before nu in the ring. N takes whole numbers 2 to 1000, cT/a at least 1 and
  // ctmax/a at least 10 with no upper bound, nu 0 to 0.49.
  fields_ = std::make_unique<suite::FieldTable>(
      this, bar,
      std::vector<suite::FieldRow>{
          // caption, {label left, top, edit left, top}, hint, value, parse, range, format, ring
          {"N =", {170, 5, 190, 2}, "", &termCount_, Parse::Whole, {2, 1000}, "%6d", 0},
          {"cT/a =", {290, 5, 326, 2}, "", &blockLength_, Parse::Whole, {1, {}}, "%6d", 1},
          {"ctmax/a =", {412, 5, 462, 2}, "", &tmax_, Parse::Whole, {10, {}}, "%6d", 2},
          {"nu =", {716, 5, 742, 2}, "", &nu_, Parse::Real, {0.0, 0.49}, "%12.3f", 4},
          // The r/a field stands on the window itself, over the tool strip.
          {"r/a =", {575, 5, 602, 2}, "", &ra_, Parse::Real, {1.0, ombrasel::kMaxRadius}, "%12.3f", 3, nullptr, this},
      },
      kFormFont);
  // Labels and edits are named in build order, so LabelNU and EditNU get the fourth row and LabelR
  // and EditR the r/a row.
  fields_->Name({&LabelN, &LabelT, &Labeltmax, &LabelNU, &LabelR}, {&EditN, &EditT, &Edittmax, &EditNU, &EditR});
  for (suite::ParamField* f : fields_->Ring()) {
    // Each commit fires OnChange, so the figure is redrawn even when a value is entered again
    // unchanged.
    f->actOnEveryCommit = true;
    f->OnChange = [this] { SpeedButtonDrawClick(); };
  }
  // ctmax/a is held at N when it is itself committed (a later smaller N
  // leaves it as it is).
  suite::ParamField* tmax = fields_->Field(2);
  // This replaces the generic handler set in the loop. With N 100 and ctmax/a committed as 150,
  // the value is set to 100, shown in its edit, and the figure drawn once.
  tmax->OnChange = [this, tmax] {
    if (tmax_ > termCount_) {
      tmax_ = termCount_;
      tmax->Show();
    }
    SpeedButtonDrawClick();
  };

  CheckBoxColor = std::make_unique<TCheckBox>(this, bar, 900, 3, 120, 17, "Color in PiCTeX files", kFormFont);
  CheckBoxColor->SetColor(clr::Yellow);
  // The box starts checked, matching the initial colorTeX_.
  CheckBoxColor->SetChecked(true);
  Image = std::make_unique<TImage>(this, this);
  Image->Hide();
  FontDialog1 = TFont::Make("Times New Roman", -16);
  FontDialog3 = TFont::Make("Times New Roman", -16, true);
  SaveDialog1.Filter = "Bitmap (*.bmp)|*.bmp";
  SaveDialog1.DefaultExt = "*.bmp";
  SaveDialog2.Filter = "TeX file (*.tex)|*.tex";
  SaveDialog2.DefaultExt = "*.tex";

  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  SpeedButtonSave->OnClick = [this] { SpeedButtonSaveClick(); };
  SpeedButtonTeX->OnClick = [this] { SpeedButtonTeXClick(); };
  CheckBoxColor->OnClick = [this] { CheckBoxColorClick(); };
  OnCreate = [this] { FormCreate(); };
}

TFormOmbrasel::~TFormOmbrasel() = default;

void TFormOmbrasel::FormCreate() {
  const std::string dir = soil::CurrentDirectory();
  for (TSaveDialog* d : {&SaveDialog1, &SaveDialog2}) {
    d->InitialDir = dir;
    d->FileName = "Ombrasel";
  }
  // The window is at least as wide as its tool strip (1024 pixels), and at
  // most as wide as the screen.
  const int SW = Screen::Width();
  // A 1920-pixel screen gives 1536 x 921; a 1024-pixel screen gives 1024 x 614; an 800-pixel
  // screen is capped at 800 x 480.
  const int W = std::min(std::max(int(0.8 * SW), 1024), SW), H = int(0.6 * W);
  // Values are set before ShowAll so the edits display them; each FormCreate restores these
  // defaults.
  nu_ = 0.0;
  ra_ = 2.0;
  blockLength_ = 500;
  tmax_ = 20;
  termCount_ = 1000;
  colorTeX_ = CheckBoxColor->Checked();
  fields_->ShowAll();
  SetBounds(10, 25, W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  Image->SetBounds(int(0.1 * W), int(0.1 * H), int(0.8 * W), int(0.8 * H));
  Image->Hide();
  // Drawing comes after the bounds are set, so the figure is drawn at the image's final size.
  SpeedButtonDrawClick();
}

ombrasel::CavityParams TFormOmbrasel::Params() const {
  // The whole-number fields are held as doubles and truncated here.
  return {int(termCount_), int(blockLength_), int(tmax_), ra_, nu_};
}

const char* TFormOmbrasel::HelpText() {
  return "Ombrasel\n\n"
         "This is a program to present the solution of a problem from elastodynamics on the\n"
         "screen, and save it to a Bitmap file (*.bmp), or a PiCTeX file (*.tex).\n"
         "The problem is the response of an elastic plate with a circular cavity to a constant\n"
         "pressure p at the boundary of the cavity. The method of solution uses a Fourier\n"
         "series expansion of a block load into a large number of sinusoidal loads.\n\n"
         "The program shows the radial displacement as a function of dimensionless time ct/a,\n"
         "where a is the radius of the cavity, and c is the propagation speed of compression waves.\n"
         "The figure also shows approximations for small or large values of time, by dots.\n\n"
         "The input parameters of the problem are :\n"
         "  N : number of terms in Fourier series,\n"
         "  cT/a : length of block wave,\n"
         "  ctmax/a : maximum value of ct/a in figure,\n"
         "  r/a : dimensionless radial distance where displacement is shown,\n"
         "  NU : Poisson's ratio (maximum 0.49).\n\n"
         "Option :\n"
         "  Color in PiCTeX files : The PiCTeX files, to be included in a TeX program,\n"
         "  use Latex color commands.\n\n";
}

void TFormOmbrasel::SpeedButtonHelpClick() { ShowMessage(HelpText()); }

void TFormOmbrasel::CheckBoxColorClick() { colorTeX_ = CheckBoxColor->Checked(); }

void TFormOmbrasel::SpeedButtonSaveClick() {
  // A cancelled dialog returns before drawing.
  if (!SaveDialog1.Execute()) return;
  // Drawing first makes the saved bitmap match the current fields.
  SpeedButtonDrawClick();
  Image->SaveToFile(SaveDialog1.FileName);
}

void TFormOmbrasel::SpeedButtonTeXClick() {
  if (!SaveDialog2.Execute()) return;
  const std::string path = SaveDialog2.FileName;
  // The chosen path is both the file written and an argument of the picture writer.
  suite::WriteTextFile(path, ombrasel::CavityPicture(Params(), colorTeX_, path));
}

void TFormOmbrasel::SpeedButtonDrawClick() {
  ombrasel_gui::DrawScreenFigure(Image->Canvas(), Image->Width(), Image->Height(), Params(), FontDialog1, FontDialog3);
  // The image is hidden until this first draw.
  Image->Show();
  Image->Repaint();
}
