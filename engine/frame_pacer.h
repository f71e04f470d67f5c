#pragma once
// The real-time loop's arithmetic. Game logic advances in fixed frames (1/60 s of game time each);
// the window shows frames at a target rate. For each displayed frame the pacer says how many logic
// frames real time asks for: usually one; more when the displayed frame came late, so the game
// keeps up with the clock; never more than a cap, and the time beyond the cap is dropped: a machine
// too slow for the game makes it run slower, it never makes it skip. All times are seconds of a
// monotonic clock; the class reads no clock itself.

namespace engine {

class FramePacer {
 public:
  /// `logic_step`: seconds of real time per logic frame. `max_logic_frames`: the cap per displayed frame.
  explicit FramePacer(double logic_step = 1.0 / 60.0, int max_logic_frames = 4);

  /// A displayed frame begins at `now`. Returns the logic frames to run before drawing it (0 to
  /// the cap). The first frame runs one.
  int begin_frame(double now);

  /// When the next displayed frame should begin, for `fps` frames per second (0 or less: at once),
  /// asked after drawing a frame at `now`. Frames are spaced on a fixed grid, so that sleeping a
  /// little long does not lower the rate; a loop more than a frame behind starts a new grid.
  double next_frame_time(double now, int fps);

  double logic_step() const { return step_; }
  int max_logic_frames() const { return max_; }

  /// Jitter forgiven when counting frames: a display interval this much short of a step still
  /// counts as one, so a steady 60 Hz loop runs exactly one logic frame per displayed frame.
  static constexpr double tolerance = 0.002;

 private:
  double step_;
  int max_;
  bool started_ = false;
  double last_ = 0;
  double owed_ = 0;  // real time not yet turned into logic frames
  bool grid_ = false;
  double deadline_ = 0;
};

}  // namespace engine
