#pragma once
// The scheme of Level_17, shared with the levels that follow it: a single object rocks through
// long and short signed turns whose angles, times, eases and waits are the scheme's constants.

#include "levels/level_script.h"

struct Level_17_Scheme {
  float long_turn;  // C1 and C5: dir * -long_turn, dir * long_turn
  steps::Seconds long_time;
  EaseType long_ease;
  steps::Seconds long_wait;
  float short_turn;  // every other step: dir * +-short_turn
  steps::Seconds short_time;
  EaseType short_ease;
  steps::Seconds short_wait;
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_17 = {"mover"};

/// Writes the head and tables of the scheme into `head` (object `mover`, dir = -1 or 1).
void scheme_of_Level_17(LevelDefinition& head, const Level_17_Scheme& k);
