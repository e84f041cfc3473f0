/*
 * Implements the shared behaviour of the stress windows: the builders, activation, the
 * timer-driven run and the output buttons. SetTabs dereferences the fields and the check box, so
 * BuildFields and BuildCommon must come before it. Showing, activating and editing a field all
 * reach FormActivate, which lets the current run go on or restarts it through ResetRun. The timer
 * then calls ButtonCalcClick once per tick until StepPending turns false. The boxes of a program's
 * windows keep in step through the serial in the shared ApproxChoice.
 */
#include "stress_form.h"

#include "c_format.h"
#include "filenames.h"
#include "output_file.h"
#include "printer.h"

using namespace classlib;

namespace stress_windows {

namespace {
const TFont kBold = TFont::Make("MS Sans Serif", -11, false, clr::Black, true);
}  // namespace

TStressForm::TStressForm(const std::string& name, const std::string& caption) : TForm(name) {
  SetCaption(caption);
  SetColor(clr::Aqua);
  SetFont(kFormFont);
  SetBorderIcons(BorderIcon::SystemMenu);  // a close box, nothing to minimise or maximise
  // Showing and activating both go through FormActivate; a repeat with nothing changed finds the
  // run current and only re-enables the timer.
  OnShow = [this] { FormActivate(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
}

TStressForm::~TStressForm() = default;

void TStressForm::BuildBar(const std::string& panelCaption) {
  PanelMain = std::make_unique<TPanel>(this, this, panelCaption, clr::Lime, kBold);
  QWidget* bar = PanelMain->Client();
  SpeedButtonHelp = std::make_unique<TSpeedButton>(this, bar, 0, 0, "Help", "?");
  SpeedButtonSave = std::make_unique<TSpeedButton>(this, bar, 25, -1, "Save Bitmap File", "B");
  SpeedButtonTeX = std::make_unique<TSpeedButton>(this, bar, 50, -1, "Save PiCTeX file", "T");
  SpeedButtonTable = std::make_unique<TSpeedButton>(this, bar, 75, -1, "Save Output Table", "D");
  SpeedButtonPrint = std::make_unique<TSpeedButton>(this, bar, 100, -1, "Print Figure", "P");
  SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
  SpeedButtonSave->OnClick = [this] { SpeedButtonSaveClick(); };
  SpeedButtonTeX->OnClick = [this] { SpeedButtonTeXClick(); };
  SpeedButtonTable->OnClick = [this] { SpeedButtonTableClick(); };
  SpeedButtonPrint->OnClick = [this] { SpeedButtonPrintClick(); };
  // The output buttons stay hidden until TimerTick finds no step pending.
  for (auto* b : {SpeedButtonSave.get(), SpeedButtonTeX.get(), SpeedButtonTable.get(), SpeedButtonPrint.get()})
    b->Hide();
}

void TStressForm::BuildFields(const std::vector<suite::FieldRow>& rows) {
  fields = std::make_unique<suite::FieldTable>(this, rows, kFormFont);
  // An edited field gets the same check as an activation: the run restarts only when RunIsCurrent
  // turns false.
  for (auto* f : fields->Ring()) f->OnChange = [this] { FormActivate(); };
}

void TStressForm::BuildCommon(const std::string& tauLabel, int tauLabelLeft, int approxLeft, int approxTop) {
  LabelTAU = std::make_unique<TLabel>(this, this, tauLabelLeft, 35, tauLabel, kFormFont);
  EditTAU = std::make_unique<TEdit>(this, this, 248, 32);
  // The time is only displayed here, never entered.
  EditTAU->SetEnabled(false);
  EditTAU->SetReadOnly(true);
  CheckBoxApprox = std::make_unique<TCheckBox>(this, this, approxLeft, approxTop, 150, 17, "Show Approximate Solution",
                                               kFormFont);
  LabelError = std::make_unique<TLabel>(this, this, 166, 87, "Maximum error =", kFormFont);
  EditError = std::make_unique<TEdit>(this, this, 248, 84);
  EditError->SetEnabled(false);
  EditError->SetReadOnly(true);
  LabelError->Hide();
  EditError->Hide();
  Image = std::make_unique<TImage>(this, this);
  Image->Hide();
  Timer = std::make_unique<TTimer>(this, 10);
  Timer->OnTimer = [this] { TimerTick(); };
  CheckBoxApprox->OnClick = [this] { CheckBoxApproxClick(); };
}

void TStressForm::SetTabs(const std::vector<int>& order) {
  std::vector<TControl*> controls;
  // A negative index stands for the check box; any other index is an index into the field table.
  for (int i : order) controls.push_back(i < 0 ? static_cast<TControl*>(CheckBoxApprox.get()) : fields->Edit(i));
  SetTabOrder(controls);
}

void TStressForm::SetupDialogs(const std::string& defaultName) {
  const std::string dir = soil::CurrentDirectory();
  for (TSaveDialog* d : {&SaveDialog1, &SaveDialog2, &SaveDialog3}) {
    d->InitialDir = dir;
    d->FileName = defaultName;
  }
  SaveDialog1.DefaultExt = "*.bmp";
  SaveDialog1.Filter = "Bitmap (*.bmp)|*.bmp";
  SaveDialog2.DefaultExt = "*.tex";
  SaveDialog2.Filter = "TeX file (*.tex)|*.tex";
  SaveDialog3.DefaultExt = "*.txt";
  SaveDialog3.Filter = "Text file (*.txt)|*.txt";
}

void TStressForm::ShowFields() {
  fields->ShowAll();
  EditTAU->SetText(soil::CFormat("%12.3f", tau));
}

bool TStressForm::FollowApproxChoice() {
  const ApproxChoice& choice = SharedApproxChoice();
  // Equal serials mean no choice was made since the last look, so a reset of the shared flag
  // without a choice leaves the box alone. Example: the window last saw 3, and a click elsewhere
  // makes serial 4 with on = true. This call sets the box and returns true; the next call finds 4
  // and returns false.
  if (choice.serial == seenApproxChoice_) return false;
  // The serial is recorded before the comparison, so a choice that already matches the box is
  // consumed without a change.
  seenApproxChoice_ = choice.serial;
  if (CheckBoxApprox->Checked() == choice.on) return false;
  CheckBoxApprox->SetChecked(choice.on);
  return true;
}

void TStressForm::ChooseApprox() {
  SetShowApprox(CheckBoxApprox->Checked());
  ApproxChoice& choice = SharedApproxChoice();
  ++choice.serial;
  choice.on = CheckBoxApprox->Checked();
  // Marks this window's own choice as seen, so its FollowApproxChoice does not take it for one
  // made elsewhere.
  seenApproxChoice_ = choice.serial;
}

void TStressForm::FormActivate() {
  bool boxChanged = false;
  if (open_) {
    boxChanged = FollowApproxChoice();
  } else {
    // On the first activation since closing, earlier choices count as seen and the box shows the
    // shared flag.
    open_ = true;
    seenApproxChoice_ = SharedApproxChoice().serial;
    if (CheckBoxApprox->Checked() != SharedShowApprox()) CheckBoxApprox->SetChecked(SharedShowApprox());
  }
  // Every activation sets the shared flag from this window's box.
  SetShowApprox(CheckBoxApprox->Checked());
  if (RunIsCurrent()) {
    // Nothing the run uses has changed: it goes on, or its figure stays.
    Timer->SetEnabled(true);
    fields->ShowAll();
    // Redraws only when the box changed and a figure is showing.
    if (boxChanged && Image->Visible()) SpeedButtonDrawClick();
    return;
  }
  // tau is cleared before ResetRun and ShowFields, so the run starts at zero and EditTAU shows
  // 0.000.
  tau = 0.0;
  Timer->SetEnabled(true);
  ResetRun();
  ShowFields();
  SpeedButtonSave->Hide();
  SpeedButtonTeX->Hide();
  SpeedButtonPrint->Hide();
  SpeedButtonTable->Hide();
  EditError->Hide();
  LabelError->Hide();
}

// Half a step of slack absorbs rounding in the summed tau. With TMax 1 and dtau 0.01, the frames
// run at 0, 0.01, ..., 1.00 (101 of them) whether the last sum lands just below 1 or just above
// it.
bool TStressForm::StepPending() const { return tau < TMax() + dtau / 2; }
double TStressForm::NextCurveTime() const { return tau; }
double TStressForm::TimeAfterStep() const { return tau + dtau; }

void TStressForm::TimerTick() {
  if (StepPending()) {
    EditTAU->SetText(soil::CFormat("%12.3f", NextCurveTime()));
    // Read before the step, so tau advances by the value that held when the step began.
    const double next = TimeAfterStep();
    ButtonCalcClick();
    tau = next;
  } else {
    // After the run ends the timer keeps ticking, and each tick shows the buttons again.
    SpeedButtonSave->Show();
    SpeedButtonTeX->Show();
    SpeedButtonPrint->Show();
    SpeedButtonTable->Show();
  }
}

void TStressForm::SpeedButtonDrawClick() {
  // Takes up any choice made elsewhere first, so the figure matches the box.
  FollowApproxChoice();
  // The error stays hidden when DrawFigure returns no value.
  EditError->Hide();
  LabelError->Hide();
  if (const auto error = DrawFigure()) {
    EditError->SetText(soil::CFormat("%12.6f", *error));
    EditError->Show();
    LabelError->Show();
  }
  Image->Show();
  Image->Repaint();
}

void TStressForm::FormClose() {
  Timer->SetEnabled(false);
  // Clearing open_ and calling ForgetRun make the next activation a fresh opening with a new run.
  hide();
  open_ = false;
  ForgetRun();
  AfterClose();
}

void TStressForm::SpeedButtonHelpClick() { ShowMessage(HelpText()); }

void TStressForm::SpeedButtonSaveClick() {
  if (!SaveDialog1.Execute()) return;
  // Redraws before saving, so the bitmap holds the current figure.
  SpeedButtonDrawClick();
  Image->SaveToFile(SaveDialog1.FileName);
}

void TStressForm::SpeedButtonTeXClick() {
  if (!SaveDialog2.Execute()) return;
  const std::string path = SaveDialog2.FileName;
  suite::WriteTextFile(path, PictureText(path));
}

void TStressForm::SpeedButtonTableClick() {
  if (!SaveDialog3.Execute()) {
    // Only this output reports a cancelled dialog.
    ShowMessage("Datafile not saved");
    return;
  }
  suite::WriteTextFile(SaveDialog3.FileName, TableText());
}

void TStressForm::SpeedButtonPrintClick() {
  TPrintDialog dialog;
  if (!dialog.Execute()) return;
  TPrinter& p = Printer();
  p.BeginDoc();
  try {
    DrawPage(p.Canvas(), p.PageWidth());
  } catch (...) {
    // The document is ended on failure too, and the error then passes on to the caller.
    p.EndDoc();
    throw;
  }
  p.EndDoc();
}

}  // namespace stress_windows
