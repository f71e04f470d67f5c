#pragma once
// The scheme of Level_153: every step turns the four satellites a quarter turn, `mover1` and
// `mover4` against `mover2` and `mover3`, and the hub with the latter after a delay; seven steps
// in two mirror forms. Its members differ in the times, the hub's delay and the wait (and in which
// field holds which).

#include "levels/level_script.h"

struct Level_153_Scheme {
  steps::Seconds satellite_time;  // a in Level_153
  steps::Seconds hub_time;        // b
  steps::Seconds hub_delay;       // d
  steps::Seconds wait;            // c
};

void scheme_of_Level_153(LevelDefinition& head, const Level_153_Scheme& k);
