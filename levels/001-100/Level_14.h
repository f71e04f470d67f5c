#pragma once
// The scheme of Level_14: a hub routine and a satellite routine in lock-step turn the hub and three
// satellites the same way by a third of a turn per step, the satellites a little later. Its members
// differ in the timing fields.

#include "levels/level_script.h"

struct Level_14_Scheme {
  steps::Seconds a;  // the hub's turn time
  steps::Seconds b;  // the satellites' turn time
  steps::Seconds c;  // the wait of every step of both routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_14 = {"moverMain", "mover1", "mover2", "mover3"};

/// Writes the head and tables of the scheme into `head` (dir = -120 or 120).
void scheme_of_Level_14(LevelDefinition& head, const Level_14_Scheme& k);
