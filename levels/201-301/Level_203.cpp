// Level 203 (layout morph, square hops): a square of four hops to its mirror images and back while
// the hubs rock; the cycle's turns add up to -480 for the hubs and 720 for mover5.
#include "levels/families/layout_morph.h"

class Level_203 : public LevelScript {
 public:
  Level_203() {
    using namespace layout_morph;
    square_hops(define(203, square_hops_references(two_hubs)),
                {.a = 0.85, .b = 0.9, .top_bottom_from_mover4 = true, .turns = closing_square_hop_turns});
  }
};

LEVEL_SCRIPT(Level_203)
