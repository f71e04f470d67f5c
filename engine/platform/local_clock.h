#pragma once
// The device's own clock, in seconds: wall-clock time, unlike the game clock (engine/clock.h),
// which counts frames. Tests replace it with a ManualClock.

namespace engine {

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  /// Seconds of local time since 1970-01-01 00:00 (local time: the UTC offset is added).
  virtual double now() const = 0;
};

/// A clock that shows what it is told.
class ManualClock : public LocalClock {
 public:
  explicit ManualClock(double start = 0) : now_(start) {}
  double now() const override { return now_; }
  void set(double seconds) { now_ = seconds; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace engine
