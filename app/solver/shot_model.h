#pragma once
// The blade's flight as the game plays it, computed instead of simulated: the level solver plans
// with it and checks its plans in the real game.
//
// A shot is pulled with the script's `pull DX DY` (app/script_player.h): the release comes in the
// pull's last frame, with the blade where the drag put it one frame before, at 11/12 of the pull.
// In the next physics step the launch force (1750 for one 0.02 s step on a body of
// content::blade_mass) gives it its speed, and from then on it moves the same distance every step,
// straight along the line from its release point through the rest point, its capsule turned along
// that line. The physics looks for contacts at the end of every substep, and at the start of each
// step with the targets just moved: over one step the capsule sweeps a stadium from its place at
// the step's start to its place at the end, against the targets where that step put them (where
// they were after the frame before). The blade decides 0.32 s after its release, 20 frames; the
// steps of those frames are all that count.

#include <cstdint>

#include "app/solver/target_tracks.h"
#include "engine/math.h"

/// A shot as the solver plans it.
struct Shot {
  std::uint64_t release_frame = 0;  // the frame whose input lets go of the blade
  double aim_deg = 90;              // direction of flight, degrees counter-clockwise from +x (90: up)
};

/// What a shot touches: the targets its capsule surely meets, and those it may meet (within the
/// model's margin). Both are bits of TargetTracks::targets.
struct ShotOutcome {
  TargetMask sure = 0, maybe = 0;
};

struct FlightModel {
  /// Length of the pull, from the rest point to the finger: the blade stays under the finger (see
  /// content/blades.h) and the finger on the screen whatever the aim.
  static constexpr float pull_length = 2.2f;
  /// Frames from the press of a pull to its release (app/script_player.h).
  static constexpr int pull_frames = 12;
  /// Frames from the release to the blade's decision (0.32 s at 60 frames a second).
  static constexpr int decision_frames = 20;

  float travel_per_step;  // units per physics step
  float half_length;      // capsule centre to the centre of a cap
  float radius;           // capsule's half width
  /// How far inside or outside a target's reach the capsule must pass for the model to be sure.
  float margin = 0.02f;

  /// The model of the blades the game makes (content/blades.h).
  static FlightModel of_game();

  /// The drag of the pull that aims at `aim_deg`, rounded as a script writes it (1e-4 units).
  static engine::Vec2 pull_for(double aim_deg);
  /// Where the released blade starts, and its direction of flight, for the pull `pull`.
  static void release_line(engine::Vec2 pull, engine::Vec2& start, engine::Vec2& direction);
};

/// Predicts which targets the shot touches in its 20 frames, every target taken as alive; a target
/// that bursts takes those hanging below it along for the rest of the flight.
ShotOutcome predict(const TargetTracks& tracks, const Shot& shot, const FlightModel& model);
/// The same, with the release line given (the solver's angle table).
ShotOutcome predict(const TargetTracks& tracks, std::uint64_t release_frame, engine::Vec2 start,
                    engine::Vec2 dir, const FlightModel& model, float reach);
