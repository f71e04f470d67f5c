#pragma once
// The scheme of Level_69: its objects rock by dir and by a larger multiple of it, each turn
// starting as the one before ends. Its members differ in the objects, the time and the factor.

#include "levels/level_script.h"

struct Level_69_Scheme {
  steps::Names movers;  // always turned together
  steps::Seconds a;     // time and wait of every step
  float factor;         // C2 and C4 turn by dir x factor, C7 by dir x -factor
};

void scheme_of_Level_69(LevelDefinition& head, const Level_69_Scheme& k);
