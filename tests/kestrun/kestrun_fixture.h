// The line-load program's six windows, created as the program creates them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "UnitKestrun.h"
#include "UnitKestrunS.h"
#include "UnitKestrunSxx.h"
#include "UnitKestrunSxz.h"
#include "UnitKestrunSzz.h"
#include "UnitKestrunT.h"
#include "gui_support.h"
#include "stress_window_support.h"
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
  static int RunToEnd(TFormKestrunStress* w, int limit = 100000) { return guitest::RunToEnd(w, limit); }
  static void Type(TFormKestrunStress* w, classlib::TEdit* e, const std::string& text,
                   int key = classlib::keys::Enter) {
    guitest::Type(w, e, text, key);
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
