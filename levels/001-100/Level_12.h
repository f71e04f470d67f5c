#pragma once
// The scheme of Level_12: four satellites turn a quarter turn in pairs of opposite senses in every
// step and the hub `mover0` follows the second pair, starting later in the step. Its members differ
// in the times, delays, eases and wait (Level_153 and its members ease the satellites in).

#include "levels/level_script.h"

struct Level_12_Scheme {
  steps::Seconds satellite_time;  // mover1 ... mover4
  EaseType satellite_ease;
  steps::Seconds hub_time;  // mover0, always easeInExpo
  steps::Seconds hub_delay;
  steps::Seconds wait;  // of every step
};

/// The constants of Level_12 itself, in literal times.
inline constexpr Level_12_Scheme level_12_constants{1.15f, EaseType::easeOutBack, 1.15f, 1.15f, 2.3f};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_12 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and table of the scheme into `head` (dir = -90 or 90, routine moverRoutine).
void scheme_of_Level_12(LevelDefinition& head, const Level_12_Scheme& k);
