// Level 291 (counter-rotor): the turns of Level 229 on three objects, a bomb turning with the first
// and the second against them, on a longer beat.
#include "levels/201-301/Level_229.h"

class Level_291 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, moverBomb{this, "moverBomb"};

  Level_291() {
    scheme_of_Level_229(define(291), {.routine = "mover1Routine",
                                      .objects = {{"mover1", 1}, {"mover2", -1}, {"moverBomb", 1}},
                                      .long_time = 2.65, .long_wait = 3.05, .short_time = 1.76, .short_wait = 2.16});
  }
};

LEVEL_SCRIPT(Level_291)
