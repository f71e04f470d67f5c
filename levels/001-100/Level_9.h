#pragma once
// The scheme of Level_9, shared with Level_189: after an opening quarter turn of the plum, four
// bombs pull in to an inner square and spring out to the outer corners; each time they spring out
// the plum makes three quarters of a turn, starting half a second in. Members differ in when the
// bombs spring out.

#include "levels/level_script.h"

struct Level_9_Scheme {
  steps::Seconds d;          // time of the jumps out
  steps::Seconds out_delay;  // their delay
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_9 = {"moverPlum", "moverBomb1", "moverBomb2", "moverBomb3",
    "moverBomb4"};

/// Writes the head and tables of the scheme (dir = -1 or 1, routine `moveBombRutine`) into `head`.
void scheme_of_Level_9(LevelDefinition& head, const Level_9_Scheme& k);
