#pragma once
// The scheme of Level_51: four bouncing turns, each followed by a pause, whose angles add up to
// -10 x dir per cycle. Its members differ in the objects, the turn times (each turn's wait equals
// its time) and the pauses.

#include "levels/level_script.h"

struct Level_51_Times {
  steps::Seconds c1, c3, c5, c7;  // time and wait of the turns of C1, C3, C5 and C7
  steps::Seconds pause;           // C2, C4, C6, C8
};

/// Level_51's own times, which Level_91 keeps.
inline constexpr Level_51_Times times_of_Level_51{.c1 = 2, .c3 = 2.25, .c5 = 3, .c7 = 2.55, .pause = 0.4};

/// `movers` are always turned together.
void scheme_of_Level_51(LevelDefinition& head, const steps::Names& movers, const Level_51_Times& k);
