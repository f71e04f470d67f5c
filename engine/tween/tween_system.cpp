#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Vec3 ease3(Vec3 s, Vec3 e, float k) {
  return {ease_by(s.x, e.x, k), ease_by(s.y, e.y, k), ease_by(s.z, e.z, k)};
}

// The target moved by one whole turn towards `from` when the two lie more than half a turn apart.
float short_way(float from, float target) {
  // From 350 to a target of 10 the difference is -340, so the target becomes 370 and the turn
  // covers 20 degrees instead of 340. At most one turn is added or taken away, and a difference of
  // exactly 180 stays as it is.
  if (target - from < -180.0f) return target + 360.0f;
  if (target - from > 180.0f) return target - 360.0f;
  return target;
}

// World Euler angles, each in [0, 360): a rotation just below 360 in double can round up to 360 in
// float.
Vec3 euler_angles(const Transform& tr) {
  Vec3 e = tr.euler_angles();
  if (e.z >= 360.0f) e.z = 0.0f;
  return e;
}

// Three draws, x then y then z, each within the amplitude left at p.
Vec3 shake_offsets(Random& random, Vec3 amplitude, float p) {
  // The amplitude left shrinks linearly: at p = 0.25 an amplitude of 2 allows offsets from -1.5 to
  // 1.5. fabs keeps the bounds in order when an amplitude is negative.
  const float q = 1.0f - p;
  const float mx = std::fabs(amplitude.x) * q, my = std::fabs(amplitude.y) * q,
              mz = std::fabs(amplitude.z) * q;
  const float x = random.range(-mx, mx);
  const float y = random.range(-my, my);
  return {x, y, random.range(-mz, mz)};
}

}  // namespace

TweenSystem::TweenSystem(World& world) : System(world) {}

// ---------------------------------------------------------------- requests

void TweenSystem::request(const TweenRequest& r) {
  if (observer_) observer_(r);
  GameObject* g = world().get(r.object);
  if (!g) return;
  assert((r.op == TweenOp::to || r.kind == TweenKind::rotate) && "only rotate tweens add an amount");
  assert((!r.from || (r.op == TweenOp::to && r.kind <= TweenKind::scale)) &&
         "only move, rotate and scale to-tweens have a From form");

  Tween t{};
  t.kind = r.kind;
  t.op = r.op;
  t.has_curve = r.ease.has_value();
  t.ease = r.ease.value_or(Ease::out_expo);
  t.curve = ease_curve(t.ease);
  t.vector = r.vector;
  t.time = r.time;
  t.delay = r.delay;
  // Remembered so that tween_phase does not count the request's own frame towards the delay.
  t.request_frame = world().clock().frame();

  // Swaps the roles: the object's present value is read first and becomes the target, then the
  // object jumps to the requested value, which begin_running later reads as the start. This comes
  // before the hidden check, so a hidden object still takes the From value although no tween is
  // kept for it.
  if (r.from) {
    Transform& tr = g->transform();
    switch (r.kind) {
      case TweenKind::move:
        t.vector = tr.position();
        tr.set_position(r.vector);
        break;
      case TweenKind::rotate:
        t.vector = euler_angles(tr);
        tr.set_rotation(r.vector.z);
        break;
      default:
        t.vector = tr.local_scale();
        tr.set_local_scale(r.vector);
        break;
    }
  }
  if (!g->active_in_hierarchy()) return;  // not running when hidden: it would never run

  Track& track = track_for(*g);
  track.tweens.push_back(t);
  ++track.waiting;
}

TweenSystem::Track* TweenSystem::find_track(ObjectId id) {
  // Entries are track index + 1, so 0 can mean none. The full id is compared as well, because a
  // slot may now belong to a different object than the one the track was made for.
  if (id.index >= track_of_.size() || track_of_[id.index] == 0) return nullptr;
  Track& t = tracks_[track_of_[id.index] - 1];
  return t.id == id ? &t : nullptr;
}

TweenSystem::Track& TweenSystem::track_for(GameObject& object) {
  const ObjectId id = object.id();
  if (Track* t = find_track(id)) return *t;
  if (id.index < track_of_.size() && track_of_[id.index] != 0) {
    remove_track(track_of_[id.index] - 1);  // left by an earlier object of this slot
  }
  if (id.index >= track_of_.size()) track_of_.resize(id.index + 1, 0);
  // The push may reallocate tracks_, so references to tracks obtained earlier do not survive this
  // call.
  tracks_.push_back(Track{id, &object, object.active_in_hierarchy(), 0, {}});
  track_of_[id.index] = static_cast<std::uint32_t>(tracks_.size());
  return tracks_.back();
}

