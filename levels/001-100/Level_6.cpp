// Level 6 (layout morph, square hops): four objects jump between a layout and its two mirror images
// while the hub turns a third of a turn with each jump.
#include "levels/families/layout_morph.h"

class Level_6 : public LevelScript {
 public:
  Level_6() {
    using namespace layout_morph;
    square_hops(define(6, square_hops_references(one_hub)),
                {.a = 0.95, .b = 1, .top_bottom_from_mover4 = false, .turns = closing_square_hop_turns});
  }
};

LEVEL_SCRIPT(Level_6)
