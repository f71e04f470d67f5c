#pragma once
// The scheme of Level_201: a cross and a rectangle of four objects each jump together between two
// layouts about the row y = 1.8, and between the jumps the two hubs make a full turn each, in
// opposite senses. Its members differ in their timing fields.

#include "levels/level_script.h"

struct Level_201_Scheme {
  steps::Seconds a;  // the time of a jump
  steps::Seconds b;  // the wait of a jump
  steps::Seconds c;  // the time of a hub turn
  steps::Seconds d;  // the wait of a hub turn
};
/// The constructor values of Level_201's timing fields, which Level_260 shares.
inline constexpr Level_201_Scheme Level_201_fields = {.a = 0.4, .b = 0.475, .c = 2, .d = 2.2};

/// Writes the draw (dir = -360 or 360) and the routine `moverAllRoutine` into `head`.
void scheme_of_Level_201(LevelDefinition& head, const Level_201_Scheme& k);
