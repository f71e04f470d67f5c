#pragma once
// The scheme of Level_49: its objects turn by dir or -dir in every step, in a pattern of signs
// whose turns add up to 0. Its members differ in the objects, the drawn angle and the turn time.

#include "levels/level_script.h"

struct Level_49_Scheme {
  steps::Names movers;  // always turned together
  float dir_low;        // dir when v < 0.5; the other draw is its negation
  steps::Seconds a;     // time of every turn
  steps::Seconds b;     // wait of every step
};

void scheme_of_Level_49(LevelDefinition& head, const Level_49_Scheme& k);
