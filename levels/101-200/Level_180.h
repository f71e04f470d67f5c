#pragma once
// The scheme of Level_180: two objects turn against each other by half turns and three-quarter
// turns with spring, in six blocks of four steps; the cycle nets 0. Its members differ in the
// timing fields.

#include "levels/level_script.h"

struct Level_180_Scheme {
  steps::Seconds a, b;  // time and wait of the half turns
  steps::Seconds c, d;  // time and wait of the three-quarter turns
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_180 = {"mover1", "mover2"};

void scheme_of_Level_180(LevelDefinition& head, const Level_180_Scheme& k);
