// Level 57 (layout morph, square hops): the scheme of Level 6 on a faster beat.
#include "levels/families/layout_morph.h"

class Level_57 : public LevelScript {
 public:
  Level_57() {
    using namespace layout_morph;
    square_hops(
        define(57, square_hops_references(one_hub)),
        {.a = 0.8,
         .b = 0.85,
         .top_bottom_hub_turn = 120,
         .top_bottom_from_mover4 = false,
         .half_turn_time = 1.1,
         .half_turn_wait = 1.15,
         .closing = true,
         .swing_time = 1.9,
         .swing_wait = 1.95,
         .pause = 0.3});
  }
};

LEVEL_SCRIPT(Level_57)
