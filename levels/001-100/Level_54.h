#pragma once
// The scheme of Level_54, which Level_240 and Level_286 follow: four walkers on the corners of a
// diamond move one corner on at every step while each spins three quarters of a turn, the sense of
// the spin and of the walk going together. The draw picks one of two mirror pairs of routines. Its
// members differ in `a` and `b`.

#include "levels/level_script.h"

struct Level_54_Scheme {
  steps::Seconds a;  // the time of every turn and move
  steps::Seconds b;  // the wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_54 = {"mover1", "mover2", "mover3", "mover4"};

/// Writes the pair draw and the routines `rotatorRoutine`, `moverRoutine` (v < 0.5) and
/// `rotator_False_Routine`, `mover_False_Routine` (otherwise) into `head`.
void scheme_of_Level_54(LevelDefinition& head, const Level_54_Scheme& k);
