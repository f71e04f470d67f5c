#pragma once
// A behaviour that runs test code at fixed moments of the frame, so that a test can act where game
// code acts (update, which comes before the routines and the tween phase; late update, after them).

#include <functional>

#include "engine/behaviour.h"

namespace testing_support {

struct FrameHooks : engine::Behaviour {
  std::function<void()> on_start;
  std::function<void()> on_update;
  std::function<void()> on_late_update;

  void start() override {
    if (on_start) on_start();
  }
  void update() override {
    if (on_update) on_update();
  }
  void late_update() override {
    if (on_late_update) on_late_update();
  }
};

}  // namespace testing_support
