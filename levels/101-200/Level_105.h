#pragma once
// The scheme of Level_105, shared with Level_191: satellite steps, two satellites each way,
// alternate with hub steps. Members differ in the times and waits.

#include "levels/level_script.h"

struct Level_105_Scheme {
  steps::Seconds a, b;  // satellite turn time, wait
  steps::Seconds c, d;  // hub turn time, wait
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_105 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and tables of the scheme (routine `moversRoutine`) into `head`.
void scheme_of_Level_105(LevelDefinition& head, const Level_105_Scheme& k);
