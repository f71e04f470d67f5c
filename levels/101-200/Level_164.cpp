// Level 164 (counter-rotors, pair and single): the scheme of Level 138, a little faster.
#include "levels/families/counter_rotors.h"

class Level_164 : public LevelScript {
 public:
  Level_164() {
    using namespace counter_rotors;
    pair_and_single(define(164, pair_and_single_references), {.a = 0.8, .b = 1.05});
  }
};

LEVEL_SCRIPT(Level_164)
