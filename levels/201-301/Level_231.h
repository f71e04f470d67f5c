#pragma once
// The scheme of Level_231: four objects sweep from side to side at four heights, neighbours in
// opposite directions, while two centre objects swap between y = 0.1 and -0.1. Its members differ
// in their timing fields.

#include "levels/level_script.h"

struct Level_231_Scheme {
  steps::Seconds a;  // the time of every move
  steps::Seconds b;  // the wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_231 = {"mover_I_", "mover_I_I_", "moverBomb1", "moverBomb2",
    "moverBomb3", "moverBomb4"};

/// Writes the routine `moverBombsRoutine` into `head`; no draw.
void scheme_of_Level_231(LevelDefinition& head, const Level_231_Scheme& k);
