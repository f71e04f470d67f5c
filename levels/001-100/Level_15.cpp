// Level 15 (layout morph, cross jumps): bombs jump between the corners of a square and a small
// diamond, fruits between a small diamond and larger ones, turning as they go, while the main fruit
// turns between the jumps; the flag drawn at start picks one of two cycles for good.
#include "levels/families/layout_morph.h"

class Level_15 : public LevelScript {
 public:
  Level_15() {
    using namespace layout_morph;
    cross_jumps(define(15, cross_jumps_references),
                {.hub_time = 1.95, .hub_wait = 2.15, .first_outer = fruits_outer_cross});
  }
};

LEVEL_SCRIPT(Level_15)
