#pragma once
// The scheme of Level_134: objects that turn together make long accelerating turns, each followed
// at once by a kick against it, in fourteen pairs of two forms (A B A B B A A B A B A A B B); the
// cycle nets 0. Its members differ in the draw, the angles, times and waits.

#include "levels/level_script.h"

struct Level_134_Scheme {
  steps::Names objects;
  float dir_low, dir_high;
  steps::Angle long_a, kick_a;  // the pair of steps 1-2 (form A)
  steps::Angle long_b, kick_b;  // the pair of steps 3-4 (form B)
  steps::Seconds long_time, long_wait;
  steps::Seconds kick_time, kick_wait;
};

void scheme_of_Level_134(LevelDefinition& head, const Level_134_Scheme& k);
