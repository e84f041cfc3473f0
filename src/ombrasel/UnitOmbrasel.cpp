#include "UnitOmbrasel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "c_format.h"
#include "cavity_picture.h"
#include "draw.h"
#include "filenames.h"
#include "output_file.h"

using namespace classlib;

TFormOmbrasel* FormOmbrasel = nullptr;

namespace {

// A small circle of the approximations: the box 1.8 pixels round (x, y).
void Dot(TCanvas& c, double x, double y) {
  c.Ellipse(TruncPixel(x - 1.8), TruncPixel(y + 1.8), TruncPixel(x + 1.8), TruncPixel(y - 1.8));
}

// Text centred on x with its top at y.
void Centred(TCanvas& c, double x, double y, const std::string& s) {
  c.TextOut(TruncPixel(x - c.TextWidth(s) / 2.0), TruncPixel(y), s);
}
}  // namespace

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
  LabelN = std::make_unique<TLabel>(this, bar, 170, 5, "N =", kFormFont);
  LabelT = std::make_unique<TLabel>(this, bar, 290, 5, "cT/a =", kFormFont);
  Labeltmax = std::make_unique<TLabel>(this, bar, 412, 5, "ctmax/a =", kFormFont);
  LabelR = std::make_unique<TLabel>(this, bar, 575, 5, "r/a =", kFormFont);
  LabelNU = std::make_unique<TLabel>(this, bar, 716, 5, "nu =", kFormFont);
  EditN = std::make_unique<TEdit>(this, bar, 190, 2);
  EditT = std::make_unique<TEdit>(this, bar, 326, 2);
  Edittmax = std::make_unique<TEdit>(this, bar, 462, 2);
  EditNU = std::make_unique<TEdit>(this, bar, 742, 2);
  // The r/a field stands on the window itself, over the tool strip.
  EditR = std::make_unique<TEdit>(this, this, 602, 2);
  CheckBoxColor = std::make_unique<TCheckBox>(this, bar, 900, 3, 120, 17, "Color in PiCTeX files", kFormFont);
  CheckBoxColor->SetColor(clr::Yellow);
  CheckBoxColor->SetChecked(true);
  Image = std::make_unique<TImage>(this, this);
  Image->Hide();
  FontDialog1 = TFont::Make("Times New Roman", -16);
  FontDialog3 = TFont::Make("Times New Roman", -16, true);
  SaveDialog1.Filter = "Bitmap (*.bmp)|*.bmp";
  SaveDialog1.DefaultExt = "*.bmp";
  SaveDialog2.Filter = "TeX file (*.tex)|*.tex";
  SaveDialog2.DefaultExt = "*.tex";

  using suite::Parse;
  fieldN_ = std::make_unique<suite::ParamField>(EditN.get(), &termCount_, Parse::Whole, suite::FieldRange{2, 1000}, "%6d");
  fieldT_ = std::make_unique<suite::ParamField>(EditT.get(), &blockLength_, Parse::Whole, suite::FieldRange{1, {}}, "%6d");
  fieldtmax_ = std::make_unique<suite::ParamField>(Edittmax.get(), &tmax_, Parse::Whole, suite::FieldRange{10, {}}, "%6d");
  fieldR_ = std::make_unique<suite::ParamField>(EditR.get(), &ra_, Parse::Real,
                                                suite::FieldRange{1.0, ombrasel::kMaxRadius}, "%12.3f");
  fieldNU_ = std::make_unique<suite::ParamField>(EditNU.get(), &nu_, Parse::Real, suite::FieldRange{0.0, 0.49}, "%12.3f");
  suite::MakeRing({fieldN_.get(), fieldT_.get(), fieldtmax_.get(), fieldR_.get(), fieldNU_.get()});
  for (auto* f : {fieldN_.get(), fieldT_.get(), fieldtmax_.get(), fieldR_.get(), fieldNU_.get()}) {
    f->actOnEveryCommit = true;
    f->OnChange = [this] { SpeedButtonDrawClick(); };
  }
  // ctmax/a is held at N when it is itself committed (a later smaller N
  // leaves it as it is).
  fieldtmax_->OnChange = [this] {
    if (tmax_ > termCount_) {
      tmax_ = termCount_;
      fieldtmax_->Show();
    }
    SpeedButtonDrawClick();
  };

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
  const int W = std::min(std::max(int(0.8 * SW), 1024), SW), H = int(0.6 * W);
  nu_ = 0.0;
  ra_ = 2.0;
  blockLength_ = 500;
  tmax_ = 20;
  termCount_ = 1000;
  colorTeX_ = CheckBoxColor->Checked();
  for (auto* f : {fieldN_.get(), fieldR_.get(), fieldT_.get(), fieldtmax_.get(), fieldNU_.get()}) f->Show();
  SetBounds(10, 25, W, H);
  PanelMain->SetBounds(0, 0, W, 24);
  Image->SetBounds(int(0.1 * W), int(0.1 * H), int(0.8 * W), int(0.8 * H));
  Image->Hide();
  SpeedButtonDrawClick();
}

