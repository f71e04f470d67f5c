#pragma once
// The scheme of Level_133: one object rocks by 108 degrees per step in a fixed pattern of fourteen
// signed turns; the cycle leaves it -432 x dir further on. Its members differ in the two timing fields.

#include "levels/level_script.h"

struct Level_133_Scheme {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_133 = {"mover"};

void scheme_of_Level_133(LevelDefinition& head, const Level_133_Scheme& k);
