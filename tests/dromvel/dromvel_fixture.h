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
  static void Type(classlib::TEdit* e, const std::string& text, int key = classlib::keys::Enter) {
    guitest::Type(e, text, key);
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
