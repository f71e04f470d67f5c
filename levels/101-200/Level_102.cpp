// Level 102 (wave rotors, leaders and followers): the scheme of Level 65 with one leader: a row of
// four makes the same turn in each step, each following the one before it by 0.1 s; every object
// turns by 2 x dir per cycle.
#include "levels/families/wave_rotors.h"

using namespace steps;

class Level_102 : public LevelScript {
 public:
  Level_102() {
    using namespace wave_rotors;
    leaders_and_followers(define(102, row_of_four),
                          {.low = -120, .high = 120, .turn = -dir, .a = 1.3, .b = 1.75, .leaders = "mover1"});
  }
};

LEVEL_SCRIPT(Level_102)
