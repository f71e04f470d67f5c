// Level 126 (layout morph, octagon swaps): eight objects jump onto an octagon about (0, 1.8)
// (layout X) or onto the opposite points (layout Y), the hub swings by 240 and back, and the eight
// return to where they stood when the level started; the blocks run X, Y, X, Y, Y, X, X, Y.
#include "levels/families/layout_morph.h"

class Level_126 : public LevelScript {
 public:
  Level_126() {
    using namespace layout_morph;
    octagon_swaps(
        define(126, octagon_swaps_references), {.swing = 240, .time_a = 0.72, .time_b = 1.14, .pause = 0.01});
  }
};

LEVEL_SCRIPT(Level_126)
