#pragma once
// The scheme of Level_80, shared with Level_98: a pair turns by opposite turns of dir (= -450 or 450)
// and dir / 1.25, in a fixed order; the times, waits and ease are the scheme's constants.

#include "levels/level_script.h"

struct Level_80_Scheme {
  steps::Seconds long_time, long_wait;    // the steps that turn by dir (C1, C3, C4)
  steps::Seconds short_time, short_wait;  // the steps that turn by dir / 1.25 (C2, C5, C6)
  EaseType ease;                          // of every tween
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_80 = {"mover1", "mover2"};

/// Writes the head and tables of the scheme into `head` (objects mover1, mover2).
void scheme_of_Level_80(LevelDefinition& head, const Level_80_Scheme& k);
