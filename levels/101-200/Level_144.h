#pragma once
// The scheme of Level_144 (nine-pair swing): a short wind-up turn one way, a rest, a long turn the
// other way, a rest; nine pairs: P, the pair of steps 1-2, and Q, its mirror image, as
// P Q Q P Q Q P P Q. Its members differ in the objects, the draw, the angles of pair P, the eases
// and the timing fields.

#include "levels/level_script.h"

struct Level_144_Scheme {
  steps::Names objects;
  float dir_low, dir_high;
  steps::Angle wind, long_turn;  // steps 1 and 2 (pair P)
  EaseType wind_ease, long_ease;
  steps::Seconds a, b;  // time and wait of the wind-ups (odd steps)
  steps::Seconds c, d;  // time and wait of the long turns (even steps)
};

void scheme_of_Level_144(LevelDefinition& head, const Level_144_Scheme& k);
