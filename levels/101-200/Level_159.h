#pragma once
// The scheme of Level_159: three objects slide between x = -1.5 and x = 1.5 on three rows, the
// middle one against the outer two, and spin 300 at every slide, the sense flipping every second
// slide. Its members add routines of their own beside these two and differ in the timing fields.

#include "levels/level_script.h"

struct Level_159_Scheme {
  steps::Seconds a;  // time of every slide and spin
  steps::Seconds b;  // wait of every step of both routines
};

/// Declares `moveRutine` and `rotateRutine` (no draw).
void scheme_of_Level_159(LevelDefinition& head, const Level_159_Scheme& k);
