#pragma once
// The scheme of Level_138: two objects turn quarter turns against each other in the same steps, a
// third turns quarter turns alone in the others; all three net 0 per cycle. Its members differ in
// the two timing fields.

#include "levels/level_script.h"

struct Level_138_Scheme {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_138 = {"mover1", "mover2", "mover3"};

void scheme_of_Level_138(LevelDefinition& head, const Level_138_Scheme& k);
