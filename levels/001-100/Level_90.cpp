// Level 90 (layout morph, octagon swaps): the layouts of Level 7 in its block order, with turns of
// two thirds of a turn, other times and a pause after each block.
#include "levels/families/layout_morph.h"

class Level_90 : public LevelScript {
 public:
  Level_90() {
    using namespace layout_morph;
    octagon_swaps(
        define(90, octagon_swaps_references), {.swing = 240, .time_a = 0.6, .time_b = 0.95, .pause = 0.1});
  }
};

LEVEL_SCRIPT(Level_90)
