#pragma once
// The scheme of Level_135: at every step all five objects turn 135 x dir at once, the hub with
// `mover1` and `mover3` and against `mover2` and `mover4`; 21 steps of two mirror forms. Its
// members differ in the timing fields.

#include "levels/level_script.h"

struct Level_135_Scheme {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_135 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

void scheme_of_Level_135(LevelDefinition& head, const Level_135_Scheme& k);
