#pragma once
// The scheme of Level_33, which Level_132, Level_148, Level_184 and Level_237 follow: at every step
// three satellites turn one after another and the hub the opposite way, later and slower; seven
// steps in a fixed sign order. Its members differ in the wait.

#include "levels/level_script.h"

struct Level_33_Scheme {
  steps::Seconds a;  // time of the satellites' turns
  steps::Seconds b;  // time of the hub's turn
  steps::Seconds c;  // wait of every step
};

/// Level_148's constants; Level_184 (and Level_237) behave exactly as Level_148.
inline constexpr Level_33_Scheme Level_148_constants{.a = 0.9625, .b = 1.225, .c = 2.25};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_33 = {"mover0", "mover1", "mover2", "mover3"};

/// Writes the draw (dir = -120 or 120) and the routine `moverRoutine` into `head`.
void scheme_of_Level_33(LevelDefinition& head, const Level_33_Scheme& k);
