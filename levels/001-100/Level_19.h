#pragma once
// The scheme of Level_19: four walkers step round the corners of one rectangle, now clockwise and
// now against it, turning with a spring as they go. Its members differ only in the times.

#include "levels/level_script.h"

struct Level_19_Scheme {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of both routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_19 = {"mover1", "mover2", "mover3", "mover4"};

void scheme_of_Level_19(LevelDefinition& head, const Level_19_Scheme& k);
