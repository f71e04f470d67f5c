#pragma once
// The scheme of Level_38: a rocker that turns by -dir and dir with a longer turn of dir * k in every
// fourth step; the cycle's turns add up to (2 - 3) * (k - 1) * dir. Its members differ in the
// objects, the step time, the draw and k.

#include "levels/level_script.h"

struct Level_38_Scheme {
  steps::Names objects;
  steps::Seconds time;  // time and wait of every step
  float dir_low, dir_high;
  float k;
};

void scheme_of_Level_38(LevelDefinition& head, const Level_38_Scheme& s);
