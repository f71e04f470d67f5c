#pragma once
// The scheme of Level_40, shared with Level_79: blackberries and plums trade a small and a large
// ring while the two hubs make full turns (dir = -360 or 360) in opposite senses between the moves.
// What differs between members is the beat (a, b, c, d) and where the blackberries stand.

#include "levels/level_script.h"

struct Level_40_Scheme {
  steps::Seconds a, b;  // time and wait of the moves
  steps::Seconds c, d;  // time and wait of the turns
  steps::Layout blackberry1, blackberry2;  // layouts 1 and 2 of moverBlackberry1 .. moverBlackberry4
};

/// Where the blackberries of Level_40 stand in layouts 1 and 2; Level_125 has them there too.
inline const steps::Layout Level_40_blackberry1 = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}};
inline const steps::Layout Level_40_blackberry2 = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8}};

/// Writes the head and tables of the scheme into `head`.
void scheme_of_Level_40(LevelDefinition& head, const Level_40_Scheme& k);
