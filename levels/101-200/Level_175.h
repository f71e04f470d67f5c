#pragma once
// The scheme of Level_175: a trio, `mover1` turning against `mover2_1` and `mover2_2`, through
// three back-and-forth pairs and a long spin, a pause, then the same with every angle negated;
// every turn as long as its step. Its members differ in the first step of each pair, the turns of
// `mover2_2` and the pause.

#include "levels/level_script.h"

struct Level_175_Scheme {
  float dir_low, dir_high;
  steps::Seconds out_time;  // time and wait of C1, C3, C5 (and C9, C11, C13)
  steps::Angle out_2_2;     // mover2_2 in C1, C3, C5
  steps::Angle back_2_2;    // mover2_2 in C2, C4, C6
  steps::Seconds pause;     // C8 and C16
};

void scheme_of_Level_175(LevelDefinition& head, const Level_175_Scheme& k);
