// Level 170 (sliders): the scheme of Level 131, the movers meeting at the centre, the bomb quicker.
#include "levels/101-200/Level_131.h"

class Level_170 : public LevelScript {
 public:
  Level_170() {
    scheme_of_Level_131(define(170, references_of_Level_131), {.out = {{2.15, 0}, {-2.15, 0}},
                                      .in = {{0, 0}, {0, 0}},
                                      .beat = 0.85,
                                      .bomb_wait = 1.25});
  }
};

LEVEL_SCRIPT(Level_170)
