#pragma once
// The scheme of Level_131: two movers slide in mirror image out to the sides and back near the
// centre of the line y = 0, each move as long as its step; beside them a bomb crosses the line
// y = -0.89 on a beat of its own. Its members differ in the movers' targets and beat and the bomb's wait.

#include "levels/level_script.h"

struct Level_131_Scheme {
  steps::Layout out;         // moversRoutine C1: targets of mover1, mover2
  steps::Layout in;          // moversRoutine C2
  steps::Seconds beat;       // time of every move and wait of every step of moversRoutine
  steps::Seconds bomb_wait;  // wait of each step of moverBombRoutine
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_131 = {"mover1", "mover2", "mover3_Bomb"};

void scheme_of_Level_131(LevelDefinition& head, const Level_131_Scheme& k);
