// Level 189 (layout morph, pull in, spring out): the scheme of Level 9 with the bombs springing out
// 0.325 s into their step: four bombs jump between inner points and outer corners, and with each
// jump out the plum holder turns three quarters of a turn, alternately one way and the other.
#include "levels/families/layout_morph.h"

class Level_189 : public LevelScript {
 public:
  Level_189() {
    using namespace layout_morph;
    pull_in_spring_out(define(189, pull_in_spring_out_references), {.out_delay = 0.325});
  }
};

LEVEL_SCRIPT(Level_189)
