// Level 236 (layout morph, cross jumps): four fruits jump between an inner and an outer cross and
// rock by 65, four bombs between a small cross and the corners of a rectangle, and the hub makes a
// full turn between the jumps; the flag picks one of two mirror-image cycles for good.
#include "levels/families/layout_morph.h"

class Level_236 : public LevelScript {
 public:
  Level_236() {
    using namespace layout_morph;
    cross_jumps(define(236, cross_jumps_references),
                {.hub_time = 1.4, .hub_wait = 1.45, .first_outer = fruits_wide_cross});
  }
};

LEVEL_SCRIPT(Level_236)
