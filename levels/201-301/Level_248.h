#pragma once
// The scheme of Level_248: five bars, the odd ones against the even ones, swing between +0.5 x dir
// and -0.5 x dir on a two-step beat after an opening half swing; the cycle nets 0. Its members
// differ in the two timing fields.

#include "levels/level_script.h"

struct Level_248_Scheme {
  steps::Seconds a;  // time of every swing (the opening one a / 1.25)
  steps::Seconds b;  // wait of every step (the opening one b / 1.25)
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_248 = {"mover1", "mover2", "mover3", "mover4", "mover5"};

/// Declares the draw (-51 | 51) and `moveBombRutine`.
void scheme_of_Level_248(LevelDefinition& head, const Level_248_Scheme& k);
