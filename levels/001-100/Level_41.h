#pragma once
// The scheme of Level_41: the satellites turn half a turn in pairs on alternate steps while the hub
// turns the same way by half their angle in every step. Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_41_Scheme {
  steps::Seconds a;  // the turn time of every tween
  steps::Seconds b;  // the wait of every step
};

/// The constants of Level_97, which Level_188 behaves exactly as.
inline constexpr Level_41_Scheme Level_97_constants = {.a = 1, .b = 1.3};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_41 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and table of the scheme into `head` (dir = -180 or 180, routine rotate1Rutine).
void scheme_of_Level_41(LevelDefinition& head, const Level_41_Scheme& k);
