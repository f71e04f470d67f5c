#pragma once
// The scheme of Level_16, shared with Level_198: three objects turn together through fourteen pairs
// of a long turn of 220 and a short kick back of 115, in a fixed order of senses. Members differ in
// their times.

#include "levels/level_script.h"

struct Level_16_Scheme {
  steps::Seconds a;  // time and wait of the long turns
  steps::Seconds b;  // time of the kicks
  steps::Seconds c;  // wait of the kicks
};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_16(LevelDefinition& head, const Level_16_Scheme& k);
