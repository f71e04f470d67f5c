// Level 57 (layout morph, square hops): the scheme of Level 6 on a faster beat.
#include "levels/families/layout_morph.h"

class Level_57 : public LevelScript {
 public:
  Level_57() {
    using namespace layout_morph;
    square_hops(define(57, square_hops_references(one_hub)),
                {.a = 0.8, .b = 0.85, .top_bottom_from_mover4 = false, .turns = closing_square_hop_turns});
  }
};

LEVEL_SCRIPT(Level_57)
