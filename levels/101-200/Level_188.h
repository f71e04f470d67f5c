#pragma once
// The scheme of Level_41 (hub and satellites), which Level_97 follows with other times and Level_188
// follows exactly as Level_97: pairs of satellites turn by half a turn on alternate steps while the
// hub turns the same way by half their angle. Its block of two steps runs with its angles as written
// or negated, in a fixed sign order.

#include "levels/level_script.h"

struct Level_41_Scheme {
  steps::Seconds a;  // every turn's time
  steps::Seconds b;  // every step's wait
};

/// The constants of Level_97.
inline constexpr Level_41_Scheme Level_97_constants = {.a = 1, .b = 1.3};

/// Writes the head and tables of the scheme (routine `rotate1Rutine`) into `head`.
void scheme_of_Level_41(LevelDefinition& head, const Level_41_Scheme& k);
