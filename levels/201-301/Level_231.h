#pragma once
// The scheme of Level_231: four objects sweep from side to side at four heights, neighbours in
// opposite directions, while two centre objects swap between y = 0.1 and -0.1. Its members differ
// in their timing fields.

#include "levels/level_script.h"

struct Level_231_Scheme {
  steps::Seconds a;  // the time of every move
  steps::Seconds b;  // the wait of every step
};

/// Writes the routine `moverBombsRoutine` into `head`; no draw.
void scheme_of_Level_231(LevelDefinition& head, const Level_231_Scheme& k);
