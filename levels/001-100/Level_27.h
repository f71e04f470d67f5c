#pragma once
// The scheme of Level_27: three objects at three heights slide from side to side and turn, the
// outer two one way and the middle one the other. Its members differ only in the times.

#include "levels/level_script.h"

struct Level_27_Scheme {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of both routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_27 = {"mover1", "mover2", "mover3"};

void scheme_of_Level_27(LevelDefinition& head, const Level_27_Scheme& k);
