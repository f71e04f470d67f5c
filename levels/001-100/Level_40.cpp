// Level 40 (layout morph, ring trade): two groups of four trade a small and a large ring; between
// the moves the two hubs make full turns in opposite senses.
#include "levels/families/layout_morph.h"

class Level_40 : public LevelScript {
 public:
  Level_40() {
    using namespace layout_morph;
    ring_trade(define(40, ring_trade_references),
               {.a = 0.4,
                .b = 0.425,
                .c = 2.05,
                .d = 2.1,
                .blackberry1 = blackberries_small,
                .blackberry2 = blackberries_large});
  }
};

LEVEL_SCRIPT(Level_40)
