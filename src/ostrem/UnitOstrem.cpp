/*
 * The Ostrem program's window. The constructor builds the button bar, the field table for nu and
 * the three read-only results, the hidden image and the two save dialogs, and it schedules
 * FormCreate. FormCreate sets the window size and draws once. SpeedButtonDrawClick is the one
 * place that draws: it runs on creation, on every commit of nu and before a bitmap save, and it
 * also refreshes the three results. ws is held as the value returned by the last drawing.
 */
#include "UnitOstrem.h"

#include "c_format.h"
#include "filenames.h"
#include "ostrem_figure.h"
#include "point_load_picture.h"
#include "output_file.h"
#include "sudden_load.h"

using namespace classlib;

// The destructor clears this pointer only while it still points at that form.
TFormOstrem* FormOstrem = nullptr;

TFormOstrem::TFormOstrem() : TForm("FormOstrem") {
  SetCaption("Ostrem");
  SetFont(kFormFont);
  SetBorderIcons(BorderIcon::SystemMenu | BorderIcon::Minimize);
  PanelMain = std::make_unique<TPanel>(this, this, "", clr::Lime, kFormFont);
  QWidget* bar = PanelMain->Client();
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, bar, 0, 0, "Help", "?");
  SpeedButtonSave = std::make_unique<TSpeedButton>(this, bar, 25, 0, "Save Bitmap File", "B");
  SpeedButtonTeX = std::make_unique<TSpeedButton>(this, bar, 50, 0, "Save PiCTeX file", "T");
  SpeedButtonDraw = std::make_unique<TSpeedButton>(this, bar, 100, 0, "Draw Figure on Screen", "D");
  // Hidden, so the figure is redrawn through the nu field and FormCreate rather than by this
  // button.
  SpeedButtonDraw->Hide();
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  SpeedButtonSave->OnClick = [this] { SpeedButtonSaveClick(); };
  SpeedButtonTeX->OnClick = [this] { SpeedButtonTeXClick(); };
  SpeedButtonDraw->OnClick = [this] { SpeedButtonDrawClick(); };

  fields_ = std::make_unique<suite::FieldTable>(
      this,
      std::vector<suite::FieldRow>{
          // caption, {label left, top, edit left, top}, hint, value, parse, range, format, ring
          {"nu = ", {38, 38, 64, 35}, "Poisson's ratio", &nu, suite::Parse::Real, {0.0001, 0.5}, "%12.3f", 0},
          suite::ResultRow("vS/vR =", {166, 38, 214, 35}),
          suite::ResultRow("ws = ", {336, 38, 364, 35}, "Final steady state value"),
          suite::ResultRow("wt = ", {488, 38, 514, 35}),
      },
      kFormFont);
  // The label and edit pointers stay null until this call fills them, so the loop over EditVR,
  // EditWS and EditWT must come after it.
  fields_->Name({&LabelNu, &LabelVR, &LabelWS, &LabelWT}, {&EditNU, &EditVR, &EditWS, &EditWT});
  FieldNU = fields_->Field(0);
  FieldNU->actOnEveryCommit = true;  // every commit redraws, changed or not
  FieldNU->OnChange = [this] { SpeedButtonDrawClick(); };
  // The results: yellow, written by the program and never typed over.
  for (TEdit* e : {EditVR, EditWS, EditWT}) {
    e->SetColor(clr::Yellow);
    e->SetReadOnly(true);
  }
  Image = std::make_unique<TImage>(this, this);
  Image->Hide();

  FontDialog1 = TFont::Make("Times New Roman", -16);
  FontDialog3 = TFont::Make("Times New Roman", -16, true);
  SaveDialog1.DefaultExt = "*.bmp";
  SaveDialog1.FileName = "Ostrem.bmp";
  SaveDialog1.Filter = "Bitmap (*.bmp)|*.bmp";
  SaveDialog2.DefaultExt = "*.tex";
  SaveDialog2.FileName = "Ostrem.tex";
  SaveDialog2.Filter = "TeX file (*.tex)|*.tex";
  OnCreate = [this] { FormCreate(); };
}

TFormOstrem::~TFormOstrem() {
  if (FormOstrem == this) FormOstrem = nullptr;
}

void TFormOstrem::FormCreate() {
  const std::string dir = soil::CurrentDirectory();
  SaveDialog1.InitialDir = dir;
  SaveDialog2.InitialDir = dir;
  // Replaces the member defaults with 1000 pixels and an aspect of 0.66, giving a height of 660.
  windowWidth = 1000;
  windowAspect = 0.66;
  windowHeight = int(windowWidth * windowAspect);
  nu = 0.25;
  ws = 0.0;
  FieldNU->Show();
  SetBounds(10, 25, windowWidth, windowHeight);
  PanelMain->SetBounds(0, 0, windowWidth, 24);
  // The image fills the middle 80% of the window in each direction.
  Image->SetBounds(int(0.1 * windowWidth), int(0.1 * windowHeight), int(0.8 * windowWidth), int(0.8 * windowHeight));
  Image->Hide();
  // The first drawing, which also fills in the results.
  SpeedButtonDrawClick();
}

const char* TFormOstrem::HelpText() {
  return "Ostrem\n\n"
         "This is a program to present the solution of a problem from soil dynamics\n"
         "on the screen, and save it to a Bitmap file (*.bmp), or a PiCTeX file (*.tex).\n\n"
         "This program shows the vertical displacement of the surface, as a function\n"
         "of the parameter ct/r, where c is the shear wave velocity.\n\n"
         "The input parameter of the problem is :\n\n"
         "  nu : Poisson's ratio.\n\n"
         "Output parameters are :\n\n"
         "  vS/vR : Ratio of shear wave velocity and Rayleigh wave velocity,\n"
         "  ws : Final steady state value of the vertical displacement.\n"
         "  wt : Theoretical steady state value of the vertical displacement,\n"
         "         wt=(1-nu)/(2*pi).\n";
}

void TFormOstrem::SpeedButtonHelpClick() { ShowMessage(HelpText()); }

void TFormOstrem::SpeedButtonDrawClick() {
  // ws is the final steady value that the figure returns.
  ws = ostrem_gui::DrawScreenFigure(Image->Canvas(), Image->Width(), Image->Height(), nu, FontDialog1, FontDialog3);
  Image->Show();
  Image->Repaint();
  // Builds a SuddenLoad for the current nu just to read the Rayleigh arrival.
  EditVR->SetText(soil::CFormat("%12.6f", ostrem::SuddenLoad(nu).RayleighArrival()));
  EditWS->SetText(soil::CFormat("%12.6f", ws));
  EditWT->SetText(soil::CFormat("%12.6f", ostrem::StaticDisplacement(nu)));
}

void TFormOstrem::SpeedButtonSaveClick() {
  if (!SaveDialog1.Execute()) return;
  // Redraws before saving, so the bitmap matches the current nu.
  SpeedButtonDrawClick();
  Image->SaveToFile(SaveDialog1.FileName);
}

void TFormOstrem::SpeedButtonTeXClick() {
  if (!SaveDialog2.Execute()) return;
  const std::string path = SaveDialog2.FileName;
  // The path is passed in as well, so the picture text can take its figure label from it.
  suite::WriteTextFile(path, ostrem::PictureText(nu, path));
}

// Stores the created form in the global pointer.
void CreateOstremForms() { FormOstrem = Application().CreateForm<TFormOstrem>(); }
