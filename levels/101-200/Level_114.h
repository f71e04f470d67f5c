#pragma once
// The scheme of Level_114, shared with Level_190: satellite steps, in which four satellites start
// one after another, alternate with hub steps in which the hub turns the way the first satellite
// did. Members differ in times, draw, the way the turns are written and the satellites' delays.

#include <array>

#include "levels/level_script.h"

struct Level_114_Scheme {
  float low, high;  // dir when v < 0.5, else
  steps::Angle back, on;  // the turns written -dir and dir in Level_114
  std::array<steps::Seconds, 4> delays;  // of mover1, mover3, mover2, mover4 in a satellite step
  steps::Seconds a, b;  // satellite turn time, wait
  steps::Seconds c, d;  // hub turn time, wait
};

/// Writes the head and tables of the scheme (routine `rotate1Rutine`) into `head`.
void scheme_of_Level_114(LevelDefinition& head, const Level_114_Scheme& k);
