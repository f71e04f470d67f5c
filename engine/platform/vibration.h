#pragma once
// The device's vibrator. A desktop has none: its service does nothing but log at debug level.

#include <cstdint>

namespace engine {

class VibrationService {
 public:
  virtual ~VibrationService() = default;
  /// Vibrates for `milliseconds`, unconditionally (settings are the caller's business).
  virtual void vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace engine
