#pragma once
// The level solver: finds shots a person could play that win a level, and proves them in the real
// game. It plans on a record of where every fruit and bomb is in a run without shots
// (app/target_tracks.h) with the blade's flight computed (app/shot_model.h) on a grid of shots
// (app/shot_grid.h), searches a sequence of them (app/plan_search.h), then plays its plan through
// the real scene, physics and timeline (app/level_session.h).
//
// A shot counts only when it is humanly playable: the same shot released one frame earlier or
// later, and aimed one degree to either side, bursts the same fruits and touches no bomb (all nine
// of them, with the model's margin). Shots follow one another no faster than a blade can come back.

#include <cstdint>
#include <string>
#include <vector>

#include "app/solver/level_session.h"
#include "app/solver/shot_model.h"
#include "app/solver/target_tracks.h"

struct SolverOptions {
  /// The level-complete screen must show within this much game time from the level's start.
  double seconds = 90;
  /// Aims are tried on a grid this fine; the robust neighbours lie one degree away.
  double aim_step_deg = 0.5;
  /// Once a playable shot is found, later release frames are still looked at for this long, for a
  /// shot that bursts more fruits or is easier to hit.
  int look_ahead_frames = 45;
  /// Fewest frames between two releases: a blade decides 20 frames after its release, the next one
  /// comes at the controller's next look (every 3 frames), and a pull takes 12; the rest leaves room
  /// for the shots one frame off.
  int min_gap_frames = 40;
  /// Robust aims side by side (degrees) that make a shot easy: such shots are tried before narrower
  /// ones that burst more fruits.
  int roomy_deg = 3;
  /// How many different choices of fruits the search tries at each shot before it gives up there.
  int branches = 3;
  /// Attempts at a plan when the real game disagrees with the model about a shot.
  int attempts = 4;
};

struct SolvedShot {
  Shot shot;
  TargetMask fruits = 0;  // what it bursts
  int window_frames = 0;  // consecutive release frames at this aim with the same outcome
  double window_deg = 0;  // span of aims at this release frame with the same outcome
};

/// How often a careless shot hits a bomb: shots every 0.25 s of the first 20 s, aimed every 2
/// degrees from 20 to 160, at the level as it starts.
struct CarelessGrid {
  int shots = 0, bombs = 0, clean = 0;  // all, touching a bomb, bursting fruit without a bomb
  double bomb_share() const { return shots ? static_cast<double>(bombs) / shots : 0; }
};

struct LevelSolution {
  LevelSetup setup;
  bool won = false;
  std::string reason;  // when not won: why
  std::vector<SolvedShot> shots;
  int fruits = 0, bombs = 0;
  std::uint64_t level_frame = 0;     // frame in which the level started
  std::uint64_t complete_frame = 0;  // frame in which the real run showed the level-complete screen
  CarelessGrid careless;
  int attempts = 0;  // plans played in the real game
  double record_ms = 0, search_ms = 0, check_ms = 0;

  /// Seconds from the level's start to the level-complete screen.
  double seconds_to_complete() const;
  /// The narrowest window of the plan's shots (frames, degrees); 0 without shots.
  int narrowest_frames() const;
  double narrowest_deg() const;
};

LevelSolution solve_level(const LevelSetup& setup, const SolverOptions& options = {});

/// The `zandoro run` script of a solution, with comments that say what it plays and how to replay it.
std::string solution_script(const LevelSolution& solution);
/// Prints one line of a solution's figures (for logs and tests).
std::string solution_summary(const LevelSolution& solution);