ombrasel::CavityParams TFormOmbrasel::Params() const {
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
  if (!SaveDialog1.Execute()) return;
  SpeedButtonDrawClick();
  Image->SaveToFile(SaveDialog1.FileName);
}

void TFormOmbrasel::SpeedButtonTeXClick() {
  if (!SaveDialog2.Execute()) return;
  const std::string path = SaveDialog2.FileName;
  suite::WriteTextFile(path, ombrasel::CavityPicture(Params(), colorTeX_, path));
}

void TFormOmbrasel::DrawCurve(TCanvas& c, const std::vector<double>& u, double x0, double x1, double yb, double yt) {
  if (u.size() < 2) return;
  const int n = int(u.size()) - 1;
  bool penDown = false;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + i * (x1 - x0) / n, y = yb - u[size_t(i)] * (yb - yt);
    if (!std::isfinite(y)) {
      penDown = false;
      continue;
    }
    if (penDown) c.LineTo(TruncPixel(x), TruncPixel(y));
    else c.MoveTo(TruncPixel(x), TruncPixel(y));
    penDown = true;
  }
}

void TFormOmbrasel::SpeedButtonDrawClick() {
  TCanvas& c = Image->Canvas();
  const int Wi = Image->Width(), Hi = Image->Height();
  const double x0 = 0.1 * Wi, x1 = Wi - 0.1 * Wi, yb = 0.9 * Hi, yt = Hi - 0.9 * Hi;
  const ombrasel::CavityParams p = Params();
  const double R = p.ra;
  c.Brush.Color = clr::White;
  c.Brush.Style = BrushStyle::Solid;
  c.Pen.Width = 1;
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Color = clr::White;
  c.Rectangle(0, 0, Wi, Hi);
  c.Pen.Color = clr::Black;
  DrawLine(c, x0, yb, x1, yb);
  DrawLine(c, x0, yb, x0, yt);
  c.Pen.Color = clr::Blue;
  for (int i = 1; i <= 20; ++i) {
    const double xi = x0 + i * (x1 - x0) / 20;
    DrawLine(c, xi, yb, xi, yt);
  }
  for (int j = 1; j <= 10; ++j) {
    const double yj = yb + j * (yt - yb) / 10;
    DrawLine(c, x0, yj, x1, yj);
  }
  c.Pen.Color = clr::Black;
  c.Font = FontDialog3;
  {
    const std::string s = "2Gu/pa";
    const int w = c.TextWidth(s), h = c.TextHeight(s);
    c.TextOut(TruncPixel(x0 - 5 - w), TruncPixel((yb + yt) / 2 - h / 2.0), s);
    const std::string ct = "ct/a";
    Centred(c, (x0 + x1) / 2, yb + 5 + c.TextHeight(ct), ct);
  }
  c.Font = FontDialog1;
  {
    const int h = c.TextHeight("0");
    c.TextOut(TruncPixel(x0 - 5 - c.TextWidth("0")), TruncPixel(yb - h / 2.0), "0");
    c.TextOut(TruncPixel(x0 - 5 - c.TextWidth("1")), TruncPixel(yt - h / 2.0), "1");
    const double top = yb - 8 + h / 2.0;
    Centred(c, x0, top, "0");
    Centred(c, x0 + (x1 - x0) * 5 * 0.1 - 6, top, soil::CFormat("%6d", p.tmax / 2));
    Centred(c, x1 - 6, top, soil::CFormat("%6d", p.tmax));
  }
  c.Pen.Color = clr::Green;
  const double m = ombrasel::ModulusRatio(p.nu);
  for (int i = 0; i <= 400; ++i) {
    const double t = i * double(p.tmax) / 400, x = x0 + i * (x1 - x0) / 400;
    const double y = yb - ombrasel::SmallTime(t, R, m) * (yb - yt);
    if (y > 0.6 * Hi && x < Wi / 2) Dot(c, x, y);
  }
  for (int j = 0; j <= 50; ++j) Dot(c, x0 + 0.5 * (x1 - x0) + j * (x1 - x0) / 100, yb - (yb - yt) / R);
  c.Pen.Color = clr::Red;
  DrawCurve(c, ombrasel::CavitySeries(p).Curve(p.tmax, 200), x0, x1, yb, yt);
  Image->Show();
  Image->Repaint();
}
