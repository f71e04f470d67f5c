#pragma once
// The scheme of Level_168: one object rocks by dir and twice a cycle swings 2.166 times as far,
// every turn as long as its step; the cycle nets 0. Its members differ in the step time.

#include "levels/level_script.h"

struct Level_168_Scheme {
  steps::Seconds a;  // time and wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_168 = {"mover1"};

void scheme_of_Level_168(LevelDefinition& head, const Level_168_Scheme& k);
