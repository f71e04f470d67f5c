#pragma once
// The scheme of Level_212: moverBomb and moverMain turn together a third of a turn per step through
// a nine-step pattern; the cycle's turns add up to 120 x dir. Its members differ in `b`.

#include "levels/level_script.h"

struct Level_212_Scheme {
  steps::Seconds a;  // the time of every turn
  steps::Seconds b;  // the wait of every step
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_212 = {"moverBomb", "moverMain"};

/// Writes the draw (dir = -1 or 1) and the routine `mainSpeedBoostRoutine` into `head`.
void scheme_of_Level_212(LevelDefinition& head, const Level_212_Scheme& k);
