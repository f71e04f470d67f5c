#pragma once
// The scheme of Level_234: two objects shuttle in opposition between x = 1.35 and -1.35 with a
// bounce, while two bombs open to y = 0.8 and -0.8 and close again, first on x = 0, then on x = 0.8.
// Its members differ in their timing fields.

#include "levels/level_script.h"

struct Level_234_Scheme {
  steps::Seconds a;  // the shuttles' time
  steps::Seconds b;  // the wait of every step
  steps::Seconds c;  // the bombs' time
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_234 = {"mover1", "mover2", "moverbombL", "moverbombR"};

/// Writes the routine `mover1Routine` into `head`; no draw.
void scheme_of_Level_234(LevelDefinition& head, const Level_234_Scheme& k);
