// Helpers of the tests of the stress windows of both stress programs: typing
// into fields, running a window to the end of its run, redrawing its figure
// with a logged canvas, printing it to a PDF file, reading a written file.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "application.h"
#include "canvas_log.h"
#include "gui_support.h"
#include "param_field.h"
#include "printer.h"
#include "stress_form.h"
#include "text_files.h"

namespace guitest {

// Gives parameter fields another change handler for the life of the guard
// and puts their own handlers back when it ends, also when a failing
// assertion leaves the scope early: nothing is left that refers to the
// caller's locals.
class ChangeHandlers {
 public:
  ChangeHandlers(std::initializer_list<suite::ParamField*> fields, const std::function<void()>& handler) {
    for (suite::ParamField* f : fields) {
      saved_.push_back({f, f->OnChange});
      f->OnChange = handler;
    }
  }
  ~ChangeHandlers() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) it->field->OnChange = it->handler;
  }
  ChangeHandlers(const ChangeHandlers&) = delete;
  ChangeHandlers& operator=(const ChangeHandlers&) = delete;

 private:
  struct Saved {
    suite::ParamField* field;
    std::function<void()> handler;
  };
  std::vector<Saved> saved_;
};

// Types text into a field and commits it by Enter, Down, Up (classlib::keys)
// or, with key 0, by moving the focus to the check box.
inline void Type(stress_windows::TStressForm* w, classlib::TEdit* e, const std::string& text,
                 int key = classlib::keys::Enter) {
  Type(e, text, key);
  if (key == 0) w->CheckBoxApprox->SetFocus();
}

// Runs timer ticks until the window's run has ended (its buttons show).
inline int RunToEnd(stress_windows::TStressForm* w, int limit = 100000) {
  int ticks = 0;
  while (!w->SpeedButtonSave->Visible() && ticks < limit) {
    w->Timer->Tick();
    ++ticks;
  }
  return ticks;
}

// Draws the window's figure once more with the image canvas logged.
inline std::vector<Op> Redraw(stress_windows::TStressForm* w) {
  std::vector<std::string> log;
  w->Image->Canvas().SetLog(&log);
  w->SpeedButtonDrawClick();
  w->Image->Canvas().SetLog(nullptr);
  return ParseLog(log);
}

// Prints the window's figure to a PDF file on an A4 page at 600 dots per
// inch through its print button; returns the log of the printer canvas.
inline std::vector<std::string> PrintLog(stress_windows::TStressForm* w, const std::string& pdf,
                                         int* pageWidth = nullptr) {
  std::vector<std::string> log;
  classlib::SetPrintHook([pdf](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    p.setResolution(600);
    p.setFullPage(true);
    p.setPageSize(QPageSize(QPageSize::A4));
    return true;
  });
  classlib::Printer().SetLog(&log);
  w->SpeedButtonPrint->Click();
  classlib::Printer().SetLog(nullptr);
  if (pageWidth) *pageWidth = classlib::Printer().PageWidth();
  return log;
}

// The order in which the Tab key visits the given widgets, from the first.
inline std::vector<QWidget*> TabOrder(const std::vector<QWidget*>& among) {
  std::vector<QWidget*> order;
  if (among.empty()) return order;
  QWidget* w = among.front();
  do {
    if (std::find(among.begin(), among.end(), w) != among.end()) order.push_back(w);
    w = w->nextInFocusChain();
  } while (w != nullptr && w != among.front() && order.size() <= among.size());
  return order;
}

}  // namespace guitest
