#pragma once
// The scheme of Level_179: the hub and both satellites turn at once in the same sense, the hub a
// half turn where the satellites turn a quarter and a quarter where they turn a half; the cycle
// nets 0. Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_179_Scheme {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_179 = {"moverMain", "mover1", "mover2"};

void scheme_of_Level_179(LevelDefinition& head, const Level_179_Scheme& k);
