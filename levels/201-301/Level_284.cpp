// Level 284 (layout morph, square hops): steps 1 to 10 of Level 203's scheme alone, slower, with
// longer half-turn steps; the cycle's turns add up to -240 for the hubs and 360 for mover5.
#include "levels/families/layout_morph.h"

class Level_284 : public LevelScript {
 public:
  Level_284() {
    using namespace layout_morph;
    square_hops(
        define(284, square_hops_references(two_hubs)),
        {.a = 1.15,
         .b = 1.65,
         .top_bottom_from_mover4 = true,
         .turns = {
             .top_bottom_hub_turn = 120, .half_turn_time = 1.1, .half_turn_wait = 1.35, .closing = false}});
  }
};

LEVEL_SCRIPT(Level_284)
