/*
 * Starts six endless routines, one per group of eight dots, that animate scale, while the trigger
 * callbacks change colour. Both work on the same list of dots.
 */
#include "core/AimDotRows.h"

#include <cassert>

#include "core/TweenExtensions.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void AimDotRows::awake() {
  assert(rends.size() == 48 && rends[0] && "the guide template sets its 48 dots");
  startcolor = rends[0]->color();
  start_routine(Animate1Routine());
  start_routine(Animate2Routine());
  start_routine(Animate3Routine());
  start_routine(Animate4Routine());
  start_routine(Animate5Routine());
  start_routine(Animate6Routine());
}

// The pop time and scale are read once, before the loop. Group 2 pops dots 16 to 23, then begins
// again at 16. Waiting the full pop time starts each dot's tween only when the previous one's time
// is up.
engine::Routine AimDotRows::animate(int group) {
  const float time = pop_time();
  const float amount = pop_scale();
  for (;;) {
    for (int k = 8 * group; k < 8 * group + 8; ++k) {
      const engine::Ref<engine::Graphic> dot = rends[static_cast<std::size_t>(k)];
      TweenExtensions::ScaleFrom(dot.object(), {amount, amount, 1}, time, 0);
      co_await engine::wait(time);
    }
  }
}

void AimDotRows::paint(engine::Color c) {
  for (const engine::Ref<engine::Graphic>& dot : rends) {
    if (dot) dot->set_color(c);
  }
}

void AimDotRows::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("wrongway")) paint({1, 0, 0, 1});
}

void AimDotRows::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().compare_tag("wrongway")) paint(startcolor);
}
