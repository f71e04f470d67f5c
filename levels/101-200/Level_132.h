#pragma once
// The scheme of Level_132: at every step three satellites turn one after another and the hub the
// opposite way, later and slower; seven steps of two forms. Its members differ in the wait.

#include "levels/level_script.h"

struct Level_132_Scheme {
  steps::Seconds a;  // time of the satellites' turns
  steps::Seconds b;  // time of the hub's turn
  steps::Seconds c;  // wait of every step
};

/// Level_148's constants; Level_184 (and Level_237) behave exactly as Level_148.
inline constexpr Level_132_Scheme Level_148_constants{.a = 0.9625, .b = 1.225, .c = 2.25};

void scheme_of_Level_132(LevelDefinition& head, const Level_132_Scheme& k);
