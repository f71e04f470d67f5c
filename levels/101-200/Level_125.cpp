// Level 125 (layout morph, ring trade): the scheme of Level 40, a little quicker: four blackberries
// and four plums trade places between an inner and an outer ring, and between the jumps the two
// hubs make one full turn each, in opposite senses.
#include "levels/families/layout_morph.h"

class Level_125 : public LevelScript {
 public:
  Level_125() {
    using namespace layout_morph;
    ring_trade(define(125, ring_trade_references),
               {.a = 0.35,
                .b = 0.375,
                .c = 1.85,
                .d = 1.9,
                .blackberry1 = blackberries_small,
                .blackberry2 = blackberries_large});
  }
};

LEVEL_SCRIPT(Level_125)
