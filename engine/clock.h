#pragma once
// The game clock and the one rule by which routine waits and tween progress decide that a span of
// game time has passed.

#include <cstdint>

namespace engine {

/// Game time advances in fixed frame steps (1/60 s unless set otherwise). Time is the product of the
/// frame count and the step in double, never a running float sum, so it does not drift.
class GameClock {
 public:
  explicit GameClock(double step = 1.0 / 60.0) : step_(step) {}

  /// Seconds of game time one frame adds. Usually 1/60.
  double step() const { return step_; }
  void set_step(double step);

  /// Number of the current frame: 0 before the first frame has run, then 1, 2, ...
  std::uint64_t frame() const { return frame_; }
  /// Game time in seconds at the current frame.
  double time() const { return base_time_ + static_cast<double>(frame_ - base_frame_) * step_; }

  void advance() { ++frame_; }

 private:
  double step_;
  std::uint64_t frame_ = 0;
  std::uint64_t base_frame_ = 0;  // frame at which step_ was last set
  double base_time_ = 0;
};

/// Slack for comparing sums of frame steps with a duration: thirty steps of 1/60 s add up to
/// 0.49999999999999994, and a wait of 0.5 must still end on the thirtieth frame.
inline constexpr double time_epsilon = 1e-6;

/// True once `elapsed` seconds of game time have reached `duration`. Waits and tweens both use it,
/// so that a tween of time a started with a wait of a has ended when the wait is over.
inline bool time_reached(double elapsed, double duration) { return elapsed >= duration - time_epsilon; }

}  // namespace engine
