// The point-load program's window, created as the program creates it.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "UnitOstrem.h"
#include "gui_support.h"

class OstremProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    CreateOstremForms();
    w = FormOstrem;
    w->Show();
  }
  void TearDown() override { classlib::Application().DestroyForms(); }
  // Types text into the field and commits it by Enter, Down or Up (classlib::keys).
  void Type(const std::string& text, int key = classlib::keys::Enter) { guitest::Type(w->EditNU, text, key); }
  TFormOstrem* w = nullptr;
};
