/*
 * Rebases the clock before changing the step, so game time does not jump.
 */
#include "engine/clock.h"

#include <cassert>

namespace engine {

void GameClock::set_step(double step) {
  assert(step > 0 && "a frame step must be positive");
  base_time_ = time();
  base_frame_ = frame_;
  step_ = step;
}

}  // namespace engine
