// Level 111 (layout morph, square hops): four objects jump between a layout A on a circle about (0,
// 1.65) and its mirror images B (about x = 0) and C (about y = 1.65) while the hub turns with each
// jump; hub steps turn a second object by half turns, and a long swing and a pause close the cycle.
#include "levels/families/layout_morph.h"

class Level_111 : public LevelScript {
 public:
  Level_111() {
    using namespace layout_morph;
    square_hops(
        define(111, square_hops_references(one_hub)),
        {.a = 0.825,
         .b = 0.84,
         .top_bottom_from_mover4 = true,
         .turns = {.top_bottom_hub_turn = 120,
                   .half_turn_time = 1,
                   .half_turn_wait = 1.05,
                   .closing = true,
                   .swing_time = 1.75,
                   .swing_wait = 1.85,
                   .pause = 0.15}});
  }
};

LEVEL_SCRIPT(Level_111)
