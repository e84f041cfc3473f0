// The latest choice a user made with the "Show Approximate Solution" box of
// any stress window of a program: the boxes of the program's other windows
// follow it. It lives beside the program's shared parameters.
#pragma once

namespace stress_windows {

struct ApproxChoice {
  int serial = 0;   // how many choices were made
  bool on = false;  // the latest one
};

}  // namespace stress_windows
