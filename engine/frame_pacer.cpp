/*
 * Turns real time into whole logic frames, carrying the remainder over, and spaces displayed
 * frames on a grid of deadlines.
 */
#include "engine/frame_pacer.h"

#include <cassert>
#include <cmath>

namespace engine {

FramePacer::FramePacer(double logic_step, int max_logic_frames) : step_(logic_step), max_(max_logic_frames) {
  assert(logic_step > 0 && max_logic_frames >= 1);
}

int FramePacer::begin_frame(double now) {
  if (!started_) {
    started_ = true;
    last_ = now;
    return 1;
  }
  // A clock reading that goes backwards counts as no time.
  const double elapsed = now > last_ ? now - last_ : 0;
  last_ = now;
  owed_ += elapsed;
  const double due = std::floor((owed_ + tolerance) / step_);
  if (due > max_) {
    owed_ = 0;  // too far behind: drop the rest rather than skip game time
    return max_;
  }
  const int n = static_cast<int>(due);
  // Can go slightly negative: 0.016 s counts as one 1/60 s step and leaves about -0.0007, which
  // later frames pay back, so the tolerance never adds game time.
  owed_ -= n * step_;
  return n;
}

double FramePacer::next_frame_time(double now, int fps) {
  if (fps <= 0) return now;
  const double interval = 1.0 / fps;
  if (!grid_ || now - deadline_ > interval) {
    grid_ = true;
    deadline_ = now;
  }
  deadline_ += interval;
  return deadline_;
}

}  // namespace engine
