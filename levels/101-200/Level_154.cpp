// Level 154 (rotor): one object rocks through four spring turns that sum to 0.
#include "levels/101-200/Level_154.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_154(LevelDefinition& head, const Level_154_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine("rotateRutine").cycle(4, {
      {"C1", {turn("mover2", dir * -225, 1.65, 0, spring)}, 2.25},
      {"C2", {turn("mover2", dir * 270, 2, 0, spring)}, 2.6},
      {"C3", {turn("mover2", dir * -315, 2.3, 0, spring)}, k.third_wait},
      {"C4", {turn("mover2", dir * 270, 2, 0, spring)}, 2.6},
  });
}

class Level_154 : public LevelScript {
 public:
  Level_154() { scheme_of_Level_154(define(154, references_of_Level_154), {.third_wait = 2.6}); }
};

LEVEL_SCRIPT(Level_154)
