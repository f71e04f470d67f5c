/*
 * Two draws made at creation steer both routines: possibility, true about 55 times in 100, decides
 * whether a half shrinks, and scaleRightHalf picks which. The chosen half shrinks while
 * GravityRoutine raises its gravity each frame, and the other gets a random gravity scale. Without
 * shrinking, both halves get random scales and GravityRoutine ends at once.
 */
#include "core/crashEffect.h"

#include <cassert>

#include "core/GameData.h"
#include "core/TweenExtensions.h"
#include "core/Vibrator.h"
#include "engine/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void crashEffect::awake() {
  engine::World& w = world();
  engine::Random& rnd = w.random();
  const engine::Vec3 here = transform().position();
  // The draws share the world's generator, so adding or moving one changes what the later ones
  // return.
  scaleRightHalf = rnd.value() < 0.5f;
  possibility = rnd.value() < 0.55f;
  if (mini_splash_effekt) w.instantiate(*mini_splash_effekt, here, 0);
  Magnitude = static_cast<float>(rnd.range(65, 95));
  assert(LeftHalf && RightHalf && "the burst template sets both halves");
  // The bodies are looked up before the pushes below and before the routines that use them.
  rb_LeftHalf = LeftHalf->get_component<engine::Body>();
  rb_RightHalf = RightHalf->get_component<engine::Body>();
  assert(rb_LeftHalf && rb_RightHalf && "both halves carry a body");
  rb_LeftHalf->add_force({-Magnitude, 0}, engine::ForceMode::Force);
  rb_RightHalf->add_force({Magnitude, 0}, engine::ForceMode::Force);
  if (splash_effekt) w.instantiate(*splash_effekt, here, 0);
  for (const engine::Template* decal : {clacs_effekt_1, clacs_effekt_2}) {
    // Drawn before the test of the template, so an unset decal still uses up its draw.
    const int angle = rnd.range(-180, 180);
    if (decal) w.instantiate(*decal, here, angle);
  }
  Vibrate(55);
  w.destroy(game_object(), 5);
  Sourse = game_object().get_component<engine::AudioSource>();
  if (Sourse) {
    Sourse->pitch = rnd.range(0.9f, 1.1f);
    Sourse->play();
  }
  start_routine(ScaleRoutine());
  start_routine(GravityRoutine());
}

void crashEffect::Vibrate(std::int64_t millisecods) {
  if (GameData::Vibration()) Vibrator::Vibrate(millisecods);
}

engine::Routine crashEffect::ScaleRoutine() {
  engine::Random& rnd = world().random();
  if (possibility) {
    const float time = rnd.range(0.3f, 0.35f);
    const float delay = rnd.range(0.4f, 0.42f);
    const engine::ObjectRef shrinking = scaleRightHalf ? RightHalf : LeftHalf;
    const engine::Ref<engine::Body> other = scaleRightHalf ? rb_LeftHalf : rb_RightHalf;
    TweenExtensions::ScaleTo(shrinking, {0.75f, 0.75f, 0}, time, delay, EaseType::easeInSine);
    if (other) other->set_gravity_scale(rnd.range(0.8f, 1.1f));
  } else {
    if (rb_LeftHalf) rb_LeftHalf->set_gravity_scale(rnd.range(0.8f, 1.1f));
    if (rb_RightHalf) rb_RightHalf->set_gravity_scale(rnd.range(0.8f, 1.1f));
  }
  // The body has no co_await, so this statement is what makes it a coroutine.
  co_return;
}

engine::Routine crashEffect::GravityRoutine() {
  if (!possibility) co_return;
  const engine::Ref<engine::Body> half = scaleRightHalf ? rb_RightHalf : rb_LeftHalf;
  const double until = scaleRightHalf ? 2.0 : 1.75;
  // Counting starts at 1, so the right half gains gravity for about 1 s (until 2.0) and the left
  // for about 0.75 s (until 1.75).
  double i = 1;
  do {
    if (half) half->set_gravity_scale(half->gravity_scale() + 0.075f);
    co_await engine::next_frame();
    i += world().delta_time();
  } while (!engine::time_reached(i, until));
}
