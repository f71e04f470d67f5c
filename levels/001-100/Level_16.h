#pragma once
// The members of Level_134's flip and kick that share Level_16's objects, draw and angles
// (Level_16 and Level_198): three objects turn together by 220 and kick back 115, and differ only in
// their times.

#include "levels/level_script.h"

struct Level_16_Scheme {
  steps::Seconds a;  // time and wait of the long turns
  steps::Seconds b;  // time of the kicks
  steps::Seconds c;  // wait of the kicks
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_16 = {"mover1", "mover2", "mover3"};

/// Level_134's scheme with mover1..mover3, the draw -115 / 115 and turns of (dir / -115) x 220 and
/// dir in its first pair, written into `head`.
void scheme_of_Level_16(LevelDefinition& head, const Level_16_Scheme& k);
