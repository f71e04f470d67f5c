/*
 * Takes one blade through waiting, aiming, flight and decision. awake starts the bob; on_press
 * ends it and leaves the position to update, which follows the pointer until on_release either
 * returns the blade to rest or launches it. An enabled tuchCol is the shared sign that the blade
 * has not been launched, and both on_press and on_trigger_enter test it. After a launch,
 * CheckGameOverRoutine settles the attempt through the respawner and destroys the blade, which
 * lets the respawner's search by tag place the next one.
 */
#include "core/knife.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/GameData.h"
#include "core/UI_manager.h"
#include "core/Vibrator.h"
#include "core/blade_rest.h"
#include "core/flyingBriliance.h"
#include "core/flyingCombo.h"
#include "core/flyingScore.h"
#include "core/respawner.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

engine::Vec3 blend(engine::Vec3 a, engine::Vec3 b, float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  return a + (b - a) * f;
}

// The unit vector along `v`, or zero for a vector too short to have a direction.
engine::Vec3 unit(engine::Vec3 v) {
  const float len = v.length();
  return len > 1e-5f ? v * (1.0f / len) : engine::Vec3{};
}

}  // namespace

void knife::awake() {
  rb = game_object().get_component<engine::Body>();
  assert(rb && bodyCol && tuchCol && points && shadow &&
         "the blade template sets its body, colliders, guide and shadow");
  // Off until launch, so that targets do not react to a blade that is only being aimed.
  bodyCol->set_enabled(false);
  StartPosition = transform().position();
  sss = world().instantiate(*shadow, {0, -4.08f, 0}, 0);
  start_routine(MoveUpDown());
}

// One leg takes 1 / 1.6 = 0.625 s. At f >= 1 the excess is dropped and the direction flips, so the
// next leg starts where the last one ended. The loop has no exit of its own: on_press must stop
// it, or it would write the position against update.
engine::Routine knife::MoveUpDown() {
  const engine::Vec3 low{0, -2.7f, 0};
  const engine::Vec3 wide{0.25f, 0.23f, 0}, narrow{0.16f, 0.23f, 0};
  bool down = true;
  float f = 0;
  for (;;) {
    transform().set_position(down ? blend(StartPosition, low, f) : blend(low, StartPosition, f));
    if (engine::GameObject* s = sss.get())
      s->transform().set_local_scale(down ? blend(wide, narrow, f) : blend(narrow, wide, f));
    co_await engine::next_frame();
    f += 1.6f * static_cast<float>(world().delta_time());
    if (f >= 1) {
      f = 0;
      down = !down;
    }
  }
}

void knife::on_press() {
  // Only a waiting blade can be aimed: a press on the flying blade's body collider would otherwise
  // stop its decision and leave it flying for ever, with no new blade to follow.
  if (!tuchCol || !tuchCol->enabled()) return;
  isPressed = true;
  // Must come before VibroRoutine is started, because it would stop that one as well.
  stop_all_routines();
  start_routine(VibroRoutine());
  UI_manager::with_i(&UI_manager::PlayBowLoading);
  points->set_active(true);
  if (engine::GameObject* s = sss.get()) world().destroy(*s);
}

engine::Routine knife::VibroRoutine() {
  // Pulses at 0, 0.03, 0.07, 0.12, 0.18, 0.25 and 0.32 s after the press; the ladder ends 0.07 s later.
  struct Pulse {
    std::int64_t ms;
    double then_wait;
  };
  static constexpr Pulse ladder[] = {{20, 0.03}, {20, 0.04}, {20, 0.05}, {20, 0.06},
                                     {20, 0.07}, {20, 0.07}, {30, 0.07}};
  for (const Pulse& p : ladder) {
    Vibrate(p.ms);
    co_await engine::wait(p.then_wait);
  }
}

void knife::Vibrate(std::int64_t millisecods) {
  if (GameData::Vibration()) Vibrator::Vibrate(millisecods);
}

