// A start-up probe for timing a program: when the variable
// SOIL_STARTUP_PROBE is set, the first time the given window has been
// painted (its whole widget tree, once the painting event has returned) the
// program writes "first-window <ns>" to its standard output, with the
// CLOCK_MONOTONIC time in nanoseconds, and ends at once. It uses Qt alone,
// so a bare Qt program can share the same exit path for comparison.
#pragma once

class QWidget;

namespace classlib {

// Whether SOIL_STARTUP_PROBE is set.
bool StartupProbeWanted();
// Watches w for its first paint as described above (the application object
// must exist).
void ProbeFirstPaint(QWidget* w);

}  // namespace classlib
