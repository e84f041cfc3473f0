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
#include "stress_window_support.h"
#include "tavrel_shared_area.h"

// Each test starts from a cleared script and fresh forms with the main window shown; TearDown
// destroys the forms, then resets the shared area so no committed parameter or flag reaches the
// next test.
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
    // Indexed by the main window's option: 0 Szz, 1 Sxx, 2 Sxz, 3 S, 4 T; option must lie in 0..4.
    TFormTavrelStress* w[] = {FormTavrelSzz, FormTavrelSxx, FormTavrelSxz, FormTavrelS, FormTavrelT};
    return w[option];
  }
  static int RunToEnd(TFormTavrelStress* w, int limit = 100000) { return guitest::RunToEnd(w, limit); }
  static void Type(TFormTavrelStress* w, classlib::TEdit* e, const std::string& text, int key = classlib::keys::Enter) {
    guitest::Type(w, e, text, key);
  }
};
