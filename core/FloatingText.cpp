/*
 * Provides two routines that can run side by side on one text: one moves the object, the other
 * shrinks it and finally destroys it.
 */
#include "core/FloatingText.h"

#include <cmath>

#include "core/TweenExtensions.h"
#include "engine/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

engine::Routine FloatingText::getUpRoutine(double delay) {
  if (delay > 0) co_await engine::wait(delay);
  // The three seconds are counted from the end of the delay.
  double elapsed = 0;
  while (!engine::time_reached(elapsed, 3.0)) {
    engine::Transform& t = transform();
    const double rad = t.rotation() * 3.14159265358979323846 / 180.0;
    // The object's own up axis: its local y turned by its rotation.
    const engine::Vec3 up{static_cast<float>(-std::sin(rad)), static_cast<float>(std::cos(rad)), 0};
    // At a rotation of 90 degrees, up is (-1, 0), so the text moves left. The rotation is read
    // again each frame, so turning the object bends its path.
    t.set_position(t.position() + up * 0.015f);
    co_await engine::next_frame();
    elapsed += world().delta_time();
  }
}

engine::Routine FloatingText::FadeAndDestroyRoutine(double hold, float shrink) {
  co_await engine::wait(hold);
  TweenExtensions::ScaleTo(game_object(), {0, 0, 0}, shrink, 0, EaseType::easeInCubic);
  // Lasts as long as the tween, so the object is destroyed only once its shrink time has passed.
  co_await engine::wait(shrink);
  world().destroy(game_object());
}
