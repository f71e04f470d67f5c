#pragma once
// The device's local date and time, as the advertising layer reads it to pace its ads.
//
// This is wall-clock time, not game time: it goes on while the game is paused, and it jumps when the
// user sets the clock or the time zone changes. The clock is replaceable per world, so that tests
// (and tools) can set it, step it and turn it back.

#include <chrono>
#include <memory>

namespace ads {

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

/// The local clock of the current world: the device's unless replaced.
LocalClock& local_clock();
/// Replaces the current world's local clock (for the rest of that world's life).
void set_local_clock(std::shared_ptr<LocalClock> clock);

}  // namespace ads
