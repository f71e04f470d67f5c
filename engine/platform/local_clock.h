#pragma once
// The device's local date and time: wall-clock time, not game time (engine/clock.h counts frames).
// It goes on while the game is paused, and it jumps when the user sets the clock or the time zone
// changes. The world's platform services (engine/platform/platform.h) hold the one in use, so that
// tests and tools can set it, step it and turn it back.

#include <chrono>

namespace engine {

/// A date and time on the device's local clock, to the microsecond.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  /// The current local date and time.
  virtual LocalDateTime now() const = 0;
};

/// The device's clock: the system's wall clock shifted by the current local offset from UTC.
class DeviceLocalClock : public LocalClock {
 public:
  LocalDateTime now() const override;
};

/// A clock that stands still until it is set or advanced.
class ManualLocalClock : public LocalClock {
 public:
  explicit ManualLocalClock(LocalDateTime start = LocalDateTime{}) : now_(start) {}
  LocalDateTime now() const override { return now_; }
  void set(LocalDateTime t) { now_ = t; }
  /// Moves the clock by `seconds` (negative: back).
  void advance(double seconds);

 private:
  LocalDateTime now_;
};

/// Seconds, fractions included, from `from` to `to`; negative when `to` is earlier.
double seconds_between(LocalDateTime from, LocalDateTime to);

}  // namespace engine
