// Level 201 (layout morph, ring trade): the scheme of Level 40 with its own beat: the cross grows
// as the rectangle shrinks and back, with a full turn of both hubs between the jumps; every cycle
// ends as it began.
#include "levels/families/layout_morph.h"

class Level_201 : public LevelScript {
 public:
  Level_201() {
    using namespace layout_morph;
    ring_trade(define(201, ring_trade_references), Level_201_constants);
  }
};

LEVEL_SCRIPT(Level_201)
