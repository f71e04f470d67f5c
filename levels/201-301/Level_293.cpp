// Level 293 (layout morph, ring trade): the scheme of Level 40 as Level 201 runs it, a little
// slower.
#include "levels/families/layout_morph.h"

class Level_293 : public LevelScript {
 public:
  Level_293() {
    using namespace layout_morph;
    ring_trade(define(293, ring_trade_references),
               {.a = a,
                .b = b,
                .c = c,
                .d = d,
                .blackberry1 = blackberries_small,
                .blackberry2 = blackberries_large});
  }

 private:
  steps::Seconds a = 0.45, b = 0.5, c = 2.25, d = 2.3;
};

LEVEL_SCRIPT(Level_293)
