#pragma once
// The scheme of Level_177: one object turns through eight groups of three spring half turns and a
// whole turn; each cycle nets 2 x dir. Its members differ in the timing fields.

#include "levels/level_script.h"

struct Level_177_Scheme {
  steps::Seconds a, b;  // time and wait of the half turns
  steps::Seconds c, d;  // time and wait of the whole turns
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_177 = {"mover"};

void scheme_of_Level_177(LevelDefinition& head, const Level_177_Scheme& k);
