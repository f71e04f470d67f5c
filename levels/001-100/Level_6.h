#pragma once
// The scheme of Level_6, shared with Level_57: four objects jump between three layouts on a circle
// about (0, 1.65) while `mover` turns a third of a turn with every jump and `mover5` makes half turns;
// the timing fields a (move and turn time) and b (their wait) set the beat.

#include "levels/level_script.h"

struct Level_6_Scheme {
  steps::Seconds a;
  steps::Seconds b;
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_6 = {"mover", "mover1", "mover2", "mover3", "mover4", "mover5"};

/// Writes the head and tables of the scheme into `head` (objects mover, mover1 .. mover5).
void scheme_of_Level_6(LevelDefinition& head, const Level_6_Scheme& k);
