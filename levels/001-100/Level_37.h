#pragma once
// The scheme of Level_37: a centre turns by -135 or 135 in every step while four walkers step one
// corner of a rectangle on, clockwise when the centre turns by -135 and against it otherwise. Its
// members differ in the times, the corners and one stored target.

#include "levels/level_script.h"

struct Level_37_Scheme {
  steps::Seconds a;  // time of every turn and move
  steps::Seconds b;  // wait of every step of both routines
  steps::Point NE, SE, SW, NW;
  steps::Point c5_mover2;  // mover2's target in C5, stored apart from SW (the same place)
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_37 = {"mover1", "mover2", "mover3", "mover4", "mover5"};

void scheme_of_Level_37(LevelDefinition& head, const Level_37_Scheme& k);
