#pragma once
// The scheme of Level_206: one object turns 240 x dir at constant speed at every step, five times
// one way and three the other in a fixed order; each cycle leaves it a third of a turn on. Its
// members differ in the two timing fields.

#include "levels/level_script.h"

struct Level_206_Scheme {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_206 = {"moverMain"};

/// Declares the draw (1 | -1) and `moversRoutine` turning `moverMain`.
void scheme_of_Level_206(LevelDefinition& head, const Level_206_Scheme& k);
