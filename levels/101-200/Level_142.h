#pragma once
// The scheme of Level_142: an eight-spoke wheel; the hub turns half of dir alone, then a quarter
// of dir back while the eight satellites turn half of dir; nine such pairs with their own senses.
// Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_142_Scheme {
  steps::Seconds a, b;  // time and wait of the hub's lone turn (odd steps)
  steps::Seconds c, d;  // time and wait of the wheel step (even steps)
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_142 = {"moverMain", "mover1", "mover2", "mover3", "mover4",
    "mover5", "mover6", "mover7", "mover8"};

void scheme_of_Level_142(LevelDefinition& head, const Level_142_Scheme& k);
