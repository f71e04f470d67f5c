// Level 244 (counter-rotors, three rings): the three rings of Level 141 on a quicker beat.
#include "levels/families/counter_rotors.h"

class Level_244 : public LevelScript {
 public:
  Level_244() {
    using namespace counter_rotors;
    three_rings(define(244, three_rings_references), {.a = 1.5, .b = 1.85, .d = 3.1});
  }
};

LEVEL_SCRIPT(Level_244)