void TweenSystem::remove_track(std::size_t index) {
  // Clear the slot entry first, while tracks_[index] still holds the removed track's id. The last
  // track then fills the gap and its own entry is rewritten: removing index 0 of three moves track
  // 2 to index 0 and sets its entry to 1. Track order is therefore not kept.
  track_of_[tracks_[index].id.index] = 0;
  if (index + 1 != tracks_.size()) {
    tracks_[index] = std::move(tracks_.back());
    track_of_[tracks_[index].id.index] = static_cast<std::uint32_t>(index + 1);
  }
  tracks_.pop_back();
}

std::size_t TweenSystem::count(ObjectId object) const {
  if (object.index >= track_of_.size() || track_of_[object.index] == 0) return 0;
  const Track& t = tracks_[track_of_[object.index] - 1];
  if (t.id != object) return 0;
  // Ended tweens can remain in the track until the next sweep, so they are left out by state.
  return static_cast<std::size_t>(std::count_if(t.tweens.begin(), t.tweens.end(),
                                                [](const Tween& w) { return w.state != State::ended; }));
}

std::size_t TweenSystem::count() const {
  std::size_t n = 0;
  for (const Track& t : tracks_) n += count(t.id);
  return n;
}

std::size_t TweenSystem::running_count() const {
  std::size_t n = 0;
  for (const Track& t : tracks_) {
    for (const Tween& w : t.tweens) n += w.state == State::running;
  }
  return n;
}

// ---------------------------------------------------------------- engine hooks

void TweenSystem::object_destroyed(GameObject& object) {
  const ObjectId id = object.id();
  // due_ is not lowered for tweens lost here. It may be too high but not too low, and the next
  // tween_phase counts it afresh.
  if (find_track(id)) remove_track(track_of_[id.index] - 1);
}

void TweenSystem::object_activation_changed(GameObject& object) {
  Track* t = find_track(object.id());
  if (!t) return;
  t->shown = object.active_in_hierarchy();
  // Running tweens are left alone and merely pause. Those still waiting are marked ended here and
  // erased by the sweep of the next tween_phase.
  if (t->shown || t->waiting == 0) return;
  for (Tween& w : t->tweens) {
    if (w.state == State::waiting) w.state = State::ended;
  }
  t->waiting = 0;
  any_ended_ = true;
}

// ---------------------------------------------------------------- the frame

void TweenSystem::tween_phase(double dt) {
  const std::uint64_t frame = world().clock().frame();

  // 1. End frames: those whose last step reached their time (only looked for when there are any).
  if (due_ > 0) {
    due_ = 0;
    for (Track& track : tracks_) {
      for (Tween& t : track.tweens) {
        if (t.state != State::running || !t.due) continue;
        if (track.shown) {
          finish(*track.object, t);
        } else {
          ++due_;  // ends in the first frame its object is shown again
        }
      }
    }
  }
  // 2. Delays and starts of running.
  for (Track& track : tracks_) {
    if (!track.shown || track.waiting == 0) continue;
    for (std::size_t k = 0; k < track.tweens.size(); ++k) {
      Tween& t = track.tweens[k];
      if (t.state != State::waiting) continue;
      // With a request in frame 10 and a dt of 0.25, elapsed is 0 in frame 10, 0.25 in frame 11
      // and 0.5 in frame 12.
      if (frame > t.request_frame) t.elapsed += dt;
      if (!time_reached(t.elapsed, t.delay)) continue;
      // Lowered before the call because begin_running takes the tween out of waiting either way:
      // it runs or is dropped as ended.
      --track.waiting;
      begin_running(track, k, frame, dt);
    }
  }
  // 3. Steps of the other running tweens.
  std::size_t due = 0;  // counted here rather than in the member, which the stores of a step may alias
  for (Track& track : tracks_) {
    if (!track.shown) continue;
    for (Tween& t : track.tweens) {
      // stepped_frame leaves out tweens that already took this frame's step in begin_running; a
      // second one would advance their time twice.
      if (t.state == State::running && t.stepped_frame != frame) due += step(*track.object, t, frame, dt);
    }
  }
  due_ += due;
  if (any_ended_) sweep();
}

