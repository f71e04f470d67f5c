// Level 293 (layout morph, ring trade): the scheme of Level 40 as Level 201 runs it, a little
// slower.
#include "levels/families/layout_morph.h"

class Level_293 : public LevelScript {
 public:
  Level_293() {
    using namespace layout_morph;
    ring_trade(define(293, ring_trade_references),
               {.a = 0.45,
                .b = 0.5,
                .c = 2.25,
                .d = 2.3,
                .blackberry1 = blackberries_small,
                .blackberry2 = blackberries_large});
  }
};

LEVEL_SCRIPT(Level_293)
