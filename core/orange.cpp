#include "core/orange.h"

#include "core/TweenExtensions.h"
#include "core/blade_test.h"
#include "core/respawner.h"
#include "engine/scene/world.h"

// The draw is made in start, after the level script's own start draw: a level's template creates its
// script before its fruits, so the level's direction is the first number drawn, as when the script
// stood alone.
void orange::start() {
  Dir = world().random().value() < 0.5f ? -15.0f : 15.0f;
  start_routine(liteRotateRutin());
}

engine::Routine orange::liteRotateRutin() {
  for (;;) {
    TweenExtensions::RotateTo(game_object(), {0, 0, Dir}, 1.5f, 0, EaseType::linear);
    co_await engine::wait(1.5);
    TweenExtensions::RotateTo(game_object(), {0, 0, -Dir}, 1.5f, 0, EaseType::linear);
    co_await engine::wait(1.5);
  }
}

void orange::on_trigger_enter(engine::Collider& other) {
  if (!is_blade_body(other)) return;
  if (game_object().destroy_pending()) return;  // already burst in this frame
  if (Crash_Efftkt) world().instantiate(*Crash_Efftkt, transform().position(), 0);
  respawner::with_i([](respawner& r) { r.start_routine(r.ChekFruitsRutine()); });
  world().destroy(game_object());
}
