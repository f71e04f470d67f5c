#pragma once
// The phone's vibrator, reached through the platform's vibration service of the current world.
// It vibrates unconditionally: whether the player allows vibration is each caller's own test.

#include <cstdint>

class Vibrator {
 public:
  Vibrator() = delete;

  /// Vibrates for `milliseconds`, once per call.
  static void Vibrate(std::int64_t milliseconds);
};
