#pragma once
// One headless run of the real game on one level, as `zandoro run --level N --draw ... --seed S`
// plays it: saved state in memory with level N current, the whole scene, physics and timeline,
// and input from a script (which normally starts with a tap on the start screen's play area).
// The level solver plays its searches and checks through it.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/script.h"
#include "app/script_player.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

class LevelScript;

/// Which level is played, and how the run's random draws fall.
struct LevelSetup {
  int level = 1;              // 1 to 301
  std::uint64_t seed = 1;     // the world's generator
  std::optional<float> draw;  // the level's start draw v in [0, 1); empty: the generator's
};

/// The draw values the tools force for "low" and "high".
inline constexpr float draw_low = 0.25f, draw_high = 0.75f;

class LevelSession {
 public:
  LevelSession(const LevelSetup& setup, std::vector<ScriptCommand> script);

  engine::World& world() { return world_; }
  /// Runs one frame with the script's input. A script that fails (a tap on a missing button) is a
  /// bug of the caller.
  void step();
  /// Frames run so far.
  std::uint64_t frame() const { return world_.clock().frame(); }

  /// The level's script once its template is loaded and started (null before, and after it is gone).
  LevelScript* level();
  /// The frame in which the level started (0 while it has not).
  std::uint64_t level_frame() const { return level_frame_; }

  bool level_complete_shown() const;
  bool game_over_shown() const;

 private:
  engine::World world_;
  ScriptPlayer player_;
  engine::ObjectRef level_root_;
  std::uint64_t level_frame_ = 0;
  engine::ObjectRef complete_, game_over_;
};

/// The command that starts the saved level from the start screen.
ScriptCommand start_level_command();
