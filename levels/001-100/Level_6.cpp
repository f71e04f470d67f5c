// Level 6 (layout morph, square hops): four objects jump between a layout and its two mirror images
// while the hub turns a third of a turn with each jump.
#include "levels/families/layout_morph.h"

class Level_6 : public LevelScript {
 public:
  Level_6() {
    using namespace layout_morph;
    square_hops(
        define(6, square_hops_references(one_hub)),
        {.a = 0.95,
         .b = 1,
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

LEVEL_SCRIPT(Level_6)
