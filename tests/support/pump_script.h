// Scripts what arrives while a handler lets the message loop run
// (classlib::ProcessMessages): each pump is numbered from 1 on, nested pumps
// included, and the actions given for a number run at that pump (a commit,
// a click, a close, a timer tick). The script is the pump hook while it
// lives; no pump ever blocks or reaches Qt's own loop meanwhile.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "application.h"

namespace guitest {

class PumpScript {
 public:
  PumpScript() {
    classlib::SetProcessMessagesHook([this] { Pump(); });
  }
  ~PumpScript() { classlib::SetProcessMessagesHook({}); }
  PumpScript(const PumpScript&) = delete;
  PumpScript& operator=(const PumpScript&) = delete;

  // Runs action at pump n (1 = the next pump after the script was made).
  PumpScript& At(int n, std::function<void()> action) {
    actions_.emplace(n, std::move(action));
    return *this;
  }
  // Runs action at every pump, before the actions given for its number.
  PumpScript& Every(std::function<void()> action) {
    every_ = std::move(action);
    return *this;
  }
  int Pumps() const { return pumps_; }
  // How deep pumps were nested in one another (1: no pump inside an action).
  int MaxDepth() const { return maxDepth_; }
  int Depth() const { return depth_; }

 private:
  void Pump() {
    const int n = ++pumps_;
    struct Level {
      int& d;
      explicit Level(int& depth) : d(depth) { ++d; }
      ~Level() { --d; }
    } level(depth_);
    maxDepth_ = std::max(maxDepth_, depth_);
    if (every_) {
      const auto every = every_;
      every();
    }
    std::vector<std::function<void()>> now;
    const auto range = actions_.equal_range(n);
    for (auto it = range.first; it != range.second; ++it) now.push_back(it->second);
    for (const auto& a : now) a();
  }
  std::multimap<int, std::function<void()>> actions_;
  std::function<void()> every_;
  int pumps_ = 0, depth_ = 0, maxDepth_ = 0;
};

}  // namespace guitest
