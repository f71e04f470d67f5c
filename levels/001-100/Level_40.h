#pragma once
// The scheme of Level_40, shared with Level_79, Level_125, Level_157, Level_201, Level_260 and
// Level_293: blackberries and plums trade a small and a large ring while the two hubs make full
// turns (dir = -360 or 360) in opposite senses between the moves. What differs between members is
// the beat (a, b, c, d) and where the blackberries stand.

#include "levels/level_script.h"

struct Level_40_Scheme {
  steps::Seconds a, b;  // time and wait of the moves
  steps::Seconds c, d;  // time and wait of the turns
  steps::Layout blackberry1, blackberry2;  // layouts 1 and 2 of moverBlackberry1 .. moverBlackberry4
};

/// Where the blackberries of Level_40 stand in layouts 1 and 2; Level_125, Level_157 and Level_201
/// have them there too.
inline const steps::Layout Level_40_blackberry1 = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}};
inline const steps::Layout Level_40_blackberry2 = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8}};

/// The constructor values of Level_201's timing fields and its layouts, which Level_260 shares.
inline const Level_40_Scheme Level_201_fields = {.a = 0.4, .b = 0.475, .c = 2, .d = 2.2,
                                                 .blackberry1 = Level_40_blackberry1,
                                                 .blackberry2 = Level_40_blackberry2};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_40 = {"moverBlackberry", "moverBlackberry1", "moverBlackberry2",
    "moverBlackberry3", "moverBlackberry4", "moverPlum", "moverPlum1", "moverPlum2", "moverPlum3", "moverPlum4"};

/// Writes the head and tables of the scheme into `head`.
void scheme_of_Level_40(LevelDefinition& head, const Level_40_Scheme& k);
