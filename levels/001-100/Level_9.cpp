// Level 9 (layout morph, pull in, spring out): four bombs pull in to an inner square and spring out
// to an outer one; each time they spring out the plum makes three quarters of a turn, starting half
// a second in.
#include "levels/families/layout_morph.h"

class Level_9 : public LevelScript {
 public:
  Level_9() {
    using namespace layout_morph;
    pull_in_spring_out(define(9, pull_in_spring_out_references), {.out_delay = 0});
  }
};

LEVEL_SCRIPT(Level_9)
