// The line-load program's six windows, created as the program creates them.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "UnitKestrun.h"
#include "UnitKestrunS.h"
#include "UnitKestrunSxx.h"
#include "UnitKestrunSxz.h"
#include "UnitKestrunSzz.h"
#include "UnitKestrunT.h"
#include "gui_support.h"
#include "kestrun_shared_area.h"

class KestrunProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    CreateKestrunForms();
    FormKestrun->Show();
  }
  void TearDown() override {
    classlib::Application().DestroyForms();
    kestrun::Shared() = kestrun::SharedArea{};
  }
  // By the index of the main window's option group: 0 Szz, 1 Sxx, 2 Sxz, 3 S, 4 T.
  static TFormKestrunStress* Window(int option) {
    TFormKestrunStress* w[] = {FormKestrunSzz, FormKestrunSxx, FormKestrunSxz, FormKestrunS, FormKestrunT};
    return w[option];
  }
  static TFormKestrunStress* Open(int option) {
    FormKestrun->Options->SetItemIndex(option);
    return Window(option);
  }
  // Runs timer ticks until the window's run has ended (its buttons show).
  static int RunToEnd(TFormKestrunStress* w, int limit = 100000) {
    int ticks = 0;
    while (!w->SpeedButtonSave->Visible() && ticks < limit) {
      w->Timer->Tick();
      ++ticks;
    }
    return ticks;
  }
  // Types text into a field and commits it by Enter (13), Down (40), Up (38)
  // or, with key 0, by moving the focus to the check box.
  static void Type(TFormKestrunStress* w, classlib::TEdit* e, const std::string& text, int key = 13) {
    e->SetFocus();
    e->SetText(text);
    if (key == 13) QTest::keyClick(e->Widget(), Qt::Key_Return);
    if (key == 40) QTest::keyClick(e->Widget(), Qt::Key_Down);
    if (key == 38) QTest::keyClick(e->Widget(), Qt::Key_Up);
    if (key == 0) w->CheckBoxApprox->SetFocus();
  }
  // A finished short run (tmax 1, dtau 0.1: 11 frames) of one window.
  static TFormKestrunStress* Finished(int option, bool approx = false) {
    auto* w = Open(option);
    Type(w, w->EditTMAX, "1");
    Type(w, w->EditDTAU, "0.1");
    if (approx) {
      w->CheckBoxApprox->SetChecked(true);
      w->CheckBoxApproxClick();
    }
    RunToEnd(w);
    return w;
  }
};
