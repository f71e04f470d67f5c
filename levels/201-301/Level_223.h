#pragma once
// The scheme of Level_223: a spinner turns 540 x dir at constant speed one way and back; after an
// opening pause two pairs of arms take turns, `mover1` and `mover4` making a whole turn in two half
// turns while the spinner turns one way, `mover2` and `mover3` while it turns back. Its members
// differ in the durations and waits.

#include "levels/level_script.h"

struct Level_223_Scheme {
  steps::Seconds spin_time, spin_wait;  // mover0Rutine C1 and C2
  steps::Seconds arm_time, arm_wait;    // moversRoutine C1-C4
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_223 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

/// Declares the draw (-1 | 1), `mover0Rutine` and `moversRoutine`.
void scheme_of_Level_223(LevelDefinition& head, const Level_223_Scheme& k);
