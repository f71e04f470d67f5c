// Level 222 (sliders): two objects shuttle in opposition between x = 0 and 2.8 on one lane or two,
// while the bomb arms swing by 90 and back.
#include "levels/201-301/Level_222.h"

#include "levels/001-100/Level_48.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_222(LevelDefinition& head, const Level_222_Fields& f) {
  scheme_of_Level_48(head, {.one_routine = true, .shift_time = f.d, .shift_ease = easeOutBack, .shift_wait = f.e,
                            .run_time = f.a, .run_ease = easeInExpo, .before_shift_wait = f.c, .run_wait = f.b,
                            .far = 2.8});
  head.routine("rotateBombRutine").cycle(2, {
      {"C1", {turn("moverBombLeft", -90, 0.75, 0, easeOutBounce), turn("moverBombRight", 90, 0.75, 0, easeOutBounce)}, 1.25},
      {"C2", {turn("moverBombLeft", 90, 0.75, 0, easeOutBounce), turn("moverBombRight", -90, 0.75, 0, easeOutBounce)}, 1.5},
  });
}

class Level_222 : public LevelScript {
 public:
  Level_222() { scheme_of_Level_222(define(222, references_of_Level_222), Level_222_fields); }
};

LEVEL_SCRIPT(Level_222)
