/*
 * Schedules the removal and starts the fade together; the fade stops before painting a negative
 * alpha, and its last value stays.
 */
#include "core/clacs.h"

#include "engine/scene/world.h"

void clacs::awake() {
  world().destroy(game_object(), 7);
  start_routine(Hide());
}

engine::Routine clacs::Hide() {
  float f = 1;
  for (;;) {
    if (rend) {
      engine::Color c = rend->color();
      c.a = f;
      rend->set_color(c);
    }
    co_await engine::next_frame();
    f -= 0.7f * static_cast<float>(world().delta_time());
    if (f < 0) break;
  }
}
