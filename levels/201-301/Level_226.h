#pragma once
// Level_226, which Level_296 behaves exactly as: mover1 and mover2 turn together, a quick quarter
// turn first and then half turns back and forth.

#include "levels/level_script.h"

/// The constructor values of Level_226's timing fields.
struct Level_226_Fields {
  steps::Seconds a;  // the time of a half turn
  steps::Seconds b;  // the wait of a half turn
};
inline constexpr Level_226_Fields Level_226_fields = {.a = 2.25, .b = 2.35};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_226 = {"mover1", "mover2"};

/// Writes the draw (dir = 1 or -1) and the routine `rotateRutine` into `head`.
void scheme_of_Level_226(LevelDefinition& head, const Level_226_Fields& f);
