#pragma once
// The scheme of Level_160: every step turns the hub a quarter turn and one pair of satellites half
// a turn in the same sense, the pairs taking turns; blocks of 4, 8, 8 and 4 steps alternate the
// sense and the cycle nets 0. Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_160_Scheme {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_160 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

void scheme_of_Level_160(LevelDefinition& head, const Level_160_Scheme& k);
