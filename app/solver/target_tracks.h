#pragma once
// Where a level's fruits and bombs are, frame by frame, in a run without shots: the plan of the
// level solver. The choreography does not depend on the shots (they only remove what they burst),
// so one run tells where every target will be whenever a blade could meet it.

#include <cstdint>
#include <string>
#include <vector>

#include "app/solver/level_session.h"
#include "engine/math.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

/// Targets of one level, at most 64 (one bit each in a TargetMask).
using TargetMask = std::uint64_t;

struct TargetTracks {
  struct Target {
    std::string name;
    bool fruit = false;   // else a bomb
    float radius = 0;     // of its trigger circle, in world units
    TargetMask with = 0;  // itself and the targets below it, which go when it bursts
  };
  std::vector<Target> targets;
  TargetMask fruits = 0, bombs = 0;
  /// The frame in which the level started, and the first frame not recorded.
  std::uint64_t first_frame = 0, end_frame = 0;

  /// True when a physics step ran in frame f.
  bool stepped(std::uint64_t f) const { return steps_[f - first_frame] != 0; }
  /// Target t's world position after frame f (NaN while it is hidden).
  engine::Vec2 at(std::uint64_t f, std::size_t t) const {
    return pos_[(f - first_frame) * targets.size() + t];
  }
  /// Farthest any target's edge comes from `p` over the whole record.
  float reach_from(engine::Vec2 p) const;

  std::vector<std::uint8_t> steps_;
  std::vector<engine::Vec2> pos_;
};

/// The targets of `m` and those hanging below them: what goes when they burst.
TargetMask with_below(const TargetTracks& tracks, TargetMask m);

/// The fruits and bombs at or below `root`, in tree order: the order in which two runs of the same
/// template list them.
std::vector<engine::ObjectRef> level_targets(engine::GameObject& root);
/// The bits of the targets of `list` that are still alive and shown.
TargetMask alive_targets(const std::vector<engine::ObjectRef>& list);

/// Plays the level of `setup` without a shot for `seconds` of game time from its start and records
/// its targets. Aborts with a message if the level has more than 64 targets.
TargetTracks record_tracks(const LevelSetup& setup, double seconds);
