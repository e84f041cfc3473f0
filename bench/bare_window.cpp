// The smallest Qt Widgets program with one window, for comparing the suite's
// start-up time with Qt's own: an application object and one plain window
// shown, with the same start-up probe (SOIL_STARTUP_PROBE) as the programs.
// With the argument "label" the window shows one line of text, so that Qt's
// font set-up (the font configuration and database) is part of its start.
// With the argument "timer" the window runs a 1 ms timer that does nothing:
// the least an open window with such a timer costs (scripts/cpu_share.sh).
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.resize(400, 300);
  if (argc > 1 && std::strcmp(argv[1], "label") == 0) new QLabel("Bare window", &window);
  QTimer timer;
  if (argc > 1 && std::strcmp(argv[1], "timer") == 0) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
  }
  if (classlib::StartupProbeWanted()) classlib::ProbeFirstPaint(&window);
  window.show();
  return app.exec();
}
