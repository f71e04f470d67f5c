// Level 157 (layout morph, ring trade): the scheme of Level 40 on Level 125's beat: a cross and a
// rectangle of four objects each swap between a small and a wide layout; between the jumps their
// hubs each make a whole turn, in opposite senses.
#include "levels/families/layout_morph.h"

class Level_157 : public LevelScript {
 public:
  Level_157() {
    using namespace layout_morph;
    ring_trade(define(157, ring_trade_references),
               {.a = 0.35,
                .b = 0.375,
                .c = 1.85,
                .d = 1.9,
                .blackberry1 = blackberries_small,
                .blackberry2 = blackberries_large});
  }
};

LEVEL_SCRIPT(Level_157)
