// The pattern of the stress windows of the strip-load and line-load
// programs: a lime bar with its speed buttons, the parameter fields, the
// time, the approximation check box, the maximum error and the figure,
// animated on a 10 ms timer. A window starts its run at time zero when it is
// opened, and again on an activation that finds a value of the run changed
// (a field of its own, a shared parameter changed in another window or by
// closing one); any other activation leaves the run going on, or the
// finished figure and its buttons as they are. Each tick computes and draws
// one step or frame until the run has reached its maximum time, then the
// output buttons appear. A program's windows derive from this class and
// supply their fields, their calculation, their figure and their outputs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "approx_choice.h"
#include "forms.h"
#include "param_field.h"

namespace stress_windows {

class TStressForm : public classlib::TForm {
 public:
  TStressForm(const std::string& name, const std::string& caption);
  ~TStressForm() override;

  // Life cycle.
  void FormActivate();
  void FormClose();
  void TimerTick();
  void SpeedButtonHelpClick();
  void SpeedButtonSaveClick();

  // What each program supplies.
  virtual std::string HelpText() const = 0;
  // The maximum time of the current run (from the parameters it started with).
  virtual double TMax() const = 0;
  // Activation: the run starts afresh (TStressWindow).
  virtual void ResetRun() = 0;
  // Whether the run was started since the window was opened, with the values
  // it would start from now (TStressWindow).
  virtual bool RunIsCurrent() = 0;
  // Closing: the next opening starts a new run.
  virtual void ForgetRun() = 0;
  // The timer: whether a step or frame is still to come, the time of the
  // curve it computes (shown in EditTAU as it is computed), and tau after it.
  // By default a frame at each tau = 0, dtau, 2 dtau, ... up to within
  // dtau/2 of the maximum time.
  virtual bool StepPending() const;
  virtual double NextCurveTime() const;
  virtual double TimeAfterStep() const;
  // The approximation flag that all windows of a program share, and the
  // latest choice a user made with the check box of any of its windows. A
  // window being opened shows the shared flag; an open window's box follows
  // the choices made in the other windows (at its next redraw or
  // activation), and a reset of the shared flag that nobody chose (closing
  // a line-load window) leaves it as it is. An activation takes the flag
  // from the window's own box.
  virtual bool SharedShowApprox() const = 0;
  virtual void SetShowApprox(bool on) = 0;
  virtual ApproxChoice& SharedApproxChoice() = 0;
  // A click of the window's own box: the flag and the latest choice.
  void ChooseApprox();
  // One step or frame at the current tau, then the figure.
  virtual void ButtonCalcClick() = 0;
  // The figure on the window's image, with the maximum error when the
  // figure gives one.
  void SpeedButtonDrawClick();
  // Draws the figure on the image; returns the maximum error to show.
  virtual std::optional<double> DrawFigure() = 0;
  virtual void CheckBoxApproxClick() = 0;
  // After the window has been hidden by its close box.
  virtual void AfterClose() = 0;
  // The outputs write what the window shows; none of them computes.
  void SpeedButtonTeXClick();
  void SpeedButtonTableClick();
  void SpeedButtonPrintClick();
  // The texts of the PiCTeX picture (labelled from the chosen file name) and
  // of the text table, and the printed figure on a page of the given width.
  virtual std::string PictureText(const std::string& chosenPath) const = 0;
  virtual std::string TableText() const = 0;
  virtual void DrawPage(classlib::TCanvas& c, int pageWidth) const = 0;

  // Per-window time state.
  double tau = 0.0;
  double dtau = 0.01;
  int npoints = 1000;

  std::unique_ptr<classlib::TPanel> PanelMain;
  std::unique_ptr<classlib::TSpeedButton> SpeedButtonHelp, SpeedButtonSave, SpeedButtonTeX, SpeedButtonTable,
      SpeedButtonPrint;
  std::unique_ptr<classlib::TLabel> LabelTAU, LabelError;
  std::unique_ptr<classlib::TEdit> EditTAU, EditError;
  std::unique_ptr<classlib::TCheckBox> CheckBoxApprox;
  std::unique_ptr<classlib::TImage> Image;
  std::unique_ptr<classlib::TTimer> Timer;
  classlib::TSaveDialog SaveDialog1, SaveDialog2, SaveDialog3;

  // The parameter fields, in the order of the window's table.
  std::unique_ptr<suite::FieldTable> fields;

 protected:
  // Builders for the constructors of the programs' windows.
  void BuildBar(const std::string& panelCaption);
  // The parameter fields of the window's table; the fields of its ring
  // restart the run when their value changes.
  void BuildFields(const std::vector<suite::FieldRow>& rows);
  void BuildCommon(const std::string& tauLabel, int tauLabelLeft, int approxLeft, int approxTop);
  // Tab order over the fields (indices) with -1 standing for the check box.
  void SetTabs(const std::vector<int>& order);
  // Sets the starting folder and default name of the three save dialogs.
  void SetupDialogs(const std::string& defaultName);
  void ShowFields();
  // The check box takes the latest choice made in another window, when
  // there is one it has not seen; called on activation and by every redraw.
  // Returns whether the box changed.
  bool FollowApproxChoice();

 private:
  int seenApproxChoice_ = 0;
  bool open_ = false;  // activated since it was last closed
};

// A stress window whose run keeps the parameters it was started with. A run
// starts from a copy of the program's shared parameters, with the Rayleigh
// constants of its nu, and the window's time step; the maximum time, the
// figure and the outputs read that copy until the next start, whatever
// another window commits to the shared parameters meanwhile. An activation
// starts a new run when the shared parameters or the time step differ from
// the run's copy. Params holds at least tmax and compares with ==.
template <class Params>
class TStressWindow : public TStressForm {
 public:
  using TStressForm::TStressForm;

  // The parameters of the current run.
  const Params& RunParams() const { return runParams_; }
  double TMax() const final { return runParams_.tmax; }
  void ResetRun() final {
    runParams_ = SharedParams();
    runDtau_ = dtau;
    started_ = true;
    StartRun(runParams_);
  }
  bool RunIsCurrent() final { return started_ && dtau == runDtau_ && SharedParams() == runParams_; }
  void ForgetRun() final { started_ = false; }

 protected:
  // The shared parameters as a run starts from them (the Rayleigh constants
  // of their nu included).
  virtual Params SharedParams() = 0;
  // Starts the run: its abscissae and cleared time integrals.
  virtual void StartRun(const Params& p) = 0;

 private:
  Params runParams_;
  double runDtau_ = 0.0;
  bool started_ = false;
};

}  // namespace stress_windows
