// Level 79 (layout morph, ring trade): the scheme of Level 40, a little faster, the blackberries
// shifted.
#include "levels/families/layout_morph.h"

class Level_79 : public LevelScript {
 public:
  Level_79() {
    using namespace layout_morph;
    ring_trade(define(79, ring_trade_references),
               {.a = 0.375,
                .b = 0.4,
                .c = 1.95,
                .d = 2,
                .blackberry1 = blackberries_shifted_small,
                .blackberry2 = blackberries_shifted_large});
  }
};

LEVEL_SCRIPT(Level_79)
