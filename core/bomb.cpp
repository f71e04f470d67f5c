/*
 * Three endless routines animate the bomb independently: one sways the object, one flicks the
 * spark and one pulses its size. The trigger handler ends it all by flagging the shot on the
 * respawner, setting off the effects and destroying the object.
 */
#include "core/bomb.h"

#include "core/GameData.h"
#include "core/TweenExtensions.h"
#include "core/UI_manager.h"
#include "core/Vibrator.h"
#include "core/blade_test.h"
#include "core/respawner.h"
#include "engine/scene/world.h"

// Drawn in start for the same reason as the fruit's sway (see orange.cpp).
void bomb::start() {
  Dir = world().random().value() < 0.5f ? -1.0f : 1.0f;
  start_routine(liteRotateRutin());
  start_routine(SparkRotateRutin());
  start_routine(SparkScaleRutin());
}

engine::Routine bomb::liteRotateRutin() {
  for (;;) {
    // Each wait equals the tween's length, so one swing ends as the next begins. With Dir = -1 the
    // first goes to -15 degrees and the second to 15.
    TweenExtensions::RotateTo(game_object(), {0, 0, 15 * Dir}, 1.5f, 0, EaseType::linear);
    co_await engine::wait(1.5);
    TweenExtensions::RotateTo(game_object(), {0, 0, -15 * Dir}, 1.5f, 0, EaseType::linear);
    co_await engine::wait(1.5);
  }
}

engine::Routine bomb::SparkRotateRutin() {
  struct Step {
    float a;
    double w;
  };
  // A turn takes 0.15 s, so even the 0.17 s wait lets it finish. The fifth step repeats the angle
  // already held, and a cycle lasts 6 * 0.17 + 2 * 1.25 = 3.52 s.
  static constexpr Step cycle[] = {{15, 0.17},  {-15, 0.17}, {15, 0.17},  {-15, 1.25},
                                   {-15, 0.17}, {15, 0.17},  {-15, 0.17}, {-15, 1.25}};
  for (;;) {
    for (const Step& s : cycle) {
      TweenExtensions::RotateTo(Spark, {0, 0, s.a * Dir}, 0.15f, 0, EaseType::easeInExpo);
      co_await engine::wait(s.w);
    }
  }
}

engine::Routine bomb::SparkScaleRutin() {
  for (;;) {
    TweenExtensions::ScaleTo(Spark, {0.45f, 0.45f, 0}, 0.2f, 0, EaseType::linear);
    co_await engine::wait(0.205);
    TweenExtensions::ScaleTo(Spark, {0.9f, 0.9f, 0}, 0.2f, 0, EaseType::linear);
    co_await engine::wait(0.205);
  }
}

void bomb::Vibrate(std::int64_t millisecods) {
  if (GameData::Vibration()) Vibrator::Vibrate(millisecods);
}

void bomb::on_trigger_enter(engine::Collider& other) {
  if (!is_blade_body(other)) return;
  if (game_object().destroy_pending()) return;  // already exploded in this frame
  respawner::with_i([](respawner& r) { r.isBomb = true; });
  if (Explosion_Effekt) world().instantiate(*Explosion_Effekt, transform().position(), 0);
  Vibrate(55);
  UI_manager::with_i(&UI_manager::PlayBomb);
  world().destroy(game_object());
}
