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
  // Types text into the field and commits it by Enter (13), Down (40) or Up (38).
  void Type(const std::string& text, int key = 13) {
    w->EditNU->SetFocus();
    w->EditNU->SetText(text);
    const Qt::Key k = key == 13 ? Qt::Key_Return : key == 40 ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyClick(w->EditNU->Widget(), k);
  }
  TFormOstrem* w = nullptr;
};
