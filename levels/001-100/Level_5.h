#pragma once
// The scheme of Level_5, shared with Level_128 and Level_270: a stack of three on x = 0 drops one
// by one, 0.5 s apart, bouncing onto the heights -0.9400002, -0.07000017 and 0.83, then rises
// together to 1.9, 2.8 and 3.7. Members differ in the times of the rise and the waits.

#include "levels/level_script.h"

struct Level_5_Scheme {
  steps::Seconds drop_wait;  // C1
  steps::Seconds rise_time, rise_wait;  // C2
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_5 = {"mover1", "mover2", "mover3"};

/// Writes the routine `mover1Routine` into `head`; no draw.
void scheme_of_Level_5(LevelDefinition& head, const Level_5_Scheme& k);
