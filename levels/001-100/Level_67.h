#pragma once
// The scheme of Level_67, which Level_219 runs on its own fields (of the same values): a long turn
// in which the bomb turns further, two spring turns and a pause, six times with the signs of the
// table.

#include "levels/level_script.h"

struct Level_67_Scheme {
  steps::Seconds a, b;  // time and wait of the long turns
  steps::Seconds c, d;  // time and wait of the spring turns
  steps::Seconds e;     // the pause
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_67 = {"mover", "moverBomb"};

/// Writes the head (dir = -1 or 1) and the routine `rotateRutine` into `head`.
void scheme_of_Level_67(LevelDefinition& head, const Level_67_Scheme& k);
