#pragma once
// The scheme of Level_143: four walkers step round the corners of a square through the layouts A,
// B and C, and at every step each turns by 240 on a vertical side or 180 on a horizontal one. Its
// members differ in the two timing fields and the ease of the turns.

#include "levels/level_script.h"

struct Level_143_Scheme {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of both routines
  EaseType turn_ease;
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_143 = {"mover1", "mover2", "mover3", "mover4"};

void scheme_of_Level_143(LevelDefinition& head, const Level_143_Scheme& k);
