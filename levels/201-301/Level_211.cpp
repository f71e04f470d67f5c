// Level 211 (wave sliders): a column of seven sways to x = 1.25 and -1.25, the top object leading.
#include "levels/201-301/Level_211.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_211(LevelDefinition& head, const Level_211_Fields& f) {
  const Steps right = {
      {"C1", {move_to("mover1", {1.25, 3.7}, f.a, 0, easeOutBack),
              move_to("mover2", {1.25, 2.85}, f.a, 0.15, easeOutBack),
              move_to("mover3", {1.25, 2.05}, f.a, 0.3, easeOutBack),
              move_to("mover4", {1.25, 1.25}, f.a, 0.45, easeOutBack),
              move_to("mover5", {1.25, 0.45}, f.a, 0.6, easeOutBack),
              move_to("mover6", {1.25, -0.35}, f.a, 0.75, easeOutBack),
              move_to("mover7", {1.25, -1.2}, f.a, 0.9, easeOutBack)}, f.b},
  };
  // C2: C1 with every x negated.
  head.routine("moversRoutine").cycle(2, right + x_negated(right));
}

class Level_211 : public LevelScript {
 public:
  Level_211() { scheme_of_Level_211(define(211, references_of_Level_211), Level_211_fields); }
};

LEVEL_SCRIPT(Level_211)
