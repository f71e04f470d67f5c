/*
 * Each late update turns pointer presses and releases into frame routines, then moves the hand
 * towards the pointer's world position.
 */
#include "core/Finger.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Tarn_Engine {

void Finger::late_update() {
  const engine::Input& in = world().input();
  // The flag pairs the events: a release plays only after a press was seen here.
  if (in.pointer_went_down() && !pressed) {
    pressed = true;
    start_routine(PressRoutine());
  }
  if (in.pointer_went_up() && pressed) {
    pressed = false;
    start_routine(ReleaseRoutine());
  }
  // Without a camera the hand still plays its frames but stays in place.
  if (!cam) return;
  const engine::Vec3 w = cam->screen_to_world(in.pointer());
  engine::Vec3 p = transform().position();
  // With the pointer at 10, x goes from 0 to 2, then 3.6, then 4.88. The step is per frame,
  // whatever the frame's length.
  p.x += 0.2f * (w.x - p.x);
  p.y += 0.2f * (w.y - p.y);
  p.z += 0.2f * (0 - p.z);
  transform().set_position(p);
}

void Finger::ShowOnly(int frame) {
  for (int k = 0; k < 3; ++k) {
    if (engine::GameObject* g = Fingers[static_cast<std::size_t>(k)].get()) g->set_active(k == frame);
  }
}

engine::Routine Finger::PressRoutine() {
  for (int frame : {0, 1, 2}) {
    ShowOnly(frame);
    co_await engine::wait(0.01);
  }
}

engine::Routine Finger::ReleaseRoutine() {
  for (int frame : {2, 1, 0}) {
    ShowOnly(frame);
    co_await engine::wait(0.01);
  }
}

}  // namespace Tarn_Engine
