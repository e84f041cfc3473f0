// The moving-load program's window, created and shown as the program does it.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <string>

#include "UnitDromvel.h"
#include "gui_support.h"

class DromvelProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::Script().Clear();
    classlib::SetProcessMessagesHook(nullptr);
    CreateDromvelForms();
    w = FormDromvel;
    w->Show();
  }
  void TearDown() override {
    classlib::SetProcessMessagesHook(nullptr);
    classlib::Application().DestroyForms();
  }
  // Types text into an edit and commits it by Enter (13), Down (40) or Up (38).
  void Type(classlib::TEdit* e, const std::string& text, int key = 13) {
    e->SetFocus();
    e->SetText(text);
    const Qt::Key k = key == 13 ? Qt::Key_Return : key == 40 ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyClick(e->Widget(), k);
  }
  // The folder for PNGs of the window, when SOIL_SNAPSHOT_DIR names one.
  static const char* SnapshotDir() {
    const char* d = std::getenv("SOIL_SNAPSHOT_DIR");
    return d && *d ? d : nullptr;
  }
  void Snapshot(const std::string& name) {
    if (const char* d = SnapshotDir()) classlib::RenderToPng(w, std::string(d) + "/" + name + ".png");
  }
  TFormDromvel* w = nullptr;
};
