// Level 250 (wave rotors, leaders and followers): the scheme of Level 65 as Level 102 runs it, one
// leader and slower: four objects turn by the same angle as a wave 0.1 s apart, five times one way
// and seven the other in a cycle; the cycle's turns add up to 2 x dir.
#include "levels/families/wave_rotors.h"

using namespace steps;

class Level_250 : public LevelScript {
 public:
  Level_250() {
    using namespace wave_rotors;
    leaders_and_followers(define(250, row_of_four),
                          {.low = -120, .high = 120, .turn = -dir, .a = 1.35, .b = 2.1, .leaders = "mover1"});
  }
};

LEVEL_SCRIPT(Level_250)
