#pragma once
// The device's vibrator, reached from game code. It vibrates unconditionally: each caller tests the
// saved vibration setting in its own Vibrate operation first.

#include <cstdint>

class Vibrator {
 public:
  Vibrator() = delete;
  /// Vibrates for `milliseconds` through the world's platform vibration service.
  static void Vibrate(std::int64_t milliseconds);
};
