// Level 260 (layout morph, ring trade): behaves exactly as Level 201.
#include "levels/families/layout_morph.h"

class Level_260 : public LevelScript {
 public:
  Level_260() {
    using namespace layout_morph;
    ring_trade(define(260, ring_trade_references), Level_201_constants);
  }
};

LEVEL_SCRIPT(Level_260)
