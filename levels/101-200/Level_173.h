#pragma once
// The scheme of Level_173: nine routines in lock-step; the centre turns half a turn at every step
// while an outer and an inner ring of four walkers step one corner on round their squares, always
// in opposite senses. Its members differ in the two timing fields.

#include "levels/level_script.h"

struct Level_173_Scheme {
  steps::Seconds a;  // time of every turn and move
  steps::Seconds b;  // wait of every step of all nine routines
};

void scheme_of_Level_173(LevelDefinition& head, const Level_173_Scheme& k);
