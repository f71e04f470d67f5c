#pragma once
// The scheme of Level_142: an eight-spoke wheel; the hub turns half of dir alone, then a quarter
// of dir back while the eight satellites turn half of dir; nine such pairs with their own senses.
// Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_142_Scheme {
  steps::Seconds a, b;  // time and wait of the hub's lone turn (odd steps)
  steps::Seconds c, d;  // time and wait of the wheel step (even steps)
};

void scheme_of_Level_142(LevelDefinition& head, const Level_142_Scheme& k);
