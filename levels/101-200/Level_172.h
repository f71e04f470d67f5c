#pragma once
// The scheme of Level_172: objects that turn together make turns of 240 x dir at constant speed in
// a fixed pattern of senses, resting after each; each cycle leaves them -480 x dir further on. Its
// members differ in the objects and the timing fields.

#include "levels/level_script.h"

struct Level_172_Scheme {
  steps::Names objects;
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

/// Declares `moversRoutine`; dir = 1 or -1.
void scheme_of_Level_172(LevelDefinition& head, const Level_172_Scheme& k);
