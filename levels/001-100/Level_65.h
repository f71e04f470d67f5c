#pragma once
// The scheme of Level_65: two leaders and three followers turn a third of a turn the same way in
// every step, the followers 0.1 s apart. Its members differ in the draw, the turn and the wait;
// Level_102 has one leader only.

#include "levels/level_script.h"

struct Level_65_Scheme {
  float low, high;    // dir when v < 0.5, and otherwise
  steps::Angle turn;  // the turn of every tween of C1
  steps::Seconds a;   // the turn time
  steps::Seconds b;   // the wait
  steps::Names leaders = {"mover1", "mover1_1"};  // turning at once; mover2 to mover4 follow
};

/// Writes the head and table of the scheme into `head` (routine rotateRutine).
void scheme_of_Level_65(LevelDefinition& head, const Level_65_Scheme& k);
