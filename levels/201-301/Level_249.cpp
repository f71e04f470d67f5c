// Level 249 (layout morph, square hops): the scheme of Level 203, quicker, with the hubs rocking
// the other way in the top-bottom block.
#include "levels/families/layout_morph.h"

class Level_249 : public LevelScript {
 public:
  Level_249() {
    using namespace layout_morph;
    square_hops(
        define(249, square_hops_references(two_hubs)),
        {.a = 0.8,
         .b = 0.85,
         .top_bottom_from_mover4 = true,
         .turns = {.top_bottom_hub_turn = -120,
                   .half_turn_time = 1.1,
                   .half_turn_wait = 1.15,
                   .closing = true,
                   .swing_time = 1.9,
                   .swing_wait = 1.95,
                   .pause = 0.3}});
  }
};

LEVEL_SCRIPT(Level_249)