void knife::update() {
  if (!isPressed) return;
  const engine::Camera* cam = engine::Camera::main();
  assert(cam && "the scene has a camera");
  const engine::Vec3 m = cam->screen_to_world(world().input().pointer());
  // The distance counts depth as well as x and y, and so does the unit vector below. With the
  // pointer 3 under the rest point and 4 away in depth, d is 5 and u.y is 0.6, so the clamp holds
  // the blade 2.5 * 0.6 = 1.5 under the rest point.
  const float d = (StartPosition - m).length();
  engine::Vec2 p{m.x, m.y};
  if (d > maxDistance) {
    const engine::Vec3 u = unit(StartPosition - m);
    p = {StartPosition.x - blade_reach * u.x, StartPosition.y - blade_reach * u.y};
  }
  rb->set_position(p);
  const engine::Vec3 q = transform().position();
  rb->set_rotation(blade_turn_towards({StartPosition.x, StartPosition.y}, {q.x, q.y}));
}

void knife::on_release() {
  if (!isPressed) return;
  stop_all_routines();
  // A tap leaves before the colliders are switched, so the blade can be pressed again.
  if ((transform().position() - StartPosition).length() < min_pull) {
    return_to_rest();
    return;
  }
  // The bomb mark belongs to the shot in flight: one left by a shot removed before its decision
  // (the quit screen, Back) must not end this one. Every shot starts unmarked, whatever road led to it.
  respawner::with_i([](respawner& r) { r.isBomb = false; });
  tuchCol->set_enabled(false);
  isPressed = false;
  bodyCol->set_enabled(true);
  const engine::Vec3 u = unit(StartPosition - transform().position());
  // The push is 0.175 * 10000 = 1750 along the unit vector: the pull sets its direction, not its
  // strength. The min_pull test above ensures that there is a direction.
  rb->add_force({u.x * 0.175f * 10000.0f, u.y * 0.175f * 10000.0f}, engine::ForceMode::Force);
  knifeSource = game_object().get_component<engine::AudioSource>();
  if (knifeSource) {
    knifeSource->pitch = world().random().range(0.9f, 1.1f);
    knifeSource->play();
  }
  start_routine(CheckGameOverRoutine());
  start_routine(ActivateStarsEffectRoutine());
  points->set_active(false);
}

void knife::return_to_rest() {
  isPressed = false;
  points->set_active(false);
  rb->set_position({StartPosition.x, StartPosition.y});
  rb->set_rotation(0);
  // on_press destroyed the shadow, and the bob scales one; the test avoids making a second.
  if (!sss.get()) sss = world().instantiate(*shadow, {0, -4.08f, 0}, 0);
  start_routine(MoveUpDown());
}

engine::Routine knife::ActivateStarsEffectRoutine() {
  for (;;) {
    if (PScometEffect) world().instantiate(*PScometEffect, transform().position(), 0);
    co_await engine::wait(0.0001);
  }
}

void knife::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("fruit")) return;
  if (tuchCol && tuchCol->enabled()) return;  // still being aimed
  collcount = collcount + 1;
  const std::int32_t k = collcount;
  if (flyingscore) {
    engine::GameObject& text = world().instantiate(*flyingscore, transform().position(), 0);
    if (auto* s = text.get_component<flyingScore>()) s->SetText(k);
  }
  // The k-th fruit of a shot is worth k points, added one by one: three fruits score 1 + 2 + 3 =
  // 6.
  respawner::with_i([k](respawner& r) {
    for (std::int32_t n = 0; n < k; ++n) r.ScoreCount();
  });
}

engine::Routine knife::CheckGameOverRoutine() {
  co_await engine::wait(0.32);
  respawner::with_i([this](respawner& r) {
    // A touched bomb outweighs any number of hits, and then no combo text appears.
    if (collcount == 0 || r.isBomb) {
      r.GameOver();
    } else {
      ShowCombo();
    }
  });
  world().destroy(game_object());
}

void knife::ShowCombo() {
  if (collcount < 2) return;
  if (flyingCombo) {
    engine::GameObject& c = world().instantiate(*flyingCombo, {0, -1.35f, 0}, 0);
    // The leading :: names the class, since the template member of the same name hides it inside
    // knife.
    if (auto* t = c.get_component<::flyingCombo>()) t->SetText(collcount);
  }
  if (collcount >= 4 && flyingBriliance) {
    engine::GameObject& b = world().instantiate(*flyingBriliance, {0, 2.85f, 0}, 0);
    if (auto* t = b.get_component<::flyingBriliance>()) t->SetText(collcount);
  }
}
