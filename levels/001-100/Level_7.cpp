// Level 7 (layout morph, octagon swaps): the eight leave their start positions for a ring or its
// opposite, the hub turns half a turn and back, and the eight return.
#include "levels/families/layout_morph.h"

class Level_7 : public LevelScript {
 public:
  Level_7() {
    using namespace layout_morph;
    octagon_swaps(define(7, octagon_swaps_references), {.swing = 180, .time_a = 1, .time_b = 1, .pause = 0});
  }
};

LEVEL_SCRIPT(Level_7)
