#pragma once
// The scheme of Level_154: one object rocks through four spring turns that sum to 0; `mover1` is
// declared and not used. Its members differ in the wait of the third step.

#include "levels/level_script.h"

struct Level_154_Scheme {
  steps::Seconds third_wait;  // wait of C3, after the turn of -315 x dir
};

/// The reference fields of every member, in declaration order (mover1 is not used by the routine).
inline const steps::Names references_of_Level_154 = {"mover1", "mover2"};

void scheme_of_Level_154(LevelDefinition& head, const Level_154_Scheme& k);
