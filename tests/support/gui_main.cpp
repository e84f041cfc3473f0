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
  // Qt's runtime folder, where none is set, in a temporary folder of the
  // tests' own (removed at the end like every other).
  if (!std::getenv("XDG_RUNTIME_DIR")) ::setenv("XDG_RUNTIME_DIR", guitest::TempDir().c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  classlib::Application().Initialize(argc, argv);
  classlib::Screen::Set(1024, 768);
  classlib::TTimer::SetManual(true);
  guitest::InstallScripts();
  return RUN_ALL_TESTS();
}
