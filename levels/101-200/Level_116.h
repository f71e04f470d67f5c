#pragma once
// The scheme of Level_116, shared with Level_192: three objects slide between x = 1.5 and -1.5 at
// their heights and turn by 300 in the same steps. Members differ in the wait.

#include "levels/level_script.h"

struct Level_116_Scheme {
  steps::Seconds a, b;  // every tween's time, every step's wait
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_116 = {"mover1", "mover2", "mover3"};

/// Writes the tables of the scheme (routines `moveRutine`, `rotateRutine`; no draw) into `head`.
void scheme_of_Level_116(LevelDefinition& head, const Level_116_Scheme& k);
