#pragma once
// The scheme of Level_178: a bomb slider shuttles between (-1.35, -1.1) and (1.35, -1.1) in
// lock-step with the turning cycle of Level_145, one bomb step to each swing and counter-swing.
// Its members differ in the turned objects, the timing fields and the bomb's ease.

#include "levels/101-200/Level_145.h"

struct Level_178_Scheme {
  Level_145_Scheme turning;
  EaseType bomb_ease;
};

/// Declares `moverBombRoutine` (moving `mover4`) and then `rotateRutine`; dir = -1 or 1.
void scheme_of_Level_178(LevelDefinition& head, const Level_178_Scheme& k);
