#pragma once
// The scheme of Level_229: objects turn three quarters (3 x dir) and halves (2 x dir) of a turn
// with spring in a fixed order of senses, some with the first object and the others against it;
// the cycle nets 0. Its members differ in the objects and the times.

#include <string>
#include <utility>
#include <vector>

#include "levels/level_script.h"

struct Level_229_Scheme {
  const char* routine;
  std::vector<std::pair<std::string, float>> objects;  // each object, in row order, and its sign (1: with mover1)
  steps::Seconds long_time, long_wait;                 // the turns of 3 x dir
  steps::Seconds short_time, short_wait;               // the turns of 2 x dir
};

/// Declares the draw (-90 | 90) and the routine.
void scheme_of_Level_229(LevelDefinition& head, const Level_229_Scheme& k);
