#pragma once
// The scheme of Level_151: satellite steps and hub steps alternate; the four satellites turn a
// quarter turn, `mover1` and `mover3` against `mover2` and `mover4`, four times one way and four
// back, and the hub turns a quarter turn alone after each, netting half a turn per cycle. Its
// members differ in the timing fields.

#include "levels/level_script.h"

struct Level_151_Scheme {
  steps::Seconds a, b;  // time and wait of the satellite steps (odd)
  steps::Seconds c, d;  // time and wait of the hub steps (even)
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_151 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

void scheme_of_Level_151(LevelDefinition& head, const Level_151_Scheme& k);
