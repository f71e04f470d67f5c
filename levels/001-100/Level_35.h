#pragma once
// The scheme of Level_35: after an opening turn one object rocks by 70 and makes a long turn of 250
// after every four or five rocking steps. Its members differ in the times and the long turns' ease.

#include "levels/level_script.h"

struct Level_35_Scheme {
  steps::Seconds a;   // time and wait of the +-70 turns
  steps::Seconds aa;  // time and wait of the opening turn
  steps::Seconds b;   // time and wait of the +-250 turns
  EaseType long_ease;
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_35 = {"mover"};

void scheme_of_Level_35(LevelDefinition& head, const Level_35_Scheme& k);
