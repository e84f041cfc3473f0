// Test entry for window tests: Qt's offscreen platform, a 1024 x 768
// screen, timers driven by the tests, and scripted message boxes and save
// dialogs (see gui_support.h).
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms.h"
#include "gui_support.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Run as a user with comma-decimal regional settings would.
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  ::testing::InitGoogleTest(&argc, argv);
  classlib::Application().Initialize(argc, argv);
  classlib::Screen::Set(1024, 768);
  classlib::TTimer::SetManual(true);
  guitest::InstallScripts();
  return RUN_ALL_TESTS();
}
