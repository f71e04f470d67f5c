#pragma once
// Level_211, which Level_280 behaves exactly as: a column of seven objects sways from side to side
// like a wave, each object 0.15 s after the one above it.

#include "levels/level_script.h"

/// The constructor values of Level_211's timing fields.
struct Level_211_Fields {
  steps::Seconds a;  // the time of every move
  steps::Seconds b;  // the wait of every step
};
inline constexpr Level_211_Fields Level_211_fields = {.a = 0.7, .b = 1.9};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_211 = {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
    "mover7"};

/// Writes the routine `moversRoutine` (mover1 to mover7) into `head`; no draw.
void scheme_of_Level_211(LevelDefinition& head, const Level_211_Fields& f);
