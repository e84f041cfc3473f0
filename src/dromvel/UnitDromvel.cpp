/*
 * Builds and runs the window of the moving-point-load program: a lime title panel, a red input
 * panel of parameter and result fields with an options group, and hidden images used as drawing
 * surfaces. Parameter fields commit through suite::FieldTable, and each change rewrites the result
 * fields; a change of nu, zeta, v/c or the factor also returns the options to Single Values
 * through ResetStep. Items 1 and 2 of the options draw a profile figure and show the print, TeX
 * and bitmap buttons. Items 3 and 4 build a colour field column by column and then animate it on
 * timer ticks inside a message-pump loop. stopRequested, set on close, ends those loops.
 */
#include "UnitDromvel.h"

#include <QLabel>
#include <algorithm>
#include <limits>
#include <vector>

#include "c_format.h"
#include "dromvel_figure.h"
#include "dromvel_picture.h"
#include "moving_load.h"
#include "output_file.h"
#include "rayleigh.h"

using namespace classlib;
using dromvel::FieldKind;
using dromvel::FigureCanvas;

// Set by CreateDromvelForms; the destructor clears it only while it still points at this window.
TFormDromvel* FormDromvel = nullptr;

namespace {

const TFont kWindowFont = TFont::Make("Times New Roman", -13);
const TFont kTitleFont = TFont::Make("Times New Roman", -13, false, clr::Black, true);
const TFont kInputFont = TFont::Make("Times New Roman", -16, false, clr::Black, true);
const TFont kInputSymbolFont = TFont::Make("Symbol", -16, false, clr::Black, true);
// The option texts a little smaller than the panel's, so that each fits the group.
const TFont kOptionsFont = TFont::Make("Times New Roman", -13);

// The client area's starting and largest size; FormResize keeps the client between the minimum and
// these values.
constexpr int kClientWidth = 1000, kClientHeight = 800;
constexpr int kMinClientWidth = 640, kMinClientHeight = 520;
constexpr int kTitleHeight = 50, kInputHeight = 159;
// The largest colour field: 2r x h at the largest client area.
constexpr int kLargestPictureWidth = 2 * (kClientWidth - kClientWidth / 10);
// With these constants the width is 2*(1000-100) = 1800 and the height 800-219-30 = 551 pixels.
constexpr int kLargestPictureHeight = kClientHeight - (kTitleHeight + kInputHeight + 10) - 30;

// A result field: aqua, its text black, read-only (it can be selected and
// copied, never typed over) and no stop of the Tab key.
void ShowAsResult(TEdit* e) {
  e->SetColor(clr::Aqua);
  e->SetTextColor(clr::Black);
  e->SetReadOnly(true);
  e->Widget()->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

// Only creates controls and connects handlers; sizes, defaults and the first results wait for
// FormCreate, which runs through OnCreate.
TFormDromvel::TFormDromvel() : TForm("FormDromvel") {
  SetCaption("Dromvel");
  SetColor(clr::White);
  SetFont(kWindowFont);
  SetBorderIcons(BorderIcon::SystemMenu);

  // The images lie at the window's top-left corner beneath the panels.
  ImageSzz = std::make_unique<TImage>(this, this);
  ImageSD = std::make_unique<TImage>(this, this);
  ImageBMP = std::make_unique<TImage>(this, this);
  ImageBar1 = std::make_unique<TImage>(this, this);
  ImageBar2 = std::make_unique<TImage>(this, this);

  PanelTitle = std::make_unique<TPanel>(this, this, "", clr::Lime, kTitleFont);
  QWidget* title = PanelTitle->Client();
  // FormActivate centres the label horizontally; only its top of 10 is final here.
  Label6 = std::make_unique<TLabel>(this, title, 0, 10,
                                    "Moving Point Load on an Elastic Half Plane with Hysteretic Damping", kTitleFont);
  // FormActivate and FormResize later keep the help button 40 pixels from the current right edge.
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, title, kClientWidth - 40, 12, "Help", "?");

  PanelInput = std::make_unique<TPanel>(this, this, "", clr::Red, kInputFont);
  QWidget* in = PanelInput->Client();
  using dromvel::Field;
  // A parameter row: read as a real, in its field's format.
  auto param = [](const char* caption, suite::FieldPlace place, double* v, suite::FieldRange r, Field f, int ring,
                  const TFont* font = nullptr) {
    // Every parameter row parses its text as a real and is shown in the format of its
    // dromvel::Field.
    return suite::FieldRow{caption, place, "", v, suite::Parse::Real, r, dromvel::FieldFormat(f), ring, font};
  };
  // The order of the rows fixes the indices used below: 0 to 4 are the parameters, 5 to 7 the
  // results and 8 the factor. (x-vt)/l has no bound in either direction, z/l only a lower one, and
  // the factor's ring value of -1 keeps it out of the ring.
  fields_ = std::make_unique<suite::FieldTable>(
      this, in,
      std::vector<suite::FieldRow>{
          // caption, {label left, top, edit left, top}, value, range, format, ring, caption font
          param("n :", {8, 10, 56, 8}, &p.nu, {dromvel::kNuMin, dromvel::kNuMax}, Field::Nu, 0, &kInputSymbolFont),
          param("z :", {8, 39, 56, 37}, &p.zeta, {dromvel::kZetaMin, dromvel::kZetaMax}, Field::Zeta, 1,
                &kInputSymbolFont),
          param("v/c :", {8, 68, 56, 66}, &p.vc, {dromvel::kVcMin, dromvel::kVcMax}, Field::Vc, 2),
          param("(x-vt)/l :", {8, 97, 56, 95}, &p.xl, {std::numeric_limits<double>::lowest(), std::nullopt}, Field::Xl,
                3),
          param("z/l :", {8, 126, 56, 124}, &p.zl, {dromvel::kZlMin, std::nullopt}, Field::Zl, 4),
          suite::ResultRow("cr/c :", {152, 10, 216, 8}),
          suite::ResultRow("w*mu/P :", {152, 39, 216, 37}),
          suite::ResultRow("Szz*l/P :", {152, 68, 216, 66}),
          param("Factor :", {152, 97, 216, 95}, &p.factor, {dromvel::kFactorMin, dromvel::kFactorMax}, Field::Factor,
                -1),
      },
      kInputFont, suite::EditSize{81, 23});
  // Binds the member pointers to the created labels and edits in row order, so the nine entries of
  // each list must follow the rows above.
  fields_->Name({&LabelNu, &LabelZeta, &LabelVC, &LabelX, &LabelZ, &LabelCrCs, &LabelW, &LabelS, &LabelFactor},
                {&EditNu, &EditZeta, &EditVC, &EditX, &EditZ, &EditCrCs, &EditW, &EditS, &EditFactor});
  // cr/c, w and Szz are outputs only.
  for (TEdit* e : {EditCrCs, EditW, EditS}) ShowAsResult(e);
  suite::ParamField *nu = fields_->Field(0), *zeta = fields_->Field(1), *vc = fields_->Field(2), *x = fields_->Field(3),
                    *z = fields_->Field(4), *factor = fields_->Field(8);
  // The factor field leaves by the keys into the ring but is never reached by them.
  factor->SetRing(nu, z);
  // The factor commits whenever its edit loses focus, and its key presses go to the field's own
  // key handling.
  EditFactor->OnExit = [factor] { factor->Commit(); };
  EditFactor->OnKeyDown = [factor](int k) { factor->KeyDown(k); };
  // A commit acts when it changes the value: leaving a field as it was keeps
  // a shown figure and its buttons, so a click on them from a field counts.
  for (auto* f : {nu, zeta, vc, x, z, factor}) f->enterMovesOn = true;
  // Only nu changes cr/c, so this handler alone recomputes the Rayleigh ratio as well as w and
  // Szz; ResetStep then removes any figure drawn for the old value.
  nu->OnChange = [this] {
    Recompute();
    crc = soil::RayleighVelocityRatio(p.nu);
    EditCrCs->SetText(soil::CFormat("%15.6f", crc));
    ResetStep();
  };
  zeta->OnChange = [this] {
    Recompute();
    ResetStep();
  };
  // v/c shares zeta's handler: both change w and Szz, and both reset the options.
  vc->OnChange = zeta->OnChange;
  // x/l and z/l change only the single values, and a shown figure or field is kept.
  x->OnChange = [this] { Recompute(); };
  z->OnChange = [this] { Recompute(); };
  // The factor only scales the figures, so the single values are not recomputed.
  factor->OnChange = [this] { ResetStep(); };

  RadioGroupOptions = std::make_unique<TRadioGroup>(
      this, in, 328, 8, 185, 137, "Options",
      std::vector<std::string>{"Single Values", "Displacement Distribution", "Stress Distribution",
                               "Moving Displacement Field", "Moving Stress Field"},
      clr::Red, kOptionsFont);
  RadioGroupOptions->SetHint("Select Option");
  RadioGroupOptions->SetItemIndex(0);
  SpeedButtonPrint = std::make_unique<TSpeedButton>(this, in, 536, 40, "Print Figure", "P", 29, 29);
  ButtonTeX = std::make_unique<TButton>(this, in, 536, 72, 29, 29, "TeX");
  ButtonTeX->SetHint("Make PiCTeX file");
  ButtonBMP = std::make_unique<TButton>(this, in, 536, 104, 29, 29, "Bmp");
  ButtonBMP->SetHint("Make Bitmap file");
  // The output buttons show only while a profile figure is on the screen; ScreenFigure shows them.
  HideOutputButtons();
  // Tab order: the five parameters, the options, the factor.
  SetTabOrder({EditNu, EditZeta, EditVC, EditX, EditZ, RadioGroupOptions.get(), EditFactor});

  FontDialogNormal = TFont::Make("MS Sans Serif", -13);
  FontDialogBold = TFont::Make("MS Sans Serif", -16, false, clr::Black, true);
  FontDialogSymbol = TFont::Make("Symbol", -13);
  FontDialogItalic = TFont::Make("Times New Roman", -13, true);
  FontDialogSmall = TFont::Make("Times New Roman", -11, true);
  // Each save handler rewrites these defaults for its own file type.
  SaveDialog.FileName = "W.tex";
  SaveDialog.Filter = "TeX files (*.tex)|*.tex";
  SaveDialog.DefaultExt = "*.tex";

  // Starts at 100 ms; StartField sets the interval from v/c before each colour field.
  TimerSzz = std::make_unique<TTimer>(this, 100);
  TimerSzz->OnTimer = [this] { TimerSzzTimer(); };
  // The timer only sets timerTick, which the animation loop in ColourField consumes.
  TimerSzz->SetEnabled(true);

  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  RadioGroupOptions->OnClick = [this] { RadioGroupOptionsClick(); };
  SpeedButtonPrint->OnClick = [this] { SpeedButtonPrintClick(); };
  ButtonTeX->OnClick = [this] { ButtonTeXClick(); };
  ButtonBMP->OnClick = [this] { ButtonBMPClick(); };
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnResize = [this] { FormResize(); };
  OnClose = [this] { FormClose(); };
  // The flag is cleared each time the window is shown, so a close stops only the run that was
  // going on.
  OnShow = [this] { stopRequested = false; };
}

TFormDromvel::~TFormDromvel() {
  // Clears the global only while it still refers to this window.
  if (FormDromvel == this) FormDromvel = nullptr;
}

void TFormDromvel::LayOutPanels() {
  PanelTitle->SetBounds(0, 0, ClientWidth(), kTitleHeight);
  PanelInput->SetBounds(0, kTitleHeight, ClientWidth(), kInputHeight);
}

void TFormDromvel::FormCreate() {
  const int sw = Screen::Width(), sh = Screen::Height();
  SetSizeable(true);
  SetMinClientSize(kMinClientWidth, kMinClientHeight);
  SetMaxClientSize(kClientWidth, kClientHeight);
  SetClientSize(kClientWidth, kClientHeight);
  // In the middle of the screen, its top edge never above the screen's.
  SetBounds(std::max(0, (sw - kClientWidth) / 2), std::max(0, (sh - kClientHeight) / 2), kClientWidth, kClientHeight);
  LayOutPanels();
  // The colour picture holds 2r x h of the largest window whatever the screen.
  ImageSzz->SetBounds(0, 0, std::max(2 * sw, kLargestPictureWidth), std::max(sh, kLargestPictureHeight));
  ImageSD->SetBounds(0, 0, sw, sh);
  // The same 1000 x 600 size that BitmapFigure draws in.
  ImageBMP->SetBounds(0, 0, 1000, 600);
  // Both legend bars are 5 pixels high, matching the rectangles that FieldColumn copies from them.
  ImageBar1->SetBounds(0, 0, std::max(sw, kClientWidth), 5);
  ImageBar2->SetBounds(0, 0, std::max(sw, kClientWidth), 5);
  timerTick = false;
  p = dromvel::Parameters{};
  crc = soil::RayleighVelocityRatio(p.nu);
  fields_->ShowAll();
  Recompute();
  EditCrCs->SetText(soil::CFormat("%15.6f", crc));
  // Places the panels, help button and title before the images are hidden.
  FormActivate();
  HideImages();
}

void TFormDromvel::Recompute() {
  // Writes only w and Szz; cr/c depends on nu alone and is written by the nu handler and
  // FormCreate.
  EditW->SetText(soil::CFormat("%15.6f", dromvel::DisplacementW(p.nu, p.zeta, p.vc, p.xl, p.zl)));
  EditS->SetText(soil::CFormat("%15.6f", dromvel::StressSzz(p.nu, p.zeta, p.vc, p.xl, p.zl)));
}

// An activation (the window shown, the focus back from a message box or
// another window) changes nothing a figure or a colour field uses: what is
// shown stays, and only the title and the help button are placed anew.
void TFormDromvel::FormActivate() {
  LayOutPanels();
  SpeedButtonHelp->SetPos(ClientWidth() - 40, 12);
  // A client 1000 wide and a label 600 wide give a left edge of 200.
  Label6->SetPos((ClientWidth() - Label6->Width()) / 2, 10);
}

void TFormDromvel::HideImages() {
  for (TImage* i : {ImageSzz.get(), ImageSD.get(), ImageBMP.get(), ImageBar1.get(), ImageBar2.get()}) i->Hide();
}

void TFormDromvel::FormResize() {
  // A client dragged to 1200 x 400 becomes 1000 x 520.
  const int w = std::min(std::max(ClientWidth(), kMinClientWidth), kClientWidth);
  const int h = std::min(std::max(ClientHeight(), kMinClientHeight), kClientHeight);
  if (w != ClientWidth() || h != ClientHeight()) SetClientSize(w, h);
  SpeedButtonHelp->SetPos(ClientWidth() - 40, 12);
  FormActivate();
  // A resize hides every image, so a figure or field drawn for the old size does not stay; the
  // options item is left as it is.
  HideImages();
  Repaint();
}

// Closing does not stop anything at once; the field loops test the flag after each pass through
// the message pump.
void TFormDromvel::FormClose() { stopRequested = true; }

// Returns to Single Values with every image hidden; the output buttons are left alone, so the save
// and print handlers hide them first.
void TFormDromvel::ResetStep() {
  RadioGroupOptions->SetItemIndex(0);
  FormActivate();
  HideImages();
  Repaint();
}

void TFormDromvel::HideOutputButtons() {
  SpeedButtonPrint->Hide();
  ButtonTeX->Hide();
  ButtonBMP->Hide();
}

void TFormDromvel::RadioGroupOptionsClick() {
  HideOutputButtons();
  // The index is read anew for each test: a colour field that runs to its end calls ResetStep,
  // which sets it to 0, so the last branch then runs as well.
  if (RadioGroupOptions->ItemIndex() == 3) SpeedButtonCalcWClick();
  if (RadioGroupOptions->ItemIndex() == 4) SpeedButtonCalcSClick();
  if (RadioGroupOptions->ItemIndex() == 1) ButtonFigureWClick();
  if (RadioGroupOptions->ItemIndex() == 2) ButtonFigureSClick();
  if (RadioGroupOptions->ItemIndex() == 0) {
    FormActivate();
    HideImages();
    Repaint();
  }
}

// Only flags the tick; the animation loop draws the frame and clears the flag.
void TFormDromvel::TimerSzzTimer() { timerTick = true; }

std::string TFormDromvel::HelpText() {
  return std::string("This is a program to calculate the vertical displacement w and the vertical ") +
         "normal stress Szz in an elastic half plane (z>0) with hysteretic damping, due to a " +
         "point load P moving with constant velocity v over the surface z=0.\n\n" +
         "The user must enter values for the following parameters :\n\n" + "   nu ............: Poisson's ratio,\n" +
         "   zeta .........: Damping ratio,\n" +
         "   v/c ..........: Ratio of the velocity of the load to the shear wave velocity c,\n" +
         "   (x-vt)/l ......: Ratio of the distance from the load (x-vt) to the reference length l,\n" +
         "   z/l ............: Ratio of the depth z to the reference length l,\n" +
         "   Factor ......: Scale factor in figures.\n\n" + "The program will show the values of :\n\n" +
         "   cr/c .........: Value of cr, the Rayleigh wave velocity, as a ratio to the shear wave velocity c,\n" +
         "   w*mu/P ...: Value of w, as a ratio to P/mu, where P is the point load and mu the shear modulus,\n" +
         "   Szz*l/P ....: Value of Szz, as a ratio to P/l.\n\n" +
         "The quantity w actually is the difference of the vertical displacement of the " +
         "point considered with the point at a distance l to the right. The value of l is " +
         "used as a scale factor for all distances.\n\n" +
         "The figures can be shown on the screen, directly be printed, be saved as a " +
         "TeX file (*.tex), using the PiCTeX format, or be saved as a Bitmap file (*.bmp).\n\n" +
         "The program can also show the distribution of w or Szz as a color picture on the " +
         "screen, for the given values of nu, zeta and v/c, and for increasing values " +
         "of x/l. This will show a moving figure. Yellow indicates zero, red is positive, " +
         "and blue is negative.\n\n" +
         "The results of the analysis show that for small velocities of the load the stresses " +
         "and displacements closely resemble the classical elastostatic solution, moving at a certain speed. " +
         "For large velocities the solution shows two moving shock waves. The transition occurs for " +
         "the critical velocity cr (the Rayleigh wave velocity). For velocities close to the " +
         "critical velocity stresses and displacements are very large.\n\n";
}

void TFormDromvel::SpeedButtonHelpClick() { ShowMessage(HelpText()); }

// ---------------------------------------------------------------------------
// Colour fields

dromvel::FieldGeometry TFormDromvel::ColourGeometry() const {
  // The field is laid out from the client size and the bottom edge of the input panel.
  return dromvel::ColourFieldGeometry(ClientWidth(), ClientHeight(), PanelInput->Top() + PanelInput->Height());
}

void TFormDromvel::SpeedButtonCalcWClick() { ColourField(FieldKind::Displacement); }
void TFormDromvel::SpeedButtonCalcSClick() { ColourField(FieldKind::Stress); }

TFormDromvel::FieldRun TFormDromvel::StartField(FieldKind kind) {
  // The animation speed follows v/c, set before the first frame.
  TimerSzz->SetInterval(dromvel::AnimationIntervalMs(p.vc));
  const dromvel::FieldGeometry g = ColourGeometry();
  const int r = g.r, h = g.h;
  // The background goes into the hidden colour picture before that picture is shown.
  dromvel_gui::DrawFieldBackground(ImageSzz->Canvas(), r, h);
  // The field shows its own picture alone: a profile figure on the screen
  // goes.
  ImageSD->Hide();
  ImageSzz->Show();
  ImageSzz->Repaint();
  // Both legend bars get their frame first; the bands are added as the columns progress.
  for (TImage* bar : {ImageBar1.get(), ImageBar2.get()}) dromvel_gui::DrawLegendFrame(bar->Canvas(), r);
  // bandsDrawn starts at -1, meaning no band yet. The colour buffer holds one entry per row from
  // kFirstFieldRow to h and is empty when h is no larger.
  return FieldRun{kind,
                  g,
                  dromvel::FieldReference(kind, r),
                  dromvel::MovingLoad(p.nu, p.zeta, p.vc),
                  -1,
                  std::vector<std::uint32_t>(std::max(h - dromvel::kFirstFieldRow, 0)),
                  &ImageBar1->Canvas(),
                  &ImageBar2->Canvas()};
}

void TFormDromvel::FieldColumn(FieldRun& run, int c) {
  const dromvel::FieldGeometry& g = run.g;
  const int r = g.r;
  // Legends: the bands so far, which show the progress of the columns.
  const int j = dromvel::LegendBandsUpTo(c, r);
  if (j > run.bandsDrawn) {
    // Only the new bands, from bandsDrawn+1 to j, are drawn: the first call starts at max(-1+1, 0)
    // = 0.
    dromvel_gui::DrawLegendBands(*run.bar1, *run.bar2, std::max(run.bandsDrawn + 1, 0), j, r);
    run.bandsDrawn = j;
  }
  TCanvas& window = Canvas();
  // Both bars are copied onto the window after every column, r wide and 5 high, 10 and 20 pixels
  // below the field.
  window.CopyRect(g.q, g.bottom + 10, g.q + r, g.bottom + 15, ImageBar1->Bitmap(), 0, 0, r, 5);
  window.CopyRect(g.q, g.bottom + 20, g.q + r, g.bottom + 25, ImageBar2->Bitmap(), 0, 0, r, 5);
  dromvel::FieldColumnColours(run.load, run.kind, c, r, g.h, run.ref, run.colours.data());
  // The column's pixels go straight into the picture, which then repaints
  // that column only.
  QImage& pic = ImageSzz->Bitmap();
  // A column beyond the picture's width is computed but not stored.
  if (c >= pic.width()) return;
  for (int k = dromvel::kFirstFieldRow; k < std::min(g.h, pic.height()); ++k)
    reinterpret_cast<QRgb*>(pic.scanLine(k))[c] = 0xFF000000u | run.colours[k - dromvel::kFirstFieldRow];
  ImageSzz->InvalidateRect(c, dromvel::kFirstFieldRow, c + 1, g.h);
}

void TFormDromvel::FieldFrame(const FieldRun& run, int o) {
  const dromvel::FieldGeometry& g = run.g;
  // Copies an r-wide window of the 2r-wide picture starting at column r-o: for o = 2 it shows
  // columns r-2 to 2r-2, and each larger o moves the source one column left, so the field appears
  // to move right.
  Canvas().CopyRect(g.q, g.top + 1, g.q + g.r, g.top + g.h, ImageSzz->Bitmap(), g.r - o, 1, 2 * g.r - o, g.h);
}

void TFormDromvel::ColourField(FieldKind kind) {
  FieldRun run = StartField(kind);
  const int r = run.g.r;
  // Builds all 2r columns, pumping messages after each one. A close returns at once; choosing
  // Single Values breaks out, and the animation loop then does not start.
  for (int c = 0; c < 2 * r; ++c) {
    FieldColumn(run, c);
    ProcessMessages(false);
    if (stopRequested) return;
    if (RadioGroupOptions->ItemIndex() == 0) break;
  }
  // The animation: one frame per tick, the load moving one pixel to the
  // right each time; between ticks the loop sleeps in the message pump.
  auto animating = [this] {
    const int item = RadioGroupOptions->ItemIndex();
    return item == 3 || item == 4;
  };
  // Runs frames for o = 2 to r-3 (396 frames for r = 400), but only while item 3 or 4 stays
  // selected.
  for (int o = 2; o < r - 2 && animating();) {
    if (timerTick) {
      FieldFrame(run, o);
      ++o;
      timerTick = false;
    }
    ProcessMessages(true);
    if (stopRequested) return;
    // Setting o to r ends the loop at its next test.
    if (RadioGroupOptions->ItemIndex() == 0) o = r;
  }
  // Every ending except a close returns the window to Single Values.
  ResetStep();
}

// ---------------------------------------------------------------------------
// Profile figures

void TFormDromvel::ReReadFigureParameters() {
  // Refreshes nu, zeta and v/c from the texts in their edits before a figure is drawn.
  p = dromvel::ReRead(p, EditNu->Text(), EditZeta->Text(), EditVC->Text());
}

dromvel::FigureGeometry TFormDromvel::ScreenGeometry() const {
  return dromvel::ScreenFigureGeometry(ClientWidth(), ClientHeight(), PanelTitle->Height(), PanelInput->Top(),
                                       PanelInput->Height());
}

namespace {
dromvel_gui::FigureFonts Fonts(const TFormDromvel& f) {
  return {f.FontDialogNormal, f.FontDialogSymbol, f.FontDialogItalic, f.FontDialogSmall};
}
}  // namespace

void TFormDromvel::ButtonFigureWClick() { ScreenFigure(FieldKind::Displacement); }
void TFormDromvel::ButtonFigureSClick() { ScreenFigure(FieldKind::Stress); }

void TFormDromvel::ScreenFigure(FieldKind kind) {
  SpeedButtonPrint->Show();
  ButtonTeX->Show();
  ButtonBMP->Show();
  const int sw = Screen::Width(), sh = Screen::Height();
  // The screen figure's image is resized to the current screen each time.
  ImageSD->SetBounds(0, 0, sw, sh);
  ReReadFigureParameters();
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  TCanvas& cv = ImageSD->Canvas();
  ImageSD->Show();
  dromvel_gui::DrawProfileFigure(cv, FigureCanvas::Screen, kind, ScreenGeometry(), load, p.factor, Fonts(*this), sw,
                                 sh);
  ImageSD->Repaint();
}

void TFormDromvel::ButtonBmpWClick() { BitmapFigure(FieldKind::Displacement); }
void TFormDromvel::ButtonBmpSClick() { BitmapFigure(FieldKind::Stress); }

void TFormDromvel::BitmapFigure(FieldKind kind) {
  ReReadFigureParameters();
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  // The bitmap is drawn at a fixed 1000 x 600, whatever the window size.
  dromvel_gui::DrawProfileFigure(ImageBMP->Canvas(), FigureCanvas::Bitmap, kind, dromvel::BitmapFigureGeometry(), load,
                                 p.factor, Fonts(*this), 1000, 600);
  // fileName has been set by ButtonBMPClick from the save dialog.
  ImageBMP->SaveToFile(fileName);
}

void TFormDromvel::ButtonBMPClick() {
  // nu is taken from its edit text before saving; BitmapFigure re-reads nu, zeta and v/c again.
  p.nu = dromvel::FieldValue(dromvel::Field::Nu, EditNu->Text());
  const int item = RadioGroupOptions->ItemIndex();
  // Only items 1 and 2 have a profile figure to save; any other item only hides the buttons and
  // resets.
  if (item == 1 || item == 2) {
    SaveDialog.FileName = item == 1 ? "W.bmp" : "S.bmp";
    SaveDialog.Filter = "BitMapFile (*.bmp)|*.bmp";
    SaveDialog.DefaultExt = "*.bmp";
    if (SaveDialog.Execute()) {
      fileName = SaveDialog.FileName;
      // A file that cannot be written raises its error here: the figure
      // state stays as it is.
      if (item == 1)
        ButtonBmpWClick();
      else
        ButtonBmpSClick();
    }
  }
  // Whatever the outcome, the buttons are hidden and the options go back to Single Values, so the
  // figure leaves the screen.
  HideOutputButtons();
  ResetStep();
}

void TFormDromvel::ButtonTeXClick() {
  p.nu = dromvel::FieldValue(dromvel::Field::Nu, EditNu->Text());
  const int item = RadioGroupOptions->ItemIndex();
  if (item == 1 || item == 2) {
    const FieldKind kind = item == 1 ? FieldKind::Displacement : FieldKind::Stress;
    SaveDialog.FileName = item == 1 ? "W.tex" : "S.tex";
    SaveDialog.Filter = "TeXFile (*.tex)|*.tex";
    SaveDialog.DefaultExt = "*.tex";
    if (SaveDialog.Execute()) {
      fileName = SaveDialog.FileName;
      // The TeX picture is built from the stored parameters, not from the screen image.
      suite::WriteTextFile(fileName, dromvel::ProfilePicture(kind, p, fileName));
    }
  }
  HideOutputButtons();
  ResetStep();
}

void TFormDromvel::PrintFigureW(int y) { PrintFigure(FieldKind::Displacement, y); }
void TFormDromvel::PrintFigureS(int y) { PrintFigure(FieldKind::Stress, y); }

void TFormDromvel::PrintFigure(FieldKind kind, int y) {
  ReReadFigureParameters();
  const dromvel::MovingLoad load(p.nu, p.zeta, p.vc);
  TPrinter& pr = Printer();
  // The figure starts at y, below the header, with a geometry scaled to the page width.
  dromvel_gui::DrawProfileFigure(pr.Canvas(), FigureCanvas::Printer, kind,
                                 dromvel::PrintFigureGeometry(pr.PageWidth(), y), load, p.factor, Fonts(*this),
                                 pr.PageWidth(), pr.PageHeight());
}

void TFormDromvel::SpeedButtonPrintClick() {
  const int item = RadioGroupOptions->ItemIndex();
  // Printing needs a profile figure selected; the dialog is opened only then, through the
  // short-circuit of &&.
  if ((item == 1 || item == 2) && PrintDialog1.Execute()) {
    TPrinter& pr = Printer();
    pr.BeginDoc();
    const FieldKind kind = item == 1 ? FieldKind::Displacement : FieldKind::Stress;
    // The header gives the values held before the figure reads its fields.
    const int figureTop = dromvel_gui::DrawPrintHeader(pr.Canvas(), pr.PageWidth(), kind, p, FontDialogBold,
                                                       Fonts(*this));
    if (item == 1)
      PrintFigureW(figureTop);
    else
      PrintFigureS(figureTop);
    // Header and figure go into one print document between BeginDoc and EndDoc.
    pr.EndDoc();
  }
  HideOutputButtons();
  ResetStep();
}

// Creates the window through the application and stores it in the global FormDromvel.
void CreateDromvelForms() { FormDromvel = Application().CreateForm<TFormDromvel>(); }
