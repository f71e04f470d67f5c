/*
 * Plays a level once without shots and turns it into tables of target positions and physics steps,
 * looked up by frame. The targets are listed once, at the level's start, and that order fixes each
 * target's bit in the masks and its column in each row of positions. Masks built from another list
 * match these only if it has the same order.
 */
#include "app/solver/target_tracks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "content/levels/parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_set.h"
#include "engine/scene/game_object.h"
#include "levels/level_script.h"

namespace {

void collect(engine::GameObject& g, std::vector<engine::ObjectRef>& out) {
  if (is_fruit(g) || is_bomb(g)) out.emplace_back(g);
  for (engine::GameObject* c : g.children()) collect(*c, out);
}

bool alive(const engine::ObjectRef& r) {
  const engine::GameObject* g = r.get();
  return g && !g->destroy_pending() && g->active_in_hierarchy();
}

}  // namespace

TargetMask with_below(const TargetTracks& tracks, TargetMask m) {
  TargetMask out = 0;
  for (std::size_t t = 0; t < tracks.targets.size(); ++t) {
    if (m & (TargetMask{1} << t)) out |= tracks.targets[t].with;
  }
  return out;
}

std::vector<engine::ObjectRef> level_targets(engine::GameObject& root) {
  std::vector<engine::ObjectRef> out;
  collect(root, out);
  return out;
}

// Bit t stands for list position t, so the list must hold at most 64 entries: a larger shift is
// undefined.
TargetMask alive_targets(const std::vector<engine::ObjectRef>& list) {
  TargetMask m = 0;
  for (std::size_t t = 0; t < list.size(); ++t) {
    if (alive(list[t])) m |= TargetMask{1} << t;
  }
  return m;
}

float TargetTracks::reach_from(engine::Vec2 p) const {
  float far = 0;
  const std::size_t n = targets.size();
  for (std::size_t i = 0; i < pos_.size(); ++i) {
    const engine::Vec2 q = pos_[i];
    // Skips the NaN of a hidden target. Rows hold n positions each, so i % n below finds the
    // target: with n = 3, entry 7 is target 1 of the third row.
    if (std::isnan(q.x)) continue;
    far = std::max(far, (q - p).length() + targets[i % n].radius);
  }
  return far;
}

TargetTracks record_tracks(const LevelSetup& setup, double seconds) {
  LevelSession run(setup, {start_level_command()});
  while (!run.level_frame()) {
    run.step();
    if (run.frame() > 600) {
      std::fprintf(stderr, "level %d: the level did not start\n", setup.level);
      std::abort();
    }
  }
  TargetTracks tr;
  engine::GameObject& root = run.level()->game_object();
  const std::vector<engine::ObjectRef> list = level_targets(root);
  if (list.size() > 64) {
    std::fprintf(stderr, "level %d: %zu targets, more than the solver's 64\n", setup.level, list.size());
    std::abort();
  }
  for (std::size_t t = 0; t < list.size(); ++t) {
    engine::GameObject& g = *list[t].get();
    TargetTracks::Target target;
    target.name = g.name();
    target.fruit = is_fruit(g);
    const auto* circle = g.get_component<engine::CircleCollider>();
    const engine::Affine m = g.transform().world_matrix();
    target.radius = circle ? circle->radius() * std::max(engine::scale_x(m), engine::scale_y(m)) : 0;
    tr.targets.push_back(target);
    (target.fruit ? tr.fruits : tr.bombs) |= TargetMask{1} << t;
  }
  // A target hangs below another when the other is one of its ancestors.
  for (std::size_t t = 0; t < list.size(); ++t) {
    tr.targets[t].with |= TargetMask{1} << t;
    // Climbs all the way up, so ancestors at any depth gain the bit: with target 1 below target 0,
    // target 0 ends with 0b11 and target 1 with 0b10.
    for (engine::GameObject* p = list[t].get()->parent(); p; p = p->parent()) {
      for (std::size_t a = 0; a < list.size(); ++a) {
        if (list[a].get() == p) tr.targets[a].with |= TargetMask{1} << t;
      }
    }
  }

  // Asked for only now that the level's colliders have made it: asking earlier would create it
  // earlier than a normal run does, and shift its steps against the frames.
  const engine::Physics& physics = run.world().system<engine::Physics>();
  tr.first_frame = run.frame();
  // The small subtraction keeps a product a hair above a whole number from adding a frame: 2 s
  // gives 120, 2.01 s gives 121.
  const auto frames = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::ceil(seconds * 60 - 1e-6)));
  tr.end_frame = tr.first_frame + frames;
  tr.steps_.reserve(frames);
  tr.pos_.reserve(frames * list.size());
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // The level's first frame: no blade flies in it, whatever its physics did.
  tr.steps_.push_back(0);
  for (std::uint64_t f = tr.first_frame;; ++f) {
    for (const engine::ObjectRef& r : list) {
      tr.pos_.push_back(alive(r) ? r.get()->transform().position().xy() : engine::Vec2{nan, nan});
    }
    // Leaves before stepping, so both tables end with `frames` rows: 120 frames from frame 100
    // fill rows 100 to 219, and end_frame is 220.
    if (f + 1 == tr.end_frame) break;
    const std::uint64_t before = physics.steps();
    run.step();
    // This flag belongs to frame f + 1, whose positions the next pass records.
    tr.steps_.push_back(physics.steps() != before ? 1 : 0);
  }
  return tr;
}
