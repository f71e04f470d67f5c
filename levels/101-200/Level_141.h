#pragma once
// The scheme of Level_141: three rings, `moverGr` and `moverIn` turning one way and `moverBl` the
// other in every step: half-turn spring steps between four long spins in which `moverIn` spins
// further; each cycle leaves `moverIn` a third of a turn on. Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_141_Scheme {
  steps::Seconds a, b;  // time and wait of the spring steps
  steps::Seconds c, d;  // time and wait of the long spins
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_141 = {"moverGr", "moverBl", "moverIn"};

void scheme_of_Level_141(LevelDefinition& head, const Level_141_Scheme& k);
