// The smallest Qt Widgets program with one window, for comparing the suite's
// start-up time with Qt's own: an application object and one plain window
// shown, with the same start-up probe (SOIL_STARTUP_PROBE) as the programs.
#include <QApplication>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.resize(400, 300);
  if (classlib::StartupProbeWanted()) classlib::ProbeFirstPaint(&window);
  window.show();
  return app.exec();
}
