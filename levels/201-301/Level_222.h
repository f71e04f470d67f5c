#pragma once
// Level_222, which Level_282 behaves exactly as: the shuttles of Level_48's scheme on a shorter
// track, one routine, and two bomb arms swinging in mirror image on a beat of their own.

#include "levels/level_script.h"

/// The constructor values of Level_222's timing fields.
struct Level_222_Fields {
  steps::Seconds a, b, c, d, e;
};
inline constexpr Level_222_Fields Level_222_fields = {.a = 0.9, .b = 1.05, .c = 1.2, .d = 0.4, .e = 0.5};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_222 = {"mover1", "mover2", "moverBombLeft", "moverBombRight"};

/// Writes the routines `moverRoutine` (mover1, mover2) and `rotateBombRutine` (moverBombLeft,
/// moverBombRight) into `head`; no draw.
void scheme_of_Level_222(LevelDefinition& head, const Level_222_Fields& f);