void TweenSystem::begin_running(Track& track, std::size_t index, std::uint64_t frame, double dt) {
  Tween& n = track.tweens[index];
  bool dropped = false;
  // Must run before the start value is read below, since the last step of a cancelled tween can
  // still move the object. The sweep is left to tween_phase, so index stays valid throughout.
  for (std::size_t k = 0; k < track.tweens.size(); ++k) {
    Tween& o = track.tweens[k];
    if (k == index || o.state != State::running || o.kind != n.kind) continue;
    if (o.op != n.op) break;
    if (same_arguments(o, n)) {
      dropped = true;
      continue;
    }
    // Cancelled. It still takes this frame's step first, so that what it has done matches the time
    // it ran (a turn cut after 0.85 s of 0.9 has turned as of 0.85 s), and keeps that value.
    if (o.stepped_frame != frame) due_ += step(*track.object, o, frame, dt);
    o.state = State::ended;
    any_ended_ = true;
    break;
  }
  if (dropped) {
    n.state = State::ended;
    any_ended_ = true;
    return;
  }

  Transform& tr = track.object->transform();
  switch (n.kind) {
    case TweenKind::move:
      n.start = tr.position();
      n.end = n.vector;
      break;
    case TweenKind::rotate:
      n.start = euler_angles(tr);
      if (n.op == TweenOp::add) {
        n.end = n.start + n.vector;
        // The first increment is measured from the start angle.
        n.applied_z = n.start.z;
      } else {
        n.end = {short_way(n.start.x, n.vector.x), short_way(n.start.y, n.vector.y),
                 short_way(n.start.z, n.vector.z)};
      }
      break;
    case TweenKind::scale:
    case TweenKind::punch:
    case TweenKind::shake:
      n.start = tr.local_scale();
      n.end = n.vector;
      break;
  }
  n.state = State::running;
  // Until now elapsed held the delay; from here it measures running time.
  n.elapsed = 0;
  n.p = 0;
  due_ += step(*track.object, n, frame, dt);
}

bool TweenSystem::step(GameObject& object, Tween& t, std::uint64_t frame, double dt) {
  apply(object, t, t.p);
  t.stepped_frame = frame;
  t.elapsed += dt;
  t.p = t.time > 0 ? static_cast<float>(t.elapsed / static_cast<double>(t.time)) : 1.0f;
  // Whether the next frame is its end frame: decided here, where elapsed last changes.
  t.due = time_reached(t.elapsed, t.time);
  return t.due;
}

void TweenSystem::apply(GameObject& object, Tween& t, float p) {
  Transform& tr = object.transform();
  switch (t.kind) {
    case TweenKind::move: {
      const Vec3 v = ease3(t.start, t.end, t.curve(p));
      // Without a parent the world position is the local one: the inline setter, not the call.
      object.parent() ? tr.set_position(v) : tr.set_local_position(v);
      break;
    }
    case TweenKind::rotate: {
      const float e = ease_by(t.start.z, t.end.z, t.curve(p));
      if (t.op == TweenOp::add) {
        tr.rotate(static_cast<double>(e - t.applied_z));
        t.applied_z = e;
      } else {
        tr.set_rotation(e);
      }
      break;
    }
    case TweenKind::scale: tr.set_local_scale(ease3(t.start, t.end, t.curve(p))); break;
    case TweenKind::punch: {
      const PunchFactors f = punch_factors(p);
      tr.set_local_scale({t.start.x + punch_offset(t.vector.x, f), t.start.y + punch_offset(t.vector.y, f),
                          t.start.z + punch_offset(t.vector.z, f)});
      break;
    }
    case TweenKind::shake: {
      const Vec3 d = shake_offsets(world().random(), t.vector, p);
      tr.set_local_scale({t.start.x + d.x, t.start.y + d.y, t.start.z + d.z});
      break;
    }
  }
}

void TweenSystem::finish(GameObject& object, Tween& t) {
  Transform& tr = object.transform();
  switch (t.kind) {
    case TweenKind::move: tr.set_position(t.end); break;
    case TweenKind::rotate:
      if (t.op == TweenOp::add) {
        // Goes through apply so that just the part not yet turned is added; setting an end angle
        // would discard turns made by others.
        apply(object, t, 1.0f);  // the whole turn is amount * f(1)
      } else {
        tr.set_rotation(t.end.z);
      }
      break;
    case TweenKind::scale: tr.set_local_scale(t.end); break;
    case TweenKind::punch:
    case TweenKind::shake: tr.set_local_scale(t.start); break;
  }
  t.state = State::ended;
  any_ended_ = true;
}

bool TweenSystem::same_arguments(const Tween& a, const Tween& b) {
  // Kind and operation are not compared here; begin_running has matched both before it calls. The
  // curve counts only when both requests named one.
  return a.vector == b.vector && a.time == b.time && a.delay == b.delay && a.has_curve == b.has_curve &&
         (!a.has_curve || a.ease == b.ease);
}

void TweenSystem::sweep() {
  any_ended_ = false;
  // Goes backwards because remove_track moves the last track into the gap. That track has then
  // been swept already, whereas a forward loop would step past it.
  for (std::size_t i = tracks_.size(); i-- > 0;) {
    Track& t = tracks_[i];
    // Keeps the remaining tweens in request order, which the conflict check relies on.
    std::erase_if(t.tweens, [](const Tween& w) { return w.state == State::ended; });
    if (t.tweens.empty()) remove_track(i);
  }
}

}  // namespace engine
