// The strip-load program's six windows, created as the program creates them.
#pragma once

#include <gtest/gtest.h>

#include "UnitTavrel.h"
#include "UnitTavrelS.h"
#include "UnitTavrelSxx.h"
#include "UnitTavrelSxz.h"
#include "UnitTavrelSzz.h"
#include "UnitTavrelT.h"
#include "gui_support.h"
#include "tavrel_shared_area.h"

class TavrelProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    CreateTavrelForms();
    FormTavrel->Show();
  }
  void TearDown() override {
    classlib::Application().DestroyForms();
    tavrel::Shared() = tavrel::SharedArea{};
  }
  TFormTavrelStress* Window(int option) {
    TFormTavrelStress* w[] = {FormTavrelSzz, FormTavrelSxx, FormTavrelSxz, FormTavrelS, FormTavrelT};
    return w[option];
  }
  // Runs timer ticks until the window's run has ended (its buttons show).
  static int RunToEnd(TFormTavrelStress* w, int limit = 100000) {
    int ticks = 0;
    while (!w->SpeedButtonSave->Visible() && ticks < limit) {
      w->Timer->Tick();
      ++ticks;
    }
    return ticks;
  }
};
